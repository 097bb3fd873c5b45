// A changed value is marked by more than its colour: red, underlined and with a marker by its
// caption; all go when it is taken, and nothing on the page moves either way.
#include "pages/ChangeMark.h"
#include "PageRig.h"
#include "pages/GprsChannelPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace mv47 {
namespace {

TEST(ChangeMark, IsRedAndUnderlinedUntilCleared) {
    QWidget page;
    const std::unique_ptr<QWidget> controls[] = {std::make_unique<QLineEdit>(&page),
                                                 std::make_unique<QComboBox>(&page),
                                                 std::make_unique<QCheckBox>(&page)};
    for (const auto& control : controls) {
        const char* kind = control->metaObject()->className();
        MarkChanged(control.get());
        EXPECT_TRUE(IsMarked(control.get())) << kind;
        EXPECT_EQ(control->palette().color(QPalette::WindowText), ChangedTextColor) << kind;
        EXPECT_TRUE(control->font().underline()) << kind;

        ClearMark(control.get());
        EXPECT_FALSE(IsMarked(control.get())) << kind;
        EXPECT_EQ(control->font(), page.font()) << kind;
    }
}

// A box marks its caption, a check box its own caption; the marker is drawn (the pictures
// differ) in room kept from the start, so no widget moves or grows.
TEST(ChangeMark, MarkerShowsByTheCaptionWithoutMovingAnything) {
    QWidget page;
    auto* box = new QLineEdit(&page);
    auto* caption = new QLabel(QStringLiteral(u"心 跳  时 间："), &page);
    caption->setBuddy(box);
    auto* check = new QCheckBox(QStringLiteral(u"安全策略使能"), &page);
    auto* grid = new QGridLayout(&page);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(box, 0, 1);
    grid->addWidget(check, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("next"), &page), 1, 1);
    ReserveMarkerRoom(box);
    ReserveMarkerRoom(check);
    page.show();

    const auto geometries = [&page] {
        QList<QRect> rects;
        for (const QWidget* widget : page.findChildren<QWidget*>())
            rects << widget->geometry();
        return rects;
    };
    const QList<QRect> before = geometries();
    for (QWidget* control : {static_cast<QWidget*>(box), static_cast<QWidget*>(check)}) {
        QWidget* carrier = control == box ? static_cast<QWidget*>(caption) : control;
        const QImage plain = carrier->grab().toImage();
        EXPECT_FALSE(ShowsMarker(control));

        MarkChanged(control);
        EXPECT_TRUE(ShowsMarker(control));
        EXPECT_NE(carrier->grab().toImage(), plain) << "the marker is drawn";

        ClearMark(control);
        EXPECT_FALSE(ShowsMarker(control));
        EXPECT_EQ(carrier->grab().toImage(), plain);
    }
    MarkChanged(box);
    MarkChanged(check);
    EXPECT_EQ(geometries(), before);
}

TEST(ChangeMark, PagesKeepRoomForTheMarkerOfEveryBoundControl) {
    test::PageRig rig;
    GprsChannelPage page(rig.services);
    QLineEdit* heartbeat = test::Edit(page, "Text4");
    heartbeat->setText(QStringLiteral("45"));
    EXPECT_TRUE(ShowsMarker(heartbeat));
    page.UpdataChange();
    EXPECT_FALSE(ShowsMarker(heartbeat)) << "a fill takes the marks away";
    test::Click(&page, "Option1");
    EXPECT_TRUE(ShowsMarker(test::Button(page, "Option1")));
}

} // namespace
} // namespace mv47
