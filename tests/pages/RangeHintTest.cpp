// A number box shows beside it the numbers it takes, with the unit where the parameter has one,
// and the hint comes and goes with its box.
#include "pages/RangeHint.h"
#include "PageRig.h"
#include "pages/AddressModePage.h"
#include "pages/BasicAppPage.h"
#include "pages/GprsChannelPage.h"
#include "pages/SerialChannelPage.h"
#include "pages/SmsChannelPage.h"

#include <QLabel>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace mv47::test {
namespace {

using PageMaker = std::function<std::unique_ptr<SettingsPage>(const ToolServices&)>;

// Wraps a page type as a factory, so that one case table can build different pages from the same
// services.
template <class Page> PageMaker Maker() {
    return [](const ToolServices& services) { return std::make_unique<Page>(services); };
}

// A hint is a label named after its box plus "Range". "(no hint)" makes a missing label fail the
// comparisons, even the one below that only rejects empty text.
QString HintOf(const QWidget* page, const char* box) {
    const auto* hint = page->findChild<QLabel*>(QLatin1String(box) + QStringLiteral("Range"));
    return hint == nullptr ? QStringLiteral("(no hint)") : hint->text();
}

// Each case pairs a page and box with the exact hint text: the range the check applies and, where
// the parameter has one, its unit.
TEST(RangeHint, NamesTheRangeTheCheckAppliesAndTheUnit) {
    const struct {
        PageMaker make;
        const char* box;
        QString hint;
    } cases[] = {
        {Maker<GprsChannelPage>(), "Text4", QStringLiteral(u"0–255 秒")},
        {Maker<GprsChannelPage>(), "Text12", QStringLiteral(u"0–255")},
        {Maker<GprsChannelPage>(), "Text1", QStringLiteral(u"0–65535")},
        {Maker<GprsChannelPage>(), "Text3", QStringLiteral(u"0–4294967295")},
        {Maker<GprsChannelPage>(), "Text6", QStringLiteral(u"0–65535")},
        {Maker<SmsChannelPage>(), "Text1", QStringLiteral(u"1–4 字节")},
        {Maker<SmsChannelPage>(), "Text6", QStringLiteral(u"0–255")},
        {Maker<SerialChannelPage>(), "Text1", QStringLiteral(u"0–65535")},
        {Maker<AddressModePage>(), "Text4", QStringLiteral(u"0–65535")},
        {Maker<AddressModePage>(), "Text1", QStringLiteral(u"0–255")},
    };
    PageRig rig;
    for (const auto& each : cases) {
        // Each case gets a fresh page, so no state carries over from one case to the next.
        const std::unique_ptr<SettingsPage> page = each.make(rig.services);
        EXPECT_EQ(HintOf(page.get(), each.box), each.hint)
            << page->objectName().toStdString() << " " << each.box;
    }
}

// Checks every bound row that has a range, whose first control is a line edit, and that can be
// edited; all other rows are skipped.
TEST(RangeHint, EveryEditableNumberBoxOfThePagesHasOne) {
    PageRig rig;
    for (const PageMaker& make :
         {Maker<AddressModePage>(), Maker<BasicAppPage>(), Maker<SerialChannelPage>(),
          Maker<GprsChannelPage>(), Maker<SmsChannelPage>()}) {
        const std::unique_ptr<SettingsPage> page = make(rig.services);
        for (const Binding& row : page->Rows()) {
            // value(0) gives null for a row with no controls, and qobject_cast gives null for a
            // control that is not a line edit, so both kinds are skipped.
            const auto* box = qobject_cast<const QLineEdit*>(row.form->Controls().value(0));
            if (!row.Range() || box == nullptr || box->isReadOnly())
                continue;
            EXPECT_FALSE(HintOf(page.get(), qPrintable(box->objectName())).isEmpty())
                << page->objectName().toStdString() << " slot " << row.slot;
        }
    }
}

// The hint follows its box: hidden at first, shown when Check1 is ticked, hidden again when it is
// unticked, and it keeps its space in the layout while hidden.
TEST(RangeHint, ComesAndGoesWithItsBoxAndKeepsItsPlace) {
    PageRig rig;
    SmsChannelPage page(rig.services);
    auto* hint = page.findChild<QLabel*>(QStringLiteral("Text1Range"));
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isVisibleTo(&page)) << "the pattern fields start hidden";
    EXPECT_TRUE(hint->sizePolicy().retainSizeWhenHidden());
    Click(&page, "Check1");
    EXPECT_TRUE(hint->isVisibleTo(&page));
    Click(&page, "Check1");
    EXPECT_FALSE(hint->isVisibleTo(&page));
}

} // namespace
} // namespace mv47::test
