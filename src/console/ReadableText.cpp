/*
 * Renders received bytes as one line of readable text for the log, decoding by the chosen format.
 * Each decoder walks the bytes and passes every code point to AppendReadable. AppendReadable
 * replaces surrogates and non-printable code points with UnreadableMark, and writes code points
 * above U+FFFF as a surrogate pair. Hex data is read the same way as Ansi.
 */
#include "console/ReadableText.h"

#include "console/Utf8Text.h"
#include "core/Gbk.h"

#include <QtEndian>

namespace mv47 {

namespace {

void AppendReadable(QString& text, char32_t code) {
    // A surrogate value can arrive from a UCS-2 pair; appending it alone would leave a broken half
    // pair in the text.
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (surrogate || !QChar::isPrint(code)) {
        text += UnreadableMark;
        return;
    }
    // Only UTF-8 input can yield code points above U+FFFF.
    if (QChar::requiresSurrogates(code)) {
        text += QChar(QChar::highSurrogate(code));
        text += QChar(QChar::lowSurrogate(code));
    } else {
        text += QChar(char16_t(code));
    }
}

// A pair needs a trail byte, so the last byte of the data is never a pair.
bool IsGbPair(QByteArrayView bytes, qsizetype at) {
    if (at + 1 >= bytes.size())
        return false;
    const auto lead = quint8(bytes[at]);
    const auto trail = quint8(bytes[at + 1]);
    return lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}

QString ReadableAnsi(QByteArrayView bytes) {
    QString text;
    qsizetype at = 0;
    while (at < bytes.size()) {
        // A pair in range that the converter does not map to one real character falls through to
        // the single-byte path. For example, D6 D0 gives one character, 41 gives 'A', and 80 gives
        // a dot.
        if (IsGbPair(bytes, at)) {
            const QString decoded = FromGbk(bytes.sliced(at, 2));
            if (decoded.size() == 1 && decoded[0] != QChar::ReplacementCharacter) {
                AppendReadable(text, decoded[0].unicode());
                at += 2;
                continue;
            }
        }
        const auto byte = quint8(bytes[at]);
        if (byte < 0x80)
            AppendReadable(text, byte);
        else
            text += UnreadableMark;
        ++at;
    }
    return text;
}

QString ReadableUcs2(QByteArrayView bytes) {
    QString text;
    qsizetype at = 0;
    for (; at + 1 < bytes.size(); at += 2)
        AppendReadable(text, qFromBigEndian<quint16>(bytes.data() + at));
    if (at < bytes.size())
        text += UnreadableMark;
    return text;
}

QString ReadableUtf8(QByteArrayView bytes) {
    QString text;
    qsizetype at = 0;
    while (at < bytes.size()) {
        // On a malformed sequence the scan moves on by one byte, so each byte of it gives its own
        // dot.
        if (const auto sequence = UTF8::DecodeUtf8Sequence(bytes.sliced(at))) {
            AppendReadable(text, sequence->code);
            at += sequence->length;
        } else {
            text += UnreadableMark;
            ++at;
        }
    }
    return text;
}

} // namespace

QString ReadableText(QByteArrayView bytes, TextFormat format) {
    switch (format) {
    case TextFormat::Hex:
    case TextFormat::Ansi:
        return ReadableAnsi(bytes);
    case TextFormat::Unicode:
        return ReadableUcs2(bytes);
    case TextFormat::Utf8:
        return ReadableUtf8(bytes);
    }
    // Reached only for a value outside the four listed formats.
    return {};
}

} // namespace mv47
