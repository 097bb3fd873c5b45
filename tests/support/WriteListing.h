#pragma once

#include "link/WriteList.h"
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

// A write job's list, with the bytes each item's frame carries.
inline std::vector<ListedItem> WriteList(const QList<WriteItem>& list) {
    std::vector<ListedItem> items;
    for (const WriteItem& item : list) {
        const QByteArray bytes = MakeWriteCommand(item.id, item.value).Bytes();
        items.push_back({item.id, item.value, ValueBytesOf(bytes), int(bytes.size())});
    }
    return items;
}

inline void PrintTo(const ListedItem& item, std::ostream* os) {
    *os << item.id.toStdString() << " = \"" << item.value.toStdString() << "\" ["
        << item.valueBytes.toStdString() << "] " << item.frameSize << " bytes";
}

} // namespace mv47::test
