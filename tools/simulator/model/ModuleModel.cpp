/*
 * Simulates the module's side of the serial line. Receive sorts each received piece into commands
 * or user data and splits commands at their frame starts. Each command goes through AnswerCommand,
 * which checks the fault switches and then dispatches reads and writes against the value map
 * values_. The identity keys drive the identity dialogue instead of the map, and other writes are
 * checked against the parameter table before they are stored. User data reaches the echo only in
 * data mode, and every answer passes through ShapeReply.
 */
#include "model/ModuleModel.h"

#include <array>

namespace mv47::sim {

namespace {

constexpr std::array<char, 8> CommandStart = {0x4F, 0x3F, 0x2F, 0x1F, 0x5F, 0x6F, 0x00, 0x04};
// A command's header runs through the item byte (bytes 0-10); byte 11 is the command code and
// value bytes follow from byte 12.
constexpr qsizetype HeaderSize = 11;
constexpr qsizetype CommandSize = 12;
constexpr char WriteCommand = 1;
constexpr char ReadCommand = 2;
constexpr char ReadAnswer = 3;
constexpr char WriteAnswer = 4;

QByteArrayView CommandStartView() {
    return QByteArrayView(CommandStart.data(), CommandStart.size());
}

bool StartsWithCommand(QByteArrayView bytes) {
    return bytes.startsWith(CommandStartView());
}

// Commands that arrived together, split at each further frame start.
QList<QByteArrayView> SplitCommands(QByteArrayView bytes) {
    QList<QByteArrayView> frames;
    qsizetype start = 0;
    while (start < bytes.size()) {
        // The search starts a full command length past the current start, so marker bytes inside a
        // command's own first 12 bytes never cut it. Two 12-byte commands in 24 bytes give next =
        // 12, then no match from 24, so the slices are [0,12) and [12,24). Bytes after the last
        // marker stay with the last frame.
        qsizetype next = bytes.indexOf(CommandStartView(), start + CommandSize);
        if (next < 0)
            next = bytes.size();
        frames.append(bytes.sliced(start, next - start));
        start = next;
    }
    return frames;
}

// High byte first: 0x1234 gives {0x12, 0x34}, the order the value map and the protocol hold words
// in.
QByteArray WordBytes(quint16 value) {
    QByteArray bytes(2, '\0');
    bytes[0] = char(value >> 8);
    bytes[1] = char(value & 0xFF);
    return bytes;
}

// The answer repeats the command's 11 header bytes, then the answer code, then any value bytes; an
// empty value gives a 12-byte answer.
QByteArray Answer(QByteArrayView header, char code, QByteArrayView value = {}) {
    QByteArray answer = header.toByteArray();
    answer.append(code);
    answer.append(value.data(), value.size());
    return answer;
}

} // namespace

ModuleModel::ModuleModel() {
    FactoryReset();
    // FactoryReset counts itself, so the count goes back to zero and only counts resets asked for
    // later.
    factoryResets_ = 0;
}

void ModuleModel::FactoryReset() {
    // The map is cleared before refilling, so values set with SetValue or written by commands are
    // dropped. Faults, data mode and answeredCommands_ are not touched, so a silentAfter count
    // keeps running across a reset.
    values_.clear();
    for (const ParameterSpec& spec : ParameterTable())
        values_.insert(spec.key, spec.factoryValue);
    identity_.Reset();
    echo_.Clear();
    ++factoryResets_;
}

Reply ModuleModel::Receive(QByteArrayView bytes) {
    Reply reply;
    // Only pieces that begin with the frame start are commands; a piece that starts with user data
    // and carries a command later is handled whole as user data.
    if (StartsWithCommand(bytes)) {
        for (const QByteArrayView frame : SplitCommands(bytes))
            reply += ShapeReply(faults_, AnswerCommand(frame), frame);
    } else if (dataMode_ && !bytes.isEmpty()) {
        // The data setting is read from the stored parameters on each call, so a command write of
        // the application mode or the passive address takes effect on the next piece of user data.
        // The empty command view means nothing is echoed.
        reply += ShapeReply(faults_, echo_.Receive(bytes, CurrentDataSetting()), {});
    }
    return reply;
}

QByteArray ModuleModel::AnswerCommand(QByteArrayView frame) {
    if (frame.size() < CommandSize)
        return {};
    // Group word from bytes 8-9, high byte first, and item from byte 10, combined as MakeParamKey
    // does; bytes 00 0E 00 give the key of 000E00.
    const quint16 group = quint16((quint8(frame[8]) << 8) | quint8(frame[9]));
    const ParamKey key = MakeParamKey(group, quint8(frame[10]));
    // Silenced identifiers are checked before the counter, so commands dropped this way do not
    // count toward silentAfter.
    if (faults_.silentIds.contains(key))
        return {};
    if (faults_.silentAfter && answeredCommands_ >= *faults_.silentAfter)
        return {}; // as a module that lost its power
    // Counted before the command code is checked, so a full-length frame with an unknown code uses
    // up one of the silentAfter answers although it gets none.
    ++answeredCommands_;
    const QByteArrayView header = frame.first(HeaderSize);
    switch (frame[HeaderSize]) {
    case ReadCommand:
        return AnswerRead(key, header);
    case WriteCommand:
        // Everything after the code byte is handed on; TakeWrittenValue ignores bytes beyond the
        // value.
        return AnswerWrite(key, header, frame.sliced(CommandSize));
    default:
        return {};
    }
}

QByteArray ModuleModel::AnswerRead(ParamKey key, QByteArrayView header) {
    // Reading the identity status drives the dialogue; once it reports an accepted address, that
    // address becomes the stored value of 000D01, so a later read of 000D01 returns it.
    if (key == keys::IdentityStatus) {
        const quint8 status = identity_.Poll();
        if (const auto accepted = identity_.AcceptedAddress())
            values_[keys::IdentityAddress] = WordBytes(*accepted);
        return Answer(header, ReadAnswer, QByteArray(1, char(status)));
    }
    // An identifier not in the map yields an empty value, so the answer is just the header and
    // code 3.
    return Answer(header, ReadAnswer, values_.value(key));
}

QByteArray ModuleModel::AnswerWrite(ParamKey key, QByteArrayView header, QByteArrayView value) {
    // These keys trigger actions instead of holding values, so they are handled before the table
    // lookup and nothing is stored under their own keys.
    switch (key) {
    case keys::FactoryReset:
        FactoryReset();
        return Answer(header, WriteAnswer);
    case keys::IdentityRequest:
        identity_.Apply();
        return Answer(header, WriteAnswer);
    case keys::IdentityStatus: {
        // The answer to a submitted address carries the dialogue's status, as a poll does.
        const quint8 status =
            value.size() >= 2
                ? identity_.Submit(quint16((quint8(value[0]) << 8) | quint8(value[1])))
                : identity_.Status();
        return Answer(header, WriteAnswer, QByteArray(1, char(status)));
    }
    case keys::ForcedIdentity:
        // A forced identity stores its first two bytes without going through the dialogue; a
        // shorter value is acknowledged but changes nothing.
        if (value.size() >= 2)
            values_[keys::IdentityAddress] = value.first(2).toByteArray();
        return Answer(header, WriteAnswer);
    default:
        break;
    }
    const ParameterSpec* spec = FindParameter(key);
    // Unknown, read-only or malformed writes are still acknowledged with code 4; only the stored
    // value stays unchanged.
    if (spec && spec->writable) {
        if (const auto taken = TakeWrittenValue(spec->kind, value))
            values_[key] = *taken;
    }
    return Answer(header, WriteAnswer); // the version caption command (00 00 / 04) lands here too
}

LineSetting ModuleModel::Line() const {
    const QByteArray codes = values_.value(keys::SerialSetting);
    // Codes with no line setting fall back to a default-built LineSetting, 9600 N,8,1.
    return LineFromCodes(quint8(codes.at(0)), quint8(codes.at(1))).value_or(LineSetting{});
}

bool ModuleModel::SetLine(const LineSetting& line) {
    const auto codes = CodesFromLine(line);
    if (!codes)
        return false;
    QByteArray bytes;
    // Stored as format code then baud code, the same two bytes a command write of 000E00 carries.
    bytes.append(char(codes->format)).append(char(codes->baud));
    values_[keys::SerialSetting] = bytes;
    return true;
}

bool ModuleModel::Accepts(int baud, Parity parity, int stopBits) const {
    // The short form fixes the data bits at 8.
    return Accepts(LineSetting{baud, parity, 8, stopBits});
}

bool ModuleModel::Accepts(const LineSetting& line) const {
    return LinesMatch(Line(), line);
}

QByteArray ModuleModel::Value(QStringView id) const {
    const auto key = ParamKeyFromText(id);
    return key ? values_.value(*key) : QByteArray();
}

bool ModuleModel::SetValue(QStringView id, const QByteArray& bytes) {
    const auto key = ParamKeyFromText(id);
    const ParameterSpec* spec = key ? FindParameter(*key) : nullptr;
    if (!spec)
        return false;
    const auto taken = TakeWrittenValue(spec->kind, bytes);
    // A direct set must be exactly one value: extra bytes are refused, and so is a HexBytes value
    // shorter than four bytes, which TakeWrittenValue pads. The writable flag is not checked, so
    // read-only parameters can be set this way.
    if (!taken || taken->size() != bytes.size())
        return false;
    values_[*key] = *taken;
    return true;
}

bool ModuleModel::SetSilent(QStringView id, bool silent) {
    const auto key = ParamKeyFromText(id);
    if (!key)
        return false;
    if (silent)
        faults_.silentIds.insert(*key);
    else
        faults_.silentIds.remove(*key);
    return true;
}

quint16 ModuleModel::WordValue(ParamKey key) const {
    const QByteArray bytes = values_.value(key);
    // Missing or short values read as 0.
    return bytes.size() >= 2 ? quint16((quint8(bytes[0]) << 8) | quint8(bytes[1])) : 0;
}

quint8 ModuleModel::FirstByte(ParamKey key) const {
    const QByteArray bytes = values_.value(key);
    return bytes.isEmpty() ? 0 : quint8(bytes[0]);
}

DataModeSetting ModuleModel::CurrentDataSetting() const {
    // The passive flag counts as on for any non-zero first byte.
    return DataModeSetting{FirstByte(keys::ApplicationMode), FirstByte(keys::PassiveMode) != 0,
                           WordValue(keys::PassiveAddress)};
}

} // namespace mv47::sim
