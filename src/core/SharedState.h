#pragma once

#include "core/ParameterModel.h"
#include "core/TaskCode.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace mv47 {

inline constexpr int TableSize = ParamSlotCount; // indices 0..50 of every text table
inline constexpr int RxBufferSize = 1001;        // receive positions 0..1000 for command answers
// User data for the test console is gathered up to the largest frame the module passes on:
// 30001 data bytes behind the longest header (passive 5 bytes, GPRS format 8).
inline constexpr int ConsoleRxBufferSize = 30001 + 5 + 8;
inline constexpr int StartupReadCount = 37;

using TextTable = std::array<QString, TableSize>;

inline const QString OnText = QString::fromUtf8(QT_TRANSLATE_NOOP("CodeTables", "开启"));
inline const QString OffText = QString::fromUtf8(QT_TRANSLATE_NOOP("CodeTables", "关闭"));

// The process-wide tables. One object lives for the whole run and is handed by reference to
// whoever needs it; tests make a fresh one each.
struct SharedState {
    ParameterModel Params; // the module's parameters, one raw value per slot
    TextTable ParamIdList; // entries 1..37: the start-up read, in order
    qint16 LinkTask = TaskCode::AutoDetect;
    std::array<quint8, ConsoleRxBufferSize> RxBuffer{}; // never cleared; frames overwrite from 0
    qint16 RxCount = 0;                                 // bytes gathered since the last parse
    bool RxCut = false;       // bytes past RxCapacity() were dropped from the frame gathered
    QString CurrentFile;      // the parameter file the pages save into ("" = none)
    bool FileEnabled = false; // a file command chose CurrentFile in this run

    // Positions a frame may fill: RxBufferSize, or ConsoleRxBufferSize while the console is the
    // link's task.
    int RxCapacity() const;

    // Stores one received byte (the first after a parse starts a new frame). Once the frame
    // fills RxCapacity() further bytes are dropped and RxCut is set: no byte ever replaces
    // another.
    void GatherByte(quint8 byte);

    // The bytes of the frame gathered since the last parse (positions 0..RxCount-1).
    QByteArray ReceivedFrame() const;
};

} // namespace mv47
