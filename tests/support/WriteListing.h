#pragma once

#include "core/SharedState.h"
#include "protocol/CommandFrame.h"

#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

namespace mv47::test {

// The spaced hex of a frame's value bytes, from position 12 on ("03 E8").
inline QString ValueBytesOf(const QByteArray& frame) {
    return QString::fromLatin1(frame.mid(ValueStart).toHex(' ').toUpper());
}

// One entry of the write list, with the value bytes its frame carries.
struct ListedItem {
    QString id;
    QString value;
    QString valueBytes; // spaced hex of the bytes from position 12 on
    int frameSize = 0;

    friend bool operator==(const ListedItem&, const ListedItem&) = default;
};

// The write list the state holds (WriteIds and WriteValues up to ItemCount).
inline std::vector<ListedItem> WriteList(const SharedState& state) {
    std::vector<ListedItem> items;
    for (int i = 0; i < state.ItemCount; ++i) {
        const QByteArray bytes = MakeWriteCommand(state.WriteIds[i], state.WriteValues[i]).Bytes();
        items.push_back(
            {state.WriteIds[i], state.WriteValues[i], ValueBytesOf(bytes), int(bytes.size())});
    }
    return items;
}

// The query list the state holds (QueryIds up to ItemCount).
inline QStringList QueryList(const SharedState& state) {
    QStringList ids;
    for (int i = 0; i < state.ItemCount; ++i)
        ids << state.QueryIds[i];
    return ids;
}

inline void PrintTo(const ListedItem& item, std::ostream* os) {
    *os << item.id.toStdString() << " = \"" << item.value.toStdString() << "\" ["
        << item.valueBytes.toStdString() << "] " << item.frameSize << " bytes";
}

} // namespace mv47::test
