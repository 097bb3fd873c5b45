#include "core/StoreSlots.h"
#include "link/FileWrite.h"

#include <gtest/gtest.h>

namespace mv47 {
namespace {

// The module answers the SMS identification content with four bytes, while a file (as the SMS
// page saves it) holds only the bytes of the identification length.
TEST(FileDifferences, HexBytesTheModuleHoldsFirstAreNoDifference) {
    TextTable module;
    module[Slot::SmsIdContent] = QStringLiteral("4F600000");
    module[Slot::HeartbeatTime] = QStringLiteral("60");
    TextTable file;
    file[Slot::SmsIdContent] = QStringLiteral("4f60");
    file[Slot::HeartbeatTime] = QStringLiteral("060");
    EXPECT_TRUE(DifferencesFromFile(file, module).isEmpty());

    file[Slot::SmsIdContent] = QStringLiteral("4F61");
    const QList<ParamDifference> differences = DifferencesFromFile(file, module);
    ASSERT_EQ(differences.size(), 1);
    EXPECT_EQ(differences[0].slot, Slot::SmsIdContent);
}

} // namespace
} // namespace mv47
