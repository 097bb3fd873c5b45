#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

#include <vector>

namespace mv47 {

// An INI profile file held as its lines, read and edited the way the platform's profile functions
// do it, in code page 936. Everything the system does not edit (comments, other sections, unknown
// keys, blank lines, the end of every line) is kept byte for byte.
//
// Reading: section and key names match without regard to case, the first of duplicate sections or
// keys counts, lines whose first non-blank character is ";" are comments, blanks around names and
// values are removed, a value enclosed in one pair of quotation marks (" or ') loses them, and at
// most MaxValueBytes bytes of a value are read, never ending inside a double-byte character.
//
// Lines end at LF, CR LF or a lone CR.
//
// Writing: lines are key=value. A new key goes after the last key of its section, a new section at
// the end of the file. New and rewritten lines end like the first line of the file; a file without
// line ends gets CRLF, the convention of the platform the format comes from.
class IniDocument {
public:
    static constexpr qsizetype MaxValueBytes = 250;

    IniDocument() = default;
    static IniDocument Parse(const QByteArray& bytes);
    QByteArray Serialise() const;

    // The value of the key, or nullopt when the section or the key is missing.
    std::optional<QString> Value(const QString& section, const QString& key) const;

    // Every key of the section with its value, read in one pass: names case-folded, the first of
    // duplicate keys kept. Empty when the section is missing.
    QHash<QString, QString> Values(const QString& section) const;

    // Adds or replaces the key, adding the section when missing. False, with nothing changed, when
    // the text cannot be kept on one line (it holds a line break or a NUL).
    bool SetValue(const QString& section, const QString& key, const QString& text);

    // Removes the key's line, if present.
    void RemoveKey(const QString& section, const QString& key);

private:
    struct Line {
        QByteArray text; // without its line end
        QByteArray end;  // "\r\n", "\n", "\r" or "" (last line without a line end)
    };
    struct Entry {
        QByteArray name;
        QByteArray value;
    };

    static std::optional<QByteArray> SectionName(const QByteArray& text);
    static std::optional<Entry> KeyEntry(const QByteArray& text);

    // Index of the section's header line, or -1.
    qsizetype FindSection(const QString& section) const;
    // Index of the key's line within the section starting at `header`, or -1.
    qsizetype FindKey(qsizetype header, const QString& key) const;
    // Index just past the section's last key line (or its header when it has no keys).
    qsizetype InsertionPoint(qsizetype header) const;
    QByteArray LineEnd() const;
    void InsertLine(qsizetype index, const QByteArray& text);

    std::vector<Line> lines_;
};

} // namespace mv47
