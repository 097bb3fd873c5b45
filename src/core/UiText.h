#pragma once

#include <QCoreApplication>
#include <QString>
#include <utility>

namespace mv47 {

// A text the user reads, kept as its Chinese source and put into the chosen language where it
// is used. lupdate collects every UiText("Context", "source") (see scripts/translations.sh), so a
// text is declared by calling the constructor with two literals. Without a catalogue (Chinese)
// the text is its source, byte for byte.
class UiText {
public:
    constexpr UiText(const char* context, const char* source)
        : context_(context), source_(source) {}

    QString Shown() const { return QCoreApplication::translate(context_, source_); }
    operator QString() const { return Shown(); }
    // The Chinese text whatever the language: for texts that are data as well as captions.
    QString Source() const { return QString::fromUtf8(source_); }

    template <typename... Args> QString arg(Args&&... args) const {
        return Shown().arg(std::forward<Args>(args)...);
    }

    const char* Context() const { return context_; }

private:
    const char* context_;
    const char* source_;
};

inline QString operator+(const UiText& text, const QString& more) {
    return text.Shown() + more;
}
inline QString operator+(const QString& text, const UiText& more) {
    return text + more.Shown();
}

} // namespace mv47
