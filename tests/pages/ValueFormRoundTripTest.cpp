// Every value form gives back what it was filled with, for every value its parameter can hold.
#include "core/StoreSlots.h"
#include "link/LinkLists.h"
#include "pages/PageWidgets.h"
#include "pages/ValueForms.h"
#include "protocol/CodeTables.h"
#include "protocol/ServerType.h"
#include "support/ScriptedPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// Fills the form from a store holding `text` in `slot`, then takes it back from the same store.
void ExpectRoundTrip(ValueForm& form, int slot, const QStringList& domain, TextTable store = {}) {
    // The store is taken by value, so the caller's table is untouched, and slots the caller
    // preset, such as the identification length, stay in place for every text.
    for (const QString& text : domain) {
        // Each text replaces the previous one before Fill, so the form sees one value at a time;
        // ASSERT_EQ leaves this helper at the first mismatch, skipping the rest of the domain.
        store[size_t(slot)] = text;
        form.Fill(store, slot);
        ASSERT_EQ(form.Take(store), std::optional<QString>(text))
            << "slot " << slot << ": " << text.toStdString();
    }
}

// Every decimal from 0 to maximum inclusive: Numbers(0xFF) gives the 256 strings "0" to "255".
QStringList Numbers(quint32 maximum) {
    QStringList numbers;
    for (quint32 n = 0; n <= maximum; ++n)
        numbers << QString::number(n);
    return numbers;
}

// The text of each entry of a code table, in table order, to serve as the domain of a list form.
QStringList TextsOf(const CodeTable& table) {
    QStringList texts;
    for (const CodeEntry& entry : table.Entries())
        texts << QString::fromUtf8(entry.text);
    return texts;
}

class ValueFormRoundTrip : public testing::Test {
protected:
    // Parent of every widget the tests create, so Qt deletes each widget with the fixture even
    // after its form is gone.
    QWidget frame;
    // Records the prompts forms show, so a test can check that none appeared.
    ScriptedPrompts prompts;
};

struct BoxCase {
    int slot;
    QStringList domain;
};

TEST_F(ValueFormRoundTrip, TextBoxes) {
    // Heartbeat and port cover their whole numeric range; the other slots sample the ends of their
    // formats, and the domain includes an empty string.
    const BoxCase cases[] = {
        {Slot::HeartbeatTime, Numbers(0xFF)},
        {Slot::MainServerPort, Numbers(0xFFFF)},
        {Slot::MainServerIp, {u"0.0.0.0"_s, u"10.0.0.1"_s, u"255.255.255.255"_s}},
        {Slot::DefaultPhone, {u"13912345678"_s, u"10000000000"_s, u"19999999999"_s}},
        {Slot::MainDomain, {QString(), u"a"_s, u"mv47-public1.example.com"_s}},
    };
    for (const BoxCase& c : cases) {
        // A new box for each case, owned by frame; the form is destroyed at the end of the
        // iteration.
        auto* box = new QLineEdit(&frame);
        const std::unique_ptr<ValueForm> form = BoxForm(box, c.slot);
        ExpectRoundTrip(*form, c.slot, c.domain);
    }
}

TEST_F(ValueFormRoundTrip, MobileNumbers) {
    const std::unique_ptr<ValueForm> form =
        MobileNumberForm(new QLineEdit(&frame), Slot::DefaultPhone);
    ExpectRoundTrip(*form, Slot::DefaultPhone,
                    {u"13912345678"_s, u"10000000000"_s, u"19999999999"_s});
}

TEST_F(ValueFormRoundTrip, ListsOfCodeTables) {
    const std::pair<int, const CodeTable*> lists[] = {
        {Slot::ApplicationMode, &ApplicationModeCodes()},
        {Slot::AddressType, &AddressTypeCodes()},
        {Slot::NetworkMode, &NetworkModeCodes()},
        {Slot::ChannelMode, &ChannelModeCodes()},
    };
    for (const auto& [slot, table] : lists) {
        // The same texts fill the drop-down list and form the domain, so every entry of the table
        // is tried.
        const QStringList texts = TextsOf(*table);
        const std::unique_ptr<ValueForm> form =
            ListForm(MakeDropDownList(u"List"_s, texts, &frame), table);
        ExpectRoundTrip(*form, slot, texts);
    }
}

TEST_F(ValueFormRoundTrip, OnOffControls) {
    const QStringList onOff = TextsOf(OnOffCodes());
    ExpectRoundTrip(*SwitchForm(new QCheckBox(&frame)), Slot::SmsSecurity, onOff);
    ExpectRoundTrip(*OptionPairForm(new QRadioButton(&frame), new QRadioButton(&frame)),
                    Slot::PassiveMode, onOff);
}

TEST_F(ValueFormRoundTrip, EverySerialSetting) {
    QStringList settings;
    // Every baud rate joined with every frame format, baud text first, makes up the setting texts.
    for (const CodeEntry& baud : BaudRateCodes().Entries()) {
        for (const CodeEntry& format : FrameFormatCodes().Entries())
            settings << QString::fromUtf8(baud.text) + QString::fromUtf8(format.text);
    }
    const std::unique_ptr<ValueForm> form =
        SerialSettingForm(MakeDropDownList(u"Baud"_s, BaudChoices(), &frame),
                          MakeDropDownList(u"Format"_s, FormatChoices(), &frame));
    ExpectRoundTrip(*form, Slot::SerialSetting, settings);
}

// The overview's baud-rate and format boxes each show a part of the setting; taking one back puts
// it into the rest of the setting.
TEST_F(ValueFormRoundTrip, EverySerialSettingInParts) {
    QStringList settings;
    for (const CodeEntry& baud : BaudRateCodes().Entries()) {
        for (const CodeEntry& format : FrameFormatCodes().Entries())
            settings << QString::fromUtf8(baud.text) + QString::fromUtf8(format.text);
    }
    // Each part form is filled from the whole setting and must give the whole setting back,
    // merging its part into the rest held in the store.
    for (const ValuePart part : {ValuePart::BaudRate, ValuePart::FrameFormat})
        ExpectRoundTrip(*ValuePartForm(new QLineEdit(&frame), part), Slot::SerialSetting, settings);
}

TEST_F(ValueFormRoundTrip, ShownWords) {
    // A word form shows the stored text as a word and must turn that word back into the exact
    // stored text.
    ExpectRoundTrip(*ShownWordForm(new QLineEdit(&frame), PassiveModeWords()), Slot::PassiveMode,
                    TextsOf(OnOffCodes()));
    ExpectRoundTrip(*ShownWordForm(new QLineEdit(&frame), ServerTypeWords()), Slot::ServerType,
                    {ServerTypeText(ServerType::OwnServer),
                     ServerTypeText(ServerType::PublicServer1),
                     ServerTypeText(ServerType::PublicServer2)});
}

TEST_F(ValueFormRoundTrip, EveryServerType) {
    const std::unique_ptr<ValueForm> form = ServerTypeForm(
        new QRadioButton(&frame), new QRadioButton(&frame), new QRadioButton(&frame));
    ExpectRoundTrip(*form, Slot::ServerType,
                    {ServerTypeText(ServerType::OwnServer),
                     ServerTypeText(ServerType::PublicServer1),
                     ServerTypeText(ServerType::PublicServer2)});
}

TEST_F(ValueFormRoundTrip, GroupNumbersAcrossTheirRange) {
    const std::unique_ptr<ValueForm> form = GroupNumberForm(new QLineEdit(&frame), prompts);
    // The values include 7FFFFFFF and 80000000 on either side of the sign bit, and the all-ones
    // FFFFFFFF.
    ExpectRoundTrip(
        *form, Slot::GroupNumber,
        {u"00000000"_s, u"00000001"_s, u"0000012C"_s, u"7FFFFFFF"_s, u"80000000"_s, u"FFFFFFFF"_s});
    // No value in this range may raise a prompt.
    EXPECT_TRUE(prompts.shown.empty());
}

// The content holds as many bytes as the identification length says, up to four.
TEST_F(ValueFormRoundTrip, IdentificationContentOfEachLength) {
    const std::unique_ptr<ValueForm> forms[] = {
        IdentificationContentForm(new QLineEdit(&frame)),
        ValuePartForm(new QLineEdit(&frame), ValuePart::SentContent)};
    const QString digits = u"0A1B2C3D"_s;
    for (const std::unique_ptr<ValueForm>& form : forms) {
        // Length 0 gives an empty content, 2 gives "0A1B" and 4 gives "0A1B2C3D"; the length is
        // preset in the store passed to the helper, so the form reads it while filling and taking.
        for (int length = 0; length <= 4; ++length) {
            TextTable store;
            store[Slot::SmsIdLength] = QString::number(length);
            ExpectRoundTrip(*form, Slot::SmsIdContent, {digits.left(2 * length)}, store);
        }
    }
}

} // namespace
} // namespace mv47::test
