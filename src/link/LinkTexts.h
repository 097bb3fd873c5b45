#pragma once

#include "core/UiText.h"

#include <QString>

namespace mv47::LinkTexts {

inline constexpr UiText SendFailed = UiText("LinkTexts", "请打开串口，再发送数据！");

// Anything that needs the module while no port is open, in one wording everywhere.
inline constexpr UiText PortClosed =
    UiText("LinkTexts", "串口未打开！请用“文件”菜单的“连接模块…”（Ctrl+L）连接模块。");

// A write without an open port: the values went into the store and, with a current parameter
// file, into that file.
inline constexpr UiText SavedToFileOnly =
    UiText("LinkTexts", "未连接模块，参数只保存到参数文件中！");
inline constexpr UiText SavedLocallyOnly = UiText("LinkTexts", "未连接模块，参数只保存在本机中！");
inline const UiText& OfflineWriteNotice(bool savedToFile) {
    return savedToFile ? SavedToFileOnly : SavedLocallyOnly;
}

// A write item whose command would not fit in one frame.
inline QString ValueTooLong(const QString& paramId) {
    return QCoreApplication::translate("LinkTexts", "参数%1的值过长，无法发送！").arg(paramId);
}

// The item a list job is sending, for the status bar: "正在查询：000E00（2/3）".
inline QString QueryingItem(const QString& name, int number, int count) {
    return QCoreApplication::translate("LinkTexts", "正在查询：%1（%2/%3）")
        .arg(name)
        .arg(number)
        .arg(count);
}
inline QString WritingItem(const QString& name, int number, int count) {
    return QCoreApplication::translate("LinkTexts", "正在设置：%1（%2/%3）")
        .arg(name)
        .arg(number)
        .arg(count);
}

// Between the items of a list in a message: "心跳时间 60、间隔时间 30".
inline constexpr UiText ListSeparator = UiText("LinkTexts", "、");

// A write's failure text followed by what the module confirmed before it (ConfirmedWrites).
inline QString WithConfirmed(const QString& failureText, const QString& confirmed) {
    return confirmed.isEmpty()
               ? failureText
               : failureText + QCoreApplication::translate("LinkTexts", "\n已写入：") + confirmed;
}

// A job's failure text followed by the parameter that did not answer and, for a write, what the
// module had confirmed before it.
inline QString FailedAt(const QString& failureText, const QString& name,
                        const QString& confirmed = {}) {
    return WithConfirmed(
        failureText + QCoreApplication::translate("LinkTexts", "\n未应答：") + name, confirmed);
}

// A written value that the module, read back, holds otherwise.
inline QString ReadBackMismatch(const QString& name, const QString& held, const QString& written) {
    return UiText("LinkTexts", "核对失败：%1 模块为“%2”，写入的是“%3”").arg(name, held, written);
}
// The read-back of a written value went unanswered.
inline const UiText ReadBackFailed = UiText("LinkTexts", "核对失败！");

} // namespace mv47::LinkTexts
