// The tool's own frame builders and decoder against the module model, which was written from
// the protocol tables separately: what the tool writes, the module keeps, and what the module
// answers, the tool decodes to the same text.
#include "SimTestBytes.h"

#include "core/SharedState.h"
#include "protocol/CommandFrame.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"
#include "protocol/ValueCodec.h"

#include <gtest/gtest.h>

namespace mv47::sim::test {
namespace {

// Builds the read with the tool's own command builder and answers it from the model. The answer is
// decoded into a fresh ParameterModel and rendered as slot text. An unknown identifier or an
// undecodable answer gives the marker text instead.
QString Decoded(ModuleModel& module, const QString& id) {
    ParameterModel model;
    const QByteArray answer = Exchange(module, MakeReadCommand(id).Bytes());
    const ParamSpec* spec = FindParamById(id);
    if (!spec || !DecodeAnswer(model, answer))
        return QStringLiteral("<not decoded>");
    return ParamText(model, spec->slot);
}

TEST(ToolCodecCrossCheck, EveryStartupReadIsAnsweredAndDecoded) {
    SharedState state;
    FillParamIdList(state);
    ModuleModel module;
    // ParamIdList is indexed from 1 through StartupReadCount inclusive.
    for (int i = 1; i <= StartupReadCount; ++i) {
        const QString id = state.ParamIdList[i];
        EXPECT_NE(Decoded(module, id), QStringLiteral("<not decoded>")) << id.toStdString();
    }
    EXPECT_EQ(Decoded(module, QStringLiteral("000000")), QStringLiteral("MV4701"));
    // The serial setting renders as a zero-padded six-digit baud, then the parity letter, data
    // bits and stop bits.
    EXPECT_EQ(Decoded(module, QStringLiteral("000E00")), QStringLiteral("009600N,8,1"));
    EXPECT_EQ(Decoded(module, QStringLiteral("000D01")), QStringLiteral("4660"));
    EXPECT_EQ(Decoded(module, QStringLiteral("000F02")), QStringLiteral(u"GPRS透明回传"));
    EXPECT_EQ(Decoded(module, QStringLiteral("000804")), PublicServer1Host);
}

struct RoundTrip {
    const char* id;
    const char16_t* written; // the value text a sender hands in
    const char16_t* decoded; // the slot text after reading it back
};

// Names each parameterized case by identifier and written text in failure output.
void PrintTo(const RoundTrip& c, std::ostream* out) {
    *out << c.id << " " << QString::fromUtf16(c.written).toStdString();
}

class ToolWritesReadBack : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(ToolWritesReadBack, AsTheSameText) {
    const RoundTrip& c = GetParam();
    const QString id = QString::fromLatin1(c.id);
    ModuleModel module;
    const QByteArray write = MakeWriteCommand(id, QString::fromUtf16(c.written)).Bytes();
    const QByteArray answer = Exchange(module, write);
    ASSERT_GE(answer.size(), 12);
    // Byte 11 follows the 6 marker bytes, the fixed word and the 3 identifier bytes, so it is the
    // answer code. 4 means the write was taken.
    EXPECT_EQ(quint8(answer[11]), 4);
    EXPECT_EQ(Decoded(module, id), QString::fromUtf16(c.decoded));
}

// Some texts come back normalized. A short hex value is zero-padded. A comma after the baud is
// dropped. Numeric codes for 000E01 and 000F02 come back as their labels.
INSTANTIATE_TEST_SUITE_P(
    Parameters, ToolWritesReadBack,
    ::testing::Values(
        RoundTrip{"000451", u"开启", u"开启"}, RoundTrip{"000452", u"7", u"7"},
        RoundTrip{"000454", u"A1B2C3D4", u"A1B2C3D4"}, RoundTrip{"000454", u"A1B2", u"A1B20000"},
        RoundTrip{"000801", u"UDP", u"UDP"}, RoundTrip{"000802", u"10.1.2.3", u"10.1.2.3"},
        RoundTrip{"000803", u"5001", u"5001"},
        RoundTrip{"000804", u"data.example.org", u"data.example.org"},
        RoundTrip{"000805", u"主备通道", u"主备通道"}, RoundTrip{"000807", u"65535", u"65535"},
        RoundTrip{"00080E", u"90", u"90"}, RoundTrip{"000813", u"岚蔚", u"岚蔚"},
        RoundTrip{"000D01", u"300", u"300"}, RoundTrip{"000D03", u"0000ABCD", u"0000ABCD"},
        RoundTrip{"000E00", u"004800E,8,2", u"004800E,8,2"},
        RoundTrip{"000E00", u"019200,O,8,1", u"019200O,8,1"}, RoundTrip{"000E01", u"1", u"开启"},
        RoundTrip{"000E02", u"12", u"12"}, RoundTrip{"000F02", u"GPRS大包传输", u"GPRS大包传输"},
        RoundTrip{"000F02", u"9", u"GPRS透明固定"}, RoundTrip{"000F07", u"BCD", u"BCD"},
        RoundTrip{"000F08", u"13812345678", u"13812345678"},
        RoundTrip{"000F0C", u"开启", u"开启"}));

TEST(ToolCodecCrossCheck, IdentityChangeFramesDriveTheModulesDialogue) {
    ModuleModel module;
    const auto status = [&](const CommandFrame& frame) {
        const QByteArray answer = Exchange(module, frame.Bytes());
        // Status answers are 13 bytes with the status in the last byte. Any other size gives -1.
        return answer.size() == 13 ? int(quint8(answer[12])) : -1;
    };
    // After the change request, status queries step 0xA0 then 0xA1. The new address is answered 1,
    // and later queries step 1 then 2, after which the address reads back as 258.
    Exchange(module, MakeIdentityChangeRequest().Bytes());
    EXPECT_EQ(status(MakeIdentityStatusQuery()), 0xA0);
    EXPECT_EQ(status(MakeIdentityStatusQuery()), 0xA1);
    EXPECT_EQ(status(MakeNewIdentityAddress(258)), 1);
    EXPECT_EQ(status(MakeIdentityStatusQuery()), 1);
    EXPECT_EQ(status(MakeIdentityStatusQuery()), 2);
    EXPECT_EQ(Decoded(module, QStringLiteral("000D01")), QStringLiteral("258"));

    // The forced change sets the address with no dialogue.
    Exchange(module, MakeForcedIdentityChange(65535).Bytes());
    EXPECT_EQ(Decoded(module, QStringLiteral("000D01")), QStringLiteral("65535"));
}

TEST(ToolCodecCrossCheck, FactoryResetAndVersionCaptionCommandsAreUnderstood) {
    ModuleModel module;
    Exchange(module, MakeWriteCommand(QStringLiteral("000F02"), QStringLiteral("3")).Bytes());
    EXPECT_EQ(Exchange(module, MakeVersionCaptionCommand().Bytes()), Frame("000004", 4));
    // The reset also undoes the earlier 000F02 write, checked below.
    EXPECT_EQ(Exchange(module, MakeFactoryResetCommand().Bytes()), Frame("000020", 4));
    EXPECT_EQ(module.FactoryResetCount(), 1);
    EXPECT_EQ(Decoded(module, QStringLiteral("000F02")), QStringLiteral(u"GPRS透明回传"));
}

} // namespace
} // namespace mv47::sim::test
