// Choosing a mode or an option shows or hides rows of a page; every control that stays on
// screen keeps its place and size.
#include "core/StoreSlots.h"
#include "flows/ToolRig.h"
#include "main/MainTexts.h"
#include "protocol/ParamText.h"
#include "protocol/ServerType.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace mv47;
using namespace mv47::test;
using namespace Qt::Literals::StringLiterals;

void PrintTo(const QRect& rect, std::ostream* out);

namespace {

// Where each visible control of the page is, in the page's coordinates.
QHash<const QWidget*, QRect> PlacesOnScreen(const QWidget& page) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QHash<const QWidget*, QRect> places;
    for (const QWidget* widget : page.findChildren<QWidget*>()) {
        if (widget->isVisibleTo(&page) && !widget->objectName().startsWith(u"qt_"_s))
            places.insert(widget, QRect(widget->mapTo(&page, QPoint()), widget->size()));
    }
    return places;
}

// A choice the user makes: an entry of a list or an option or check button.
struct Choice {
    const char* control;
    int entry = -1; // the list's entry; -1 for a button, which is clicked
};

void Make(QWidget& page, const Choice& choice) {
    QWidget* control = page.findChild<QWidget*>(QLatin1String(choice.control));
    ASSERT_NE(control, nullptr) << choice.control;
    if (auto* list = qobject_cast<QComboBox*>(control))
        list->setCurrentIndex(choice.entry);
    else
        static_cast<QAbstractButton*>(control)->click();
}

TEST(LayoutHolds, ModesAndOptionsMoveNoOtherControl) {
    const struct {
        const char* page;
        QList<Choice> choices; // made one after another
    } cases[] = {
        // every application mode, each showing another group of fields
        {"Form8",
         {{"Combo1", 1},
          {"Combo1", 2},
          {"Combo1", 3},
          {"Combo1", 4},
          {"Combo1", 5},
          {"Combo1", 6},
          {"Combo1", 7},
          {"Combo1", 8},
          {"Combo1", 9},
          {"Combo1", 0}}},
        // active and passive mode: the passive address
        {"Form10", {{"Option2"}, {"Option1"}, {"Option2"}}},
        // own server, public server 1 and 2: server rows, network and channel mode
        {"Form11", {{"Option1"}, {"Option3"}, {"Option2"}, {"Option1"}, {"Option2"}, {"Option3"}}},
        // the security policy: the identification pattern
        {"Form12", {{"Check1"}, {"Check1"}, {"Check1"}}},
    };
    ToolRig rig;
    rig.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
    for (const auto& c : cases) {
        const QString name = QLatin1String(c.page);
        rig.window.Children().Show(name);
        QWidget* page = rig.window.Children().Find(name);
        ASSERT_NE(page, nullptr) << c.page;
        for (const Choice& choice : c.choices) {
            SCOPED_TRACE(std::string(c.page) + " " + choice.control + " " +
                         std::to_string(choice.entry));
            const QHash<const QWidget*, QRect> before = PlacesOnScreen(*page);
            Make(*page, choice);
            const QHash<const QWidget*, QRect> after = PlacesOnScreen(*page);
            for (auto it = after.cbegin(); it != after.cend(); ++it) {
                if (!before.contains(it.key()))
                    continue; // shown by the choice
                EXPECT_EQ(before.value(it.key()), it.value())
                    << it.key()->metaObject()->className() << " "
                    << it.key()->objectName().toStdString();
            }
        }
    }
}

// The colour a box is filled with, just inside its frame.
QColor Background(QLineEdit* box) {
    return box->grab().toImage().pixelColor(4, box->height() / 2);
}

TEST(LayoutHolds, ReadOnlyBoxesLookReadOnly) {
    ToolRig rig;
    rig.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
    QWidget* page = rig.window.Children().Show(u"Form11"_s);
    const auto box = [page](const char* name) {
        return page->findChild<QLineEdit*>(QLatin1String(name));
    };
    const QColor editable = box("Text3")->palette().color(QPalette::Base);
    const QColor readOnly = box("Text3")->palette().color(QPalette::Window);
    ASSERT_NE(editable, readOnly);
    EXPECT_EQ(Background(box("Text3")), editable); // 组号
    EXPECT_EQ(Background(box("Text2")), readOnly); // 内码
    // The identity address changes through the maker's server under public server 2 only.
    const struct {
        const char* option;
        QColor identityAddress;
    } cases[] = {
        {"Option2", readOnly}, {"Option1", editable}, {"Option2", readOnly}, {"Option3", editable}};
    for (const auto& c : cases) {
        Make(*page, {c.option});
        EXPECT_EQ(box("Text1")->isReadOnly(), c.identityAddress == readOnly) << c.option;
        EXPECT_EQ(Background(box("Text1")), c.identityAddress) << c.option;
    }
}

TEST(LayoutHolds, TheOverviewShowsWholeValues) {
    ToolRig rig;
    const QString domain = u"very-long-host-name-of-the-centre-station.example.com"_s;
    ReadParamText(rig.state.Params, Slot::ServerType, ServerTypeText(ServerType::OwnServer));
    ReadParamText(rig.state.Params, Slot::MainDomain, domain);
    rig.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
    QWidget* overview = rig.window.Children().Show(u"Form4"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto* box = overview->findChild<QLineEdit*>(u"Text28"_s);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->text(), domain);
    EXPECT_EQ(box->toolTip(), domain);
    EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(domain));
}

} // namespace
