/*
 * Parses an INI file into a list of lines, each keeping its text and its own line end, so
 * Serialise returns the exact input bytes until an edit. Every lookup rescans the lines. A header
 * is any line whose first non-blank character is "[", and a key line belongs to the nearest header
 * above it. Names and values stay as code page 936 bytes and are decoded through the Gbk helpers
 * only when compared or returned. Edits replace or insert whole lines and leave every other line
 * untouched.
 */
#include "files/IniDocument.h"

#include "core/Gbk.h"

namespace mv47 {

namespace {

const QByteArray Crlf = QByteArrayLiteral("\r\n");
const QByteArray Lf = QByteArrayLiteral("\n");

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Only spaces and tabs count as blanks; other whitespace stays part of a name or value.
QByteArray TrimBlanks(const QByteArray& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// Strips exactly one matching pair: 'ab' gives ab, while "a' and a lone quote stay as they are.
QByteArray Unquote(const QByteArray& value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

// The text of a stored value: without one pair of enclosing quotes, at most MaxValueBytes bytes.
QString ValueText(const QByteArray& stored) {
    return FromGbk(GbkPrefix(Unquote(stored), IniDocument::MaxValueBytes));
}

bool SameName(const QByteArray& stored, const QString& wanted) {
    return FromGbk(stored).compare(wanted, Qt::CaseInsensitive) == 0;
}

bool FitsOnOneLine(const QString& text) {
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) &&
           !text.contains(QChar(0));
}

// A value reads back as written unless reading would change it: blanks around it would be
// removed and a pair of enclosing quotes taken off. Such a value is written in double quotes.
QByteArray KeyLine(const QString& key, const QString& text) {
    const QByteArray value = ToGbk(text);
    // Example: the text "x" (with its quotes) is written as key=""x"", which reads back as "x"
    // once one pair is removed. The text " a" is written as key=" a".
    const bool changedByReading =
        !value.isEmpty() &&
        (IsBlank(value.front()) || IsBlank(value.back()) || Unquote(value).size() != value.size());
    return ToGbk(key) + '=' + (changedByReading ? '"' + value + '"' : value);
}

} // namespace

// Example: a CR LF b CR c gives the lines (a, CR LF), (b, CR) and (c, none). Input ending in a
// line break adds no empty last line, and empty input gives no lines at all.
IniDocument IniDocument::Parse(const QByteArray& bytes) {
    IniDocument document;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    while (start < size) {
        // A line ends at LF, CR LF or a lone CR.
        qsizetype end = start;
        while (end < size && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const QByteArray text = bytes.sliced(start, end - start);
        if (end == size) {
            document.lines_.push_back({text, {}});
            break;
        }
        // A CR that is the last byte is treated as a lone CR.
        const bool crlf = bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n';
        document.lines_.push_back({text, crlf ? Crlf : bytes.sliced(end, 1)});
        start = end + (crlf ? 2 : 1);
    }
    return document;
}

QByteArray IniDocument::Serialise() const {
    QByteArray bytes;
    for (const Line& line : lines_)
        bytes += line.text + line.end;
    return bytes;
}

std::optional<QByteArray> IniDocument::SectionName(const QByteArray& text) {
    const QByteArray trimmed = TrimBlanks(text);
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    // A header without "]" still counts, so "[ Sec" gives Sec; any text after "]" is ignored.
    const QByteArray name = close < 0 ? trimmed.sliced(1) : trimmed.sliced(1, close - 1);
    return TrimBlanks(name);
}

std::optional<IniDocument::Entry> IniDocument::KeyEntry(const QByteArray& text) {
    const QByteArray trimmed = TrimBlanks(text);
    if (trimmed.startsWith(';'))
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf('=');
    // Rejects lines without "=" and lines that start with it, which would have an empty name.
    if (equals <= 0)
        return std::nullopt;
    return Entry{TrimBlanks(trimmed.first(equals)), TrimBlanks(trimmed.sliced(equals + 1))};
}

qsizetype IniDocument::FindSection(const QString& section) const {
    for (qsizetype i = 0; i < qsizetype(lines_.size()); ++i) {
        const auto name = SectionName(lines_[i].text);
        if (name && SameName(*name, section))
            return i;
    }
    return -1;
}

qsizetype IniDocument::FindKey(qsizetype header, const QString& key) const {
    // A header line stops the scan before it could be mistaken for a key, so a key is found only
    // in its own section.
    for (qsizetype i = header + 1; i < qsizetype(lines_.size()); ++i) {
        if (SectionName(lines_[i].text))
            break;
        const auto entry = KeyEntry(lines_[i].text);
        if (entry && SameName(entry->name, key))
            return i;
    }
    return -1;
}

qsizetype IniDocument::InsertionPoint(qsizetype header) const {
    qsizetype point = header + 1;
    // Example: header at 0, keys at 1 and 2, a blank line at 3: the point is 3, so trailing blank
    // and comment lines stay after the new key.
    for (qsizetype i = header + 1; i < qsizetype(lines_.size()); ++i) {
        if (SectionName(lines_[i].text))
            break;
        if (KeyEntry(lines_[i].text))
            point = i + 1;
    }
    return point;
}

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const {
    const qsizetype header = FindSection(section);
    if (header < 0)
        return std::nullopt;
    const qsizetype index = FindKey(header, key);
    if (index < 0)
        return std::nullopt;
    return ValueText(KeyEntry(lines_[index].text)->value);
}

QHash<QString, QString> IniDocument::Values(const QString& section) const {
    QHash<QString, QString> values;
    const qsizetype header = FindSection(section);
    if (header < 0)
        return values;
    for (qsizetype i = header + 1; i < qsizetype(lines_.size()); ++i) {
        if (SectionName(lines_[i].text))
            break;
        const auto entry = KeyEntry(lines_[i].text);
        if (!entry)
            continue;
        // The first of duplicate keys counts.
        const QString name = FromGbk(entry->name).toCaseFolded();
        if (!values.contains(name))
            values.insert(name, ValueText(entry->value));
    }
    return values;
}

QByteArray IniDocument::LineEnd() const {
    for (const Line& line : lines_)
        if (!line.end.isEmpty())
            return line.end;
    // A document with no line ends at all falls back to CRLF.
    return Crlf;
}

void IniDocument::InsertLine(qsizetype index, const QByteArray& text) {
    const QByteArray end = LineEnd();
    // The line before the new one needs a line end of its own if it was the file's last.
    if (index > 0 && lines_[index - 1].end.isEmpty())
        lines_[index - 1].end = end;
    lines_.insert(lines_.begin() + index, Line{text, end});
}

bool IniDocument::SetValue(const QString& section, const QString& key, const QString& text) {
    if (!FitsOnOneLine(text))
        return false;
    qsizetype header = FindSection(section);
    // A new section goes at the end of the file. FindKey then finds nothing, and InsertionPoint
    // puts the key directly under the new header.
    if (header < 0) {
        header = qsizetype(lines_.size());
        InsertLine(header, '[' + ToGbk(section) + ']');
    }
    const qsizetype index = FindKey(header, key);
    // A value read from bytes that are no code page 936 text cannot be written back as it was
    // read; unchanged, its line keeps its bytes.
    if (index >= 0 && FromGbk(ToGbk(text)) != text && Value(section, key) == text)
        return true;
    if (index >= 0)
        lines_[index].text = KeyLine(key, text);
    else
        InsertLine(InsertionPoint(header), KeyLine(key, text));
    return true;
}

void IniDocument::RemoveKey(const QString& section, const QString& key) {
    const qsizetype header = FindSection(section);
    if (header < 0)
        return;
    const qsizetype index = FindKey(header, key);
    // Only the first matching line is removed, with its line end. A duplicate further down then
    // becomes the value that is read.
    if (index >= 0)
        lines_.erase(lines_.begin() + index);
}

} // namespace mv47
