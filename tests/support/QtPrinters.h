#pragma once

#include <QString>
#include <ostream>

// Readable failure output for the Qt values the tests compare. QString lives in the global
// namespace, so its printer must too for the test framework to find it.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
