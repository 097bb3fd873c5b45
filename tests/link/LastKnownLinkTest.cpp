/*
 * Tests how the last known link is put first in the candidate list and how it is saved and loaded
 * across runs.
 */
#include "link/LastKnownLink.h"
#include "link/LinkLists.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mv47 {
namespace {

TEST(LastKnownLink, ComesFirstAndTheOthersKeepTheirOrder) {
    const QList<LinkCandidate> usual =
        BuildCandidateList({"COM1", "COM3"}, BaudChoices(), FormatChoices());
    // Two ports × 9 bauds × 6 formats = 108 candidates.
    ASSERT_EQ(usual.size(), 2 * 9 * 6);

    const QList<LinkCandidate> preferred = PreferKnownCandidate(usual, {"COM3", "38400", "E,8,1"});

    ASSERT_EQ(preferred.size(), usual.size());
    EXPECT_EQ(preferred.first().Text(), "00338400,E,8,1");
    // Removing the preferred candidate from the usual list must leave exactly what follows it in
    // the preferred list, in the same order.
    QList<LinkCandidate> rest = usual;
    rest.removeIf([](const LinkCandidate& c) { return c.Text() == "00338400,E,8,1"; });
    for (qsizetype i = 0; i < rest.size(); ++i)
        EXPECT_EQ(preferred[i + 1].Text(), rest[i].Text()) << i;
}

TEST(LastKnownLink, AnUnknownCandidateLeavesTheListAsItWas) {
    const QList<LinkCandidate> usual = BuildCandidateList({"COM1"}, {"9600"}, {"N,8,1"});
    // COM2 is not in the list, so nothing moves.
    const QList<LinkCandidate> preferred = PreferKnownCandidate(usual, {"COM2", "9600", "N,8,1"});
    ASSERT_EQ(preferred.size(), 1);
    EXPECT_EQ(preferred.first().Text(), usual.first().Text());
}

TEST(LastKnownLink, IsKeptPerUserAcrossRuns) {
    QTemporaryDir home;
    // Pointing user-scope native settings at a fresh temporary directory makes the first load find
    // nothing.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    EXPECT_FALSE(LoadLastKnownLink().has_value());

    // The settings string is split at its first comma into baud "115200" and format "O,8,2".
    SaveLastKnownLink(KnownLinkOf("COM9", "115200,O,8,2"));

    const auto known = LoadLastKnownLink();
    ASSERT_TRUE(known.has_value());
    EXPECT_EQ(known->port, "COM9");
    EXPECT_EQ(known->baud, "115200");
    EXPECT_EQ(known->format, "O,8,2");
}

} // namespace
} // namespace mv47
