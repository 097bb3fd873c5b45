/*
 * Walks the simulator through the identity address change. Apply asks for a change, StatusQuery
 * polls the status found in byte 12 of the answer, Submit offers an address and Force sets one
 * directly. Each poll moves the dialogue on, so the statuses seen depend on how many polls came
 * before. The address at 000D01 is 12 34 until a submission is accepted or forced.
 */
#include "SimTestBytes.h"

#include <gtest/gtest.h>

namespace mv47::sim::test {
namespace {

// The frames of the identity change, written out.
const QByteArray Apply = Hex("4F 3F 2F 1F 5F 6F 00 04 00 0D 06 01");
const QByteArray StatusQuery = Hex("4F 3F 2F 1F 5F 6F 00 04 00 0D 04 02");
QByteArray Submit(const char* addressHex) {
    // Same bytes as the status query up to item 04, then 01 and the address.
    return StatusQuery.first(11) + Hex("01") + Hex(addressHex);
}
QByteArray Force(const char* addressHex) {
    return Hex("4F 3F 2F 1F 5F 6F 00 04 00 0D 05 01") + Hex(addressHex);
}

quint8 PolledStatus(ModuleModel& module) {
    const QByteArray answer = Exchange(module, StatusQuery);
    EXPECT_EQ(answer.size(), 13);
    EXPECT_EQ(answer.first(12), Frame("000D04", 3));
    // A wrong-length answer returns 0xFF after the expectations above have failed.
    return answer.size() == 13 ? quint8(answer[12]) : 0xFF;
}

TEST(IdentityDialogue, WithoutAnApplicationTheStatusIsZeroAndSubmissionsAreRefused) {
    ModuleModel module;
    EXPECT_EQ(PolledStatus(module), 0);
    // Without an application, a submission is answered with status 00 and the address stays 12 34.
    EXPECT_EQ(Exchange(module, Submit("01 02")), Frame("000D04", 4, Hex("00")));
    EXPECT_EQ(PolledStatus(module), 0);
    EXPECT_EQ(module.Value(u"000D01"), Hex("12 34"));
}

TEST(IdentityDialogue, ApplicationIsGrantedAndTheSubmittedAddressTakesEffect) {
    ModuleModel module;
    EXPECT_EQ(Exchange(module, Apply), Frame("000D06", 4));
    EXPECT_EQ(PolledStatus(module), 0xA0);
    EXPECT_EQ(PolledStatus(module), 0xA1);
    EXPECT_EQ(PolledStatus(module), 0xA1) << "the grant holds until an address comes";

    // The answer to the submission carries the status in byte 12 like a poll does.
    EXPECT_EQ(Exchange(module, Submit("01 02")), Frame("000D04", 4, Hex("01")));
    EXPECT_EQ(PolledStatus(module), 1);
    EXPECT_EQ(module.Value(u"000D01"), Hex("12 34")) << "not before the server has answered";
    EXPECT_EQ(PolledStatus(module), 2);
    EXPECT_EQ(module.Value(u"000D01"), Hex("01 02"));
    EXPECT_EQ(PolledStatus(module), 2);
}

TEST(IdentityDialogue, ConflictingAddressIsReportedAndForcedChangeSetsIt) {
    ModuleModel module;
    // 300 is 01 2C, the address the submission below offers.
    module.Identity().SetConflictAddress(300);
    Exchange(module, Apply);
    PolledStatus(module);
    PolledStatus(module);
    Exchange(module, Submit("01 2C"));
    EXPECT_EQ(PolledStatus(module), 1);
    EXPECT_EQ(PolledStatus(module), 3);
    EXPECT_EQ(module.Value(u"000D01"), Hex("12 34"));

    EXPECT_EQ(Exchange(module, Force("01 2C")), Frame("000D05", 4));
    EXPECT_EQ(module.Value(u"000D01"), Hex("01 2C"));
}

TEST(IdentityDialogue, NewApplicationStartsOverAndFactoryResetEndsIt) {
    ModuleModel module;
    Exchange(module, Apply);
    PolledStatus(module);
    Exchange(module, Apply);
    EXPECT_EQ(PolledStatus(module), 0xA0);
    // Group 0000 item 20 is the factory reset frame, after which polls report 0 again.
    Exchange(module, Hex("4F 3F 2F 1F 5F 6F 00 04 00 00 20 01"));
    EXPECT_EQ(PolledStatus(module), 0);
}

} // namespace
} // namespace mv47::sim::test
