// The console's framing and encodings as a program without windows uses them.
#include "ConsoleRig.h"
#include "console/ConsoleSend.h"
#include "console/ReceivedUserData.h"
#include "protocol/ParamText.h"

#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace ConsoleTexts;
using namespace Qt::Literals::StringLiterals;

// The store is set to passive mode with the large-packet application mode, and FramingOf takes the
// framing from it. The exact frame bytes are then checked. The second half checks the failure
// texts: an identity address of "x" gives SendFailed, and Hex text containing a non-hex digit
// gives SendProcessFailed.
TEST(SendBytesFor, FramesTheTypedTextAsTheStoreSays) {
    ParameterModel store;
    ReadParamText(store, Slot::PassiveMode, OnText);
    ReadParamText(store, Slot::ApplicationMode, GprsLargePacketMode);
    SendRequest request;
    request.format = TextFormat::Ansi;
    request.text = u"AT"_s;
    request.ending = LineEnding::CrLf;
    request.frame.framing = FramingOf(store);
    request.frame.passiveAddress = u"2"_s;
    request.frame.identityAddress = u"300"_s;
    const BytesOrFailure sent = SendBytesFor(request);
    EXPECT_FALSE(sent.Failed());
    EXPECT_EQ(SpacedHexOf(sent.bytes), "24 00 02 57 00 04 D7 01 01 2C 00 04 41 54 0D 0A");

    request.frame.identityAddress = u"x"_s;
    EXPECT_EQ(SendBytesFor(request).failure, SendFailed);
    request.format = TextFormat::Hex;
    request.text = u"4G"_s;
    EXPECT_EQ(SendBytesFor(request).failure, SendProcessFailed);
}

// An SMS-format frame decoded as UTF-8 yields its message kind, phone, data bytes and text. A
// two-byte GPRS-format frame carries no data, so hasData is false and data is empty.
TEST(DecodeReceivedFrame, GivesTheFieldsTheDataAndItsText) {
    const QByteArray frame = Bytes("D9 00 01 39 12 34 56 78 00 03 E4 B8 AD FF");
    const ReceivedUserData received =
        DecodeReceivedFrame(frame, {false, DataMode::SmsFormat}, TextFormat::Utf8);
    EXPECT_EQ(received.fields.kind, MessageKind::Sms7Bit);
    EXPECT_EQ(received.fields.phone, u"13912345678"_s);
    EXPECT_EQ(received.data, Bytes("E4 B8 AD"));
    EXPECT_EQ(received.text, u"中"_s);

    const ReceivedUserData bare =
        DecodeReceivedFrame(Bytes("D8 01"), {false, DataMode::GprsFormat}, TextFormat::Hex);
    EXPECT_FALSE(bare.fields.hasData);
    EXPECT_TRUE(bare.data.isEmpty());
}

} // namespace
} // namespace mv47::test
