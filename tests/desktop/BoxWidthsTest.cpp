// Number boxes are as wide as the longest value they take, in their own font; free texts such
// as domain names take the rest of their row.
#include "core/StoreSlots.h"
#include "flows/ToolRig.h"
#include "pages/ValueForms.h"
#include "support/ScriptedPrompts.h"

#include <QAbstractButton>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <functional>

using namespace mv47;
using namespace mv47::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The room a box gives its text: the style's contents area less the text margins and the line
// edit's own inner margin of 2 pixels on either side.
int TextRoom(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.contentsRect();
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
                               .marginsRemoved(box.textMargins());
    return contents.width() - 2 * 2;
}

int WidestDigit(const QFontMetrics& metrics) {
    int widest = 0;
    for (const QChar digit : u"0123456789"_s)
        widest = std::max(widest, metrics.horizontalAdvance(digit));
    return widest;
}

TEST(BoxWidths, NumberBoxesFitTheirLongestValue) {
    ScriptedPrompts prompts;
    const struct {
        const char* what;
        std::function<void(QLineEdit*)> constrain;
        QString longest;
    } cases[] = {
        {"byte", [](QLineEdit* box) { ConstrainTyping(box, Slot::HeartbeatTime); }, u"255"_s},
        {"word", [](QLineEdit* box) { ConstrainTyping(box, Slot::MainServerPort); }, u"65535"_s},
        {"range 1..4",
         [](QLineEdit* box) {
             ConstrainTyping(box, Slot::SmsIdLength, ValueRange{1, 4});
         },
         u"4"_s},
        {"address", [](QLineEdit* box) { ConstrainTyping(box, Slot::MainServerIp); },
         u"255.255.255.255"_s},
        {"phone", [](QLineEdit* box) { ConstrainTyping(box, Slot::DefaultPhone); },
         u"13912345678"_s},
        {"group number", [&prompts](QLineEdit* box) { GroupNumberForm(box, prompts); },
         u"4294967295"_s},
        {"hex content", [](QLineEdit* box) { IdentificationContentForm(box); }, u"DDDDDDDD"_s},
    };
    for (const auto& c : cases) {
        QLineEdit box;
        box.setAlignment(Qt::AlignCenter);
        c.constrain(&box);
        // The width follows the box's font, also when that changes later.
        for (const qreal scale : {1.0, 2.5}) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(scale) + "x");
            QFont font = QApplication::font();
            font.setPointSizeF(font.pointSizeF() * scale);
            box.setFont(font);
            box.resize(box.sizeHint()); // as a layout would, within the box's own limits
            const QFontMetrics metrics = box.fontMetrics();
            const int longest = metrics.horizontalAdvance(c.longest);
            const int room = TextRoom(box);
            EXPECT_LE(longest + 1, room) << "the value and the cursor fit";
            EXPECT_LT(room - longest, 3 * WidestDigit(metrics)) << "and not much more";
        }
    }
}

// Shows the page with the option clicked.
QWidget* PageWith(ToolRig& rig, const QString& page, const QString& option) {
    QWidget* shown = rig.window.Children().Show(page);
    shown->findChild<QAbstractButton*>(option)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return shown;
}

TEST(BoxWidths, DomainsTakeTheRow) {
    const struct {
        const char* page;
        const char* ownServer;
        const char* domain;
        const char* port;
    } cases[] = {
        {"Form11", "Option1", "Text10", "Text6"}, // GPRS channel page
        {"Form7", "Option1", "Text4", "Text3"},   // setup wizard, server step
    };
    ToolRig rig;
    rig.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        QWidget* page = PageWith(rig, QLatin1String(c.page), QLatin1String(c.ownServer));
        auto* domain = page->findChild<QLineEdit*>(QLatin1String(c.domain));
        auto* port = page->findChild<QLineEdit*>(QLatin1String(c.port));
        ASSERT_TRUE(domain && port);
        EXPECT_GT(domain->width(), 3 * port->width());
        // It reaches the right edge of its frame's layout, however wide the window.
        const QLayout* frameLayout = domain->parentWidget()->layout();
        for (const int width : {page->width(), page->width() + 200}) {
            page->window()->resize(page->window()->width() + width - page->width(),
                                   page->window()->height());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            EXPECT_EQ(domain->geometry().right(), frameLayout->contentsRect().right());
        }
    }
}

} // namespace
