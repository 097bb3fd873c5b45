#pragma once

#include "core/TaskCode.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace mv47 {

inline constexpr int TableSize = 51;      // indices 0..50 of every text table
inline constexpr int RxBufferSize = 1001; // receive positions 0..1000
inline constexpr int StartupReadCount = 37;

using TextTable = std::array<QString, TableSize>;

inline const QString OnText = QStringLiteral(u"开启");
inline const QString OffText = QStringLiteral(u"关闭");

// The process-wide tables. One object lives for the whole run and is handed by reference to
// whoever needs it; tests make a fresh one each.
struct SharedState {
    TextTable ParamStore;  // one display text per parameter slot
    TextTable ParamIdList; // entries 1..37: the start-up read, in order
    TextTable QueryIds;    // the running page query, from index 0
    TextTable WriteIds;    // the running write job, from index 0 ...
    TextTable WriteValues; // ... and the value text of each entry
    quint8 ItemCount = 0;  // entries in whichever job list was built last
    qint16 LinkTask = TaskCode::AutoDetect;
    std::array<quint8, RxBufferSize> RxBuffer{}; // never cleared; each frame overwrites from 0
    qint16 RxCount = 0;                          // bytes gathered since the last parse
    bool RepowerPending = false;
    QString CurrentFile;      // the parameter file the pages save into ("" = none)
    bool FileEnabled = false; // a file command chose CurrentFile in this run

    // Stores one received byte. Once the buffer is full every further byte overwrites the last
    // position, so RxCount never passes RxBufferSize.
    void GatherByte(quint8 byte);

    // The bytes of the frame gathered since the last parse (positions 0..RxCount-1).
    QByteArray ReceivedFrame() const;
};

// Fills ParamIdList 1..37 in start-up read order and sets the power-saving slot to "关闭".
void FillParamIdList(SharedState& state);

} // namespace mv47
