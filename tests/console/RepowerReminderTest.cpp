/*
 * Checks the reminder to repower after a module change. It should appear exactly once. Noting a
 * change on the session and then activating or first showing the console must produce the two
 * Reminder boxes in order and clear the session's pending flag. Later activations, a freshly
 * opened console and activations fired from inside the boxes themselves must add nothing. With no
 * change noted, no box appears at all.
 */
#include "ConsoleRig.h"

#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace ConsoleTexts;

// Keeps the boxes in the order they were shown and pairs text before title, so one EXPECT_EQ
// against Reminder checks order, wording and titles together.
std::vector<std::pair<QString, QString>> Boxes(const ScriptedPrompts& prompts) {
    std::vector<std::pair<QString, QString>> boxes;
    for (const auto& shown : prompts.shown)
        boxes.emplace_back(shown.text, shown.title);
    return boxes;
}

// The whole reminder: two boxes under the same title, the notice first and the request to wait
// second.
const std::vector<std::pair<QString, QString>> Reminder = {{RepowerNeeded, RepowerTitle},
                                                           {RepowerWait, RepowerTitle}};

TEST(RepowerReminder, ShownOnceAfterAChangeOfTheModule) {
    ConsoleRig rig;
    rig.session.NoteModuleChanged();
    rig.console->OnActivated();
    EXPECT_EQ(Boxes(rig.prompts), Reminder);
    // The cleared flag is what keeps every later activation quiet.
    EXPECT_FALSE(rig.session.RepowerPending());

    // Clearing the record lets the second half see only new boxes, both from re-activating this
    // console and from the window returned by rig.Open().
    rig.prompts.Clear();
    rig.console->OnActivated();
    rig.Open().OnActivated();
    EXPECT_TRUE(rig.prompts.shown.empty());
}

TEST(RepowerReminder, NotShownWithoutAChange) {
    ConsoleRig rig;
    rig.console->OnActivated();
    EXPECT_TRUE(rig.prompts.shown.empty());
}

// The main window's activation and the console's own first show meet in one reminder.
TEST(RepowerReminder, TheFirstShowRemindsAndAnActivationDoesNotRepeatIt) {
    ConsoleRig rig;
    rig.session.NoteModuleChanged();
    rig.console->show();
    // Runs whatever the show queued before the boxes are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(Boxes(rig.prompts), Reminder);
    rig.console->OnActivated();
    // A second identical list proves the activation after the show added nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(Boxes(rig.prompts), Reminder);
}

// A box shown by the reminder activates windows in turn; that must not start it again.
TEST(RepowerReminder, AnActivationWhileTheBoxesShowDoesNotRepeatIt) {
    // Calls back into the console's activation from inside each box after recording it, as a real
    // modal box would do. The expectation of exactly two boxes proves this re-entry is ignored.
    struct ReentrantPrompts : ScriptedPrompts {
        TestConsole* console = nullptr;
        void Message(const QString& text, const QString& title = {}) override {
            ScriptedPrompts::Message(text, title);
            console->OnActivated();
        }
    };
    ConsoleRig rig;
    ReentrantPrompts prompts;
    // Shares every service of the rig except the prompts, so this separate console reports its
    // boxes to the re-entrant prompts.
    const ToolServices services{rig.state, rig.clock, prompts, rig.parser, rig.link, rig.session};
    TestConsole console(services);
    // Set before the change is noted, since the first Message call dereferences it.
    prompts.console = &console;
    rig.session.NoteModuleChanged();
    console.OnActivated();
    EXPECT_EQ(Boxes(prompts), Reminder);
}

} // namespace
} // namespace mv47::test
