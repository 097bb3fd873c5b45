#include "PageRig.h"
#include "pages/AddressModePage.h"
#include "pages/BasicAppPage.h"
#include "pages/GprsChannelPage.h"
#include "pages/SerialChannelPage.h"
#include "pages/SmsChannelPage.h"

#include <gtest/gtest.h>
#include <memory>

namespace mv47::test {
namespace {

// Messages, the status bar and mv47ctl name a parameter by the parameter table; the pages show
// it under their own caption. The name holds the caption (qualified where two pages share one,
// as 识别开始位置 and 开始位置), or a failure would name a field the user cannot find.
TEST(PageCaptions, EveryBoundCaptionIsInTheNameThatMessagesUse) {
    PageRig rig;
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<AddressModePage>(rig.services));
    pages.push_back(std::make_unique<BasicAppPage>(rig.services));
    pages.push_back(std::make_unique<SerialChannelPage>(rig.services));
    pages.push_back(std::make_unique<GprsChannelPage>(rig.services));
    pages.push_back(std::make_unique<SmsChannelPage>(rig.services));
    int rows = 0;
    for (const auto& page : pages) {
        for (const Binding& row : page->Rows()) {
            EXPECT_TRUE(QString::fromUtf8(row.Param().name).contains(row.Name()))
                << page->objectName().toStdString() << " slot " << row.slot;
            ++rows;
        }
    }
    EXPECT_GE(rows, 33) << "every settable parameter is on a page";
}

} // namespace
} // namespace mv47::test
