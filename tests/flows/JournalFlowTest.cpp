// The journal of changes as the whole tool keeps and shows it.
#include "ToolRig.h"
#include "journalui/JournalWindow.h"

#include <QMenu>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(JournalFlow, WindowsMenuOpensTheJournal) {
    ToolRig rig;
    emit Find<QMenu>(rig.window, u"sWindows"_s)->aboutToShow();

    Trigger(rig.window, u"sJournal"_s);

    EXPECT_TRUE(rig.IsOnScreen(ChildName::Journal));
    EXPECT_NE(rig.Child<JournalWindow>(ChildName::Journal), nullptr);
}

} // namespace
} // namespace mv47::test
