/*
 * Checks how the connect lists are built and how search candidates and the connected panel text
 * are formed. InitLinkLists fills the port, baud and format lists from an injected port-listing
 * callable. It also resets the retry count, clears a pending repower and fills the shared
 * parameter-id list. A throwing listing makes it return false and show the init-failed prompt.
 * BuildCandidateList nests ports outermost, then bauds, then formats.
 */
#include "link/LinkLists.h"
#include "link/ConnectTexts.h"
#include "link/LinkCandidates.h"
#include "link/LinkSession.h"
#include "protocol/ResponseParser.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace mv47 {
namespace {

using test::ScriptedPrompts;

TEST(InitLinkLists, BuildsPortBaudAndFormatListsEachEndingInAutoDetect) {
    SharedState state;
    ScriptedPrompts prompts;
    LinkLists lists;
    // A nonzero start value, so the check below shows that InitLinkLists resets the retry count to
    // zero.
    lists.PortTries = 5;
    ResponseParser parser{state};
    LinkSession session{state, parser};
    // Raises the repower flag first, so the RepowerPending check shows that InitLinkLists clears
    // it.
    session.NoteModuleChanged();
    const QList<PortEntry> ports = {{PortAddress::Local(1), QStringLiteral("/dev/ttyS0")},
                                    {PortAddress::Local(7), QStringLiteral("/dev/ttyUSB0")}};

    ASSERT_TRUE(InitLinkLists(lists, state, session, prompts, [ports] { return ports; }));

    EXPECT_EQ(lists.PortList, QStringList({"COM1", "COM7", ConnectTexts::AutoDetect}));
    EXPECT_EQ(lists.PortPaths, QStringList({"/dev/ttyS0", "/dev/ttyUSB0", ""}));
    EXPECT_EQ(lists.BaudList, QStringList({"1200", "2400", "4800", "9600", "14400", "19200",
                                           "38400", "57600", "115200", ConnectTexts::AutoDetect}));
    EXPECT_EQ(lists.FormatList, QStringList({"N,8,1", "N,8,2", "O,8,1", "O,8,2", "E,8,1", "E,8,2",
                                             ConnectTexts::AutoDetect}));
    // The 5 set above comes back as 0.
    EXPECT_EQ(lists.PortTries, 0);
    EXPECT_FALSE(session.RepowerPending());
    // InitLinkLists also fills the shared parameter-id list; these two checks pin its entry 1 and
    // its StartupReadCount entry.
    EXPECT_EQ(state.ParamIdList[1], "000000");
    EXPECT_EQ(state.ParamIdList[StartupReadCount], "000804");
    EXPECT_TRUE(prompts.Messages().isEmpty());
}

TEST(InitLinkLists, NoPortGivesOneEmptyEntryBeforeAutoDetect) {
    SharedState state;
    ResponseParser parser{state};
    LinkSession session{state, parser};
    ScriptedPrompts prompts;
    LinkLists lists;
    // An empty port listing still yields one blank port entry, so the port list always has a row
    // before the auto-detect entry.
    ASSERT_TRUE(InitLinkLists(lists, state, session, prompts, [] { return QList<PortEntry>{}; }));
    EXPECT_EQ(lists.PortList, QStringList({QString(), ConnectTexts::AutoDetect}));
}

TEST(InitLinkLists, FailingPortListingShowsInitFailed) {
    SharedState state;
    ResponseParser parser{state};
    LinkSession session{state, parser};
    ScriptedPrompts prompts;
    LinkLists lists;
    // The listing throws, and InitLinkLists catches it, returns false and shows
    // ConnectTexts::InitFailed once.
    EXPECT_FALSE(InitLinkLists(lists, state, session, prompts, []() -> QList<PortEntry> {
        throw std::runtime_error("registry unreadable");
    }));
    EXPECT_EQ(prompts.Messages(), QStringList{ConnectTexts::InitFailed});
}

TEST(CandidateList, PortsOutermostFormatsInnermostWithThreeDigitPort) {
    // Two ports, two bauds and two formats give 2 × 2 × 2 = 8 candidates.
    const auto candidates =
        BuildCandidateList({"COM3", "COM12"}, {"1200", "2400"}, {"N,8,1", "E,8,2"});
    QStringList texts;
    for (const auto& candidate : candidates)
        texts << candidate.Text();
    // Each text is the port number padded to three digits followed by the settings, e.g. COM3 with
    // 1200 and N,8,1 gives "003" + "1200,N,8,1".
    EXPECT_EQ(texts,
              QStringList({"0031200,N,8,1", "0031200,E,8,2", "0032400,N,8,1", "0032400,E,8,2",
                           "0121200,N,8,1", "0121200,E,8,2", "0122400,N,8,1", "0122400,E,8,2"}));
    // The last candidate keeps the parsed local address and its settings without the port prefix.
    EXPECT_EQ(candidates.back().address, PortAddress::Local(12));
    EXPECT_EQ(candidates.back().settings, "2400,E,8,2");
}

TEST(ConnectedPanelText, JoinsPortNumberAndSettings) {
    EXPECT_EQ(ConnectedPanelText(PortAddress::Local(3), "9600,N,8,1"),
              QStringLiteral(u"已连接 COM3 9600,N,8,1"));
}

} // namespace
} // namespace mv47
