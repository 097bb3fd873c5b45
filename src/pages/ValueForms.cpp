/*
 * Implements the value forms that tie page controls to store slots. Each form fills its controls
 * from a store text table, takes a store text back from them, and may turn a store text into the
 * value written, check a text before a write, and mark its controls red on change. The factory
 * functions first limit what a box accepts and how wide it is, then return the matching form, so a
 * page sets its typing rules by choosing a factory. The identification helpers cut the hex content
 * to two digits per byte of the length slot; the content box, the sent-content part box and the
 * SMS page's label all use them.
 */
#include "pages/ValueForms.h"

#include "protocol/ValueCheckTexts.h"

#include "core/StoreSlots.h"
#include "pages/ChangeMark.h"
#include "pages/FittedWidth.h"
#include "pages/GroupNumber.h"
#include "pages/GroupNumberBox.h"
#include "pages/InvalidAddressMark.h"
#include "pages/PageTexts.h"
#include "pages/PageWidgets.h"
#include "protocol/CodeTables.h"
#include "protocol/NumberText.h"
#include "protocol/SerialSettingText.h"
#include "protocol/ServerType.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace mv47 {

namespace {

// Two hex digits for each of the four bytes.
constexpr int MaxContentDigits = 8; // four bytes

void AcceptTyping(QLineEdit* box, const QString& pattern) {
    // The validator is parented to the box, so it is deleted with it.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
}

// Up to `count` digits, in a box just wide enough for them.
void AcceptDigits(QLineEdit* box, int count) {
    // For example, a count of 3 gives "[0-9]{0,3}" and a box as wide as "000".
    AcceptTyping(box, QStringLiteral("[0-9]{0,%1}").arg(count));
    FitWidthToShape(box, QString(count, u'0'));
}

QString OnOff(bool on) {
    return on ? OnText : OffText;
}

QString SwitchValue(const QString& storeText) {
    // Any text other than OnText, an empty one included, gives "0".
    return storeText == OnText ? QStringLiteral("1") : QStringLiteral("0");
}

// Marks the control red on its own change signal.
void Track(QLineEdit* box) {
    // The box is the connection's context, so the connection ends when the box is destroyed.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { MarkChanged(box); });
}
void Track(QComboBox* list) {
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] { MarkChanged(list); });
}
void Track(QAbstractButton* button) {
    QObject::connect(button, &QAbstractButton::toggled, button, [button] { MarkChanged(button); });
}

class Box : public ValueForm {
public:
    explicit Box(QLineEdit* box) : box_(box) {}
    QList<QWidget*> Controls() const override { return {box_}; }
    // A box that only shows a value shows a code's text in the chosen language.
    void Fill(const TextTable& store, int slot) override {
        const QString& held = store[size_t(slot)];
        box_->setText(box_->isReadOnly() ? ShownCodeText(held) : held);
    }
    // The text is taken as typed and is never nullopt; checks happen later, in the write list.
    std::optional<QString> Take(const TextTable&) override { return box_->text(); }
    void TrackChanges() override { Track(box_); }

protected:
    QLineEdit* box_;
};

class List : public ValueForm {
public:
    List(QComboBox* list, const CodeTable* writeCodes) : list_(list), writeCodes_(writeCodes) {}
    QList<QWidget*> Controls() const override { return {list_}; }
    void Fill(const TextTable& store, int slot) override {
        // Tracking fires on the index change this causes, which is why fills are followed by
        // clearing the marks.
        SelectEntry(list_, store[size_t(slot)]);
    }
    std::optional<QString> Take(const TextTable&) override { return ChosenEntry(list_); }
    QString ValueText(const QString& storeText) const override {
        // Without a code table the store text is written as it is; an entry the table does not
        // know gives an empty value text.
        if (!writeCodes_)
            return storeText;
        const std::optional<quint8> code = writeCodes_->CodeOf(storeText);
        return code ? QString::number(*code) : QString();
    }
    void TrackChanges() override { Track(list_); }

private:
    QComboBox* list_;
    const CodeTable* writeCodes_;
};

class Switch : public ValueForm {
public:
    explicit Switch(QAbstractButton* box) : box_(box) {}
    QList<QWidget*> Controls() const override { return {box_}; }
    void Fill(const TextTable& store, int slot) override {
        // Only an exact OnText checks the box; any other text unchecks it.
        box_->setChecked(store[size_t(slot)] == OnText);
    }
    std::optional<QString> Take(const TextTable&) override { return OnOff(box_->isChecked()); }
    QString ValueText(const QString& storeText) const override { return SwitchValue(storeText); }
    void TrackChanges() override { Track(box_); }

private:
    QAbstractButton* box_;
};

class OptionPair : public ValueForm {
public:
    OptionPair(QRadioButton* off, QRadioButton* on) : off_(off), on_(on) {}
    QList<QWidget*> Controls() const override { return {off_, on_}; }
    // A text that is neither OnText nor OffText leaves both options as they were. This form does
    // not override TrackChanges, so marking is left to the page.
    void Fill(const TextTable& store, int slot) override {
        const QString& text = store[size_t(slot)];
        if (text == OnText)
            on_->setChecked(true);
        else if (text == OffText)
            off_->setChecked(true);
    }
    std::optional<QString> Take(const TextTable&) override { return OnOff(on_->isChecked()); }
    QString ValueText(const QString& storeText) const override { return SwitchValue(storeText); }

private:
    QRadioButton* off_;
    QRadioButton* on_;
};

class SerialSetting : public ValueForm {
public:
    SerialSetting(QComboBox* baud, QComboBox* format) : baud_(baud), format_(format) {}
    QList<QWidget*> Controls() const override { return {baud_, format_}; }
    void Fill(const TextTable& store, int slot) override {
        // Each list gets its half; a half that matches no entry goes to SelectEntry as given.
        const SerialSettingParts parts = SplitSerialSetting(store[size_t(slot)]);
        SelectEntry(baud_, parts.baud);
        SelectEntry(format_, parts.format);
    }
    std::optional<QString> Take(const TextTable&) override {
        // With either list unchosen, nullopt keeps the store's setting rather than half of it.
        if (baud_->currentIndex() < 0 || format_->currentIndex() < 0)
            return std::nullopt; // no complete choice: the store keeps its setting
        return SerialSettingStoreText(ChosenEntry(baud_), ChosenEntry(format_));
    }
    QString ValueText(const QString& storeText) const override {
        return SerialSettingValueText(storeText);
    }
    void TrackChanges() override {
        Track(baud_);
        Track(format_);
    }

private:
    QComboBox* baud_;
    QComboBox* format_;
};

class ServerOptions : public ValueForm {
public:
    ServerOptions(QRadioButton* own, QRadioButton* public1, QRadioButton* public2)
        : own_(own), public1_(public1), public2_(public2) {}
    QList<QWidget*> Controls() const override { return {own_, public1_, public2_}; }
    void Fill(const TextTable& store, int slot) override {
        // The three server types are the enum cases handled; the matching option is checked.
        switch (ShownServerType(store[size_t(slot)])) {
        case ServerType::OwnServer:
            own_->setChecked(true);
            break;
        case ServerType::PublicServer1:
            public1_->setChecked(true);
            break;
        case ServerType::PublicServer2:
            public2_->setChecked(true);
            break;
        }
    }
    std::optional<QString> Take(const TextTable&) override {
        if (own_->isChecked())
            return ServerTypeText(ServerType::OwnServer);
        if (public1_->isChecked())
            return ServerTypeText(ServerType::PublicServer1);
        if (public2_->isChecked())
            return ServerTypeText(ServerType::PublicServer2);
        // ServerTypeForm also has no TrackChanges override.
        return std::nullopt; // none selected: nothing to take
    }

private:
    QRadioButton* own_;
    QRadioButton* public1_;
    QRadioButton* public2_;
};

class GroupNumberBox : public Box {
public:
    GroupNumberBox(QLineEdit* box, UserPrompts& prompts) : Box(box), prompts_(prompts) {}
    void Fill(const TextTable& store, int slot) override {
        // When GroupNumberForBox gives nothing, the box keeps what it showed.
        if (const std::optional<QString> number = GroupNumberForBox(store[size_t(slot)]))
            box_->setText(*number);
    }
    std::optional<QString> Take(const TextTable&) override {
        // The taking step may already tell the user of a value out of range, through prompts_.
        return TakeGroupNumberBox(*box_, prompts_);
    }
    std::optional<QString> Problem(const QString&, const ParamSpec&, const QString& name,
                                   std::optional<ValueRange> range) const override {
        // A number beyond the range was told and taken as 0 already; a box that holds no number
        // at all (empty, or not digits) is refused.
        const QString digits = box_->text().trimmed();
        // For example "123" passes, while "", "12a" and " " are refused with the range message.
        if (!digits.isEmpty() &&
            std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
            return std::nullopt;
        return ValueCheckTexts::OutOfRange(name, range->minimum, range->maximum);
    }

private:
    UserPrompts& prompts_;
};

class ContentBox : public Box {
public:
    using Box::Box;
    void Fill(const TextTable& store, int slot) override {
        // Both directions cut to the store's length slot, e.g. content "41424344" with length "2"
        // fills and takes "4142".
        box_->setText(IdentificationContent(store[size_t(slot)], store[Slot::SmsIdLength]));
    }
    std::optional<QString> Take(const TextTable& store) override {
        return IdentificationContent(box_->text(), store[Slot::SmsIdLength]);
    }
};

class MobileNumberBox : public Box {
public:
    using Box::Box;
    std::optional<QString> Problem(const QString& storeText, const ParamSpec& param,
                                   const QString& name,
                                   std::optional<ValueRange> range) const override {
        // Tested before the shared checks, so an empty box or one starting with another digit is
        // refused as no phone number.
        if (!storeText.startsWith(QLatin1Char('1')))
            return ValueCheckTexts::NotAPhoneNumber(name);
        return Box::Problem(storeText, param, name, range);
    }
};

class PartBox : public Box {
public:
    PartBox(QLineEdit* box, ValuePart part) : Box(box), part_(part) {}
    void Fill(const TextTable& store, int slot) override {
        // The box keeps its text when the part has nothing to show.
        if (const std::optional<QString> shown = Part(store[size_t(slot)], store))
            box_->setText(*shown);
    }
    std::optional<QString> Take(const TextTable& store) override {
        // The other half comes from the store, so editing the baud box writes the new baud with
        // the format the store already holds.
        const SerialSettingParts setting = SplitSerialSetting(store[Slot::SerialSetting]);
        switch (part_) {
        case ValuePart::BaudRate:
            return SerialSettingStoreText(box_->text(), setting.format);
        case ValuePart::FrameFormat:
            return SerialSettingStoreText(setting.baud, box_->text());
        case ValuePart::SentContent:
            // Sent content is taken as typed, with no rebuild.
            break;
        }
        return box_->text();
    }

private:
    std::optional<QString> Part(const QString& text, const TextTable& store) const {
        switch (part_) {
        case ValuePart::BaudRate: {
            // An empty baud shows nothing; the format, by contrast, is shown even when empty.
            const QString baud = SplitSerialSetting(text).baud;
            return baud.isEmpty() ? std::nullopt : std::optional<QString>(baud);
        }
        case ValuePart::FrameFormat:
            return SplitSerialSetting(text).format;
        case ValuePart::SentContent:
            // Without a parseable length there is nothing to cut, so the box is left alone.
            if (!IdentificationLength(store[Slot::SmsIdLength]))
                return std::nullopt;
            return IdentificationContent(text, store[Slot::SmsIdLength]);
        }
        // Reached only for a part value that none of the cases handle.
        return std::nullopt;
    }

    ValuePart part_;
};

class WordBox : public Box {
public:
    WordBox(QLineEdit* box, QList<ShownWord> words) : Box(box), words_(std::move(words)) {}
    void Fill(const TextTable& store, int slot) override {
        // No break: when several words share a store text, the last one is shown; a store text
        // with no word leaves the box as it was.
        for (const ShownWord& word : words_) {
            if (word.storeText == store[size_t(slot)])
                box_->setText(word.word);
        }
    }
    std::optional<QString> Take(const TextTable&) override {
        for (const ShownWord& word : words_) {
            if (word.word == box_->text())
                return word.storeText;
        }
        // Typing a word from no entry also lands here.
        return std::nullopt; // no word shown: the slot keeps its text
    }

private:
    QList<ShownWord> words_;
};

} // namespace

std::optional<int> IdentificationLength(const QString& lengthText) {
    bool ok = false;
    // Trims before parsing, so " 3 " gives 3.
    const int length = lengthText.trimmed().toInt(&ok);
    // Zero passes, which cuts the content to an empty text.
    if (!ok || length < 0)
        return std::nullopt;
    return length;
}

QString IdentificationContent(const QString& content, const QString& lengthText) {
    const std::optional<int> length = IdentificationLength(lengthText);
    // Two hex digits per byte: content "41424344" with length "3" gives "414243"; an unreadable
    // length leaves the content whole.
    return length ? content.left(2 * *length) : content;
}

void ConstrainTyping(QLineEdit* box, int slot, std::optional<ValueRange> range) {
    // The slot must belong to a known parameter, since the lookup is dereferenced directly.
    const ParamSpec& param = *FindParamBySlot(slot);
    if (!range)
        range = EncodingRange(param);
    if (range) {
        // Digits only, as many as the maximum has: 255 allows three, so "999" can be typed and is
        // left to the checks before a write.
        AcceptDigits(box, int(QString::number(range->maximum).size()));
    } else if (param.kind == ValueKind::DottedAddress) {
        // Digits and dots in the shape of an address, whatever their values: what was typed
        // stays as typed ("192.168.1.256" is not cut to "192.168.1.25"), and the check before a
        // write refuses a text that is no address.
        AcceptTyping(box, QStringLiteral("([0-9]{0,3}\\.){0,3}[0-9]{0,3}"));
        FitWidthToShape(box, QStringLiteral("000.000.000.000"));
        MarkInvalidAddresses(box, ShownName(param));
    } else if (param.kind == ValueKind::Phone) {
        // A phone box takes digits only, up to PhoneDigits.
        AcceptDigits(box, PhoneDigits);
    }
    // Any other text keeps the width its row gives it.
}

// The box is constrained when the form is made, before any fill.
std::unique_ptr<ValueForm> BoxForm(QLineEdit* box, int slot, std::optional<ValueRange> range) {
    ConstrainTyping(box, slot, range);
    return std::make_unique<Box>(box);
}

std::unique_ptr<ValueForm> MobileNumberForm(QLineEdit* box, int slot) {
    ConstrainTyping(box, slot);
    return std::make_unique<MobileNumberBox>(box);
}

// No typing limits, for boxes that only show or take text as it is.
std::unique_ptr<ValueForm> ShownTextForm(QLineEdit* box) {
    return std::make_unique<Box>(box);
}

std::unique_ptr<ValueForm> ValuePartForm(QLineEdit* box, ValuePart part) {
    return std::make_unique<PartBox>(box, part);
}

std::unique_ptr<ValueForm> ShownWordForm(QLineEdit* box, QList<ShownWord> words) {
    return std::make_unique<WordBox>(box, std::move(words));
}

QList<ShownWord> PassiveModeWords() {
    // Maps store texts to shown words: OnText shows the passive word and OffText the active one.
    return {{OnText, PageTexts::SerialChannel::PassiveMode},
            {OffText, PageTexts::SerialChannel::ActiveMode}};
}

QList<ShownWord> ServerTypeWords() {
    // The own server's word is its store text itself.
    return {{ServerTypeText(ServerType::OwnServer), ServerTypeText(ServerType::OwnServer)},
            {ServerTypeText(ServerType::PublicServer1), PageTexts::GprsChannel::PublicServer1},
            {ServerTypeText(ServerType::PublicServer2), PageTexts::GprsChannel::PublicServer2}};
}

std::unique_ptr<ValueForm> ListForm(QComboBox* list, const CodeTable* writeCodes) {
    return std::make_unique<List>(list, writeCodes);
}

std::unique_ptr<ValueForm> SwitchForm(QAbstractButton* box) {
    return std::make_unique<Switch>(box);
}

std::unique_ptr<ValueForm> OptionPairForm(QRadioButton* off, QRadioButton* on) {
    return std::make_unique<OptionPair>(off, on);
}

std::unique_ptr<ValueForm> SerialSettingForm(QComboBox* baud, QComboBox* format) {
    return std::make_unique<SerialSetting>(baud, format);
}

std::unique_ptr<ValueForm> ServerTypeForm(QRadioButton* own, QRadioButton* public1,
                                          QRadioButton* public2) {
    return std::make_unique<ServerOptions>(own, public1, public2);
}

std::unique_ptr<ValueForm> GroupNumberForm(QLineEdit* box, UserPrompts& prompts) {
    // Allows as many digits as MaxGroupNumber has, in a box sized to match.
    AcceptDigits(box, int(QString::number(MaxGroupNumber).size()));
    return std::make_unique<GroupNumberBox>(box, prompts);
}

std::unique_ptr<ValueForm> IdentificationContentForm(QLineEdit* box) {
    // Hex digits in either case, up to eight, in a box as wide as eight F's.
    AcceptTyping(box, QStringLiteral("[0-9A-Fa-f]{0,%1}").arg(MaxContentDigits));
    FitWidthToShape(box, QString(MaxContentDigits, u'F'));
    return std::make_unique<ContentBox>(box);
}

} // namespace mv47
