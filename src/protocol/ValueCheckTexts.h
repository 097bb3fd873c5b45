#pragma once

#include "core/UiText.h"

#include <QString>

// The messages that say why a value cannot be written, in the windows and in mv47ctl alike.
namespace mv47::ValueCheckTexts {

// A field whose content cannot be written: nothing is sent. `name` is the field's caption
// without blanks and colon.
inline QString OutOfRange(const QString& name, quint32 minimum, quint32 maximum) {
    return QCoreApplication::translate("ValueCheckTexts", "%1应在%2到%3之间！")
        .arg(name)
        .arg(minimum)
        .arg(maximum);
}
inline QString NotAnAddress(const QString& name) {
    return QCoreApplication::translate("ValueCheckTexts", "%1应为形如192.168.1.1的IP地址！")
        .arg(name);
}
inline QString NotAPhoneNumber(const QString& name) {
    return QCoreApplication::translate("ValueCheckTexts", "%1应为11位数字！").arg(name);
}
inline QString NotHexDigits(const QString& name) {
    return QCoreApplication::translate("ValueCheckTexts", "%1应为十六进制数字！").arg(name);
}
inline QString OddHexDigits(const QString& name) {
    return QCoreApplication::translate("ValueCheckTexts",
                                       "%1应为偶数个十六进制数字（每两位一个字节）！")
        .arg(name);
}
inline QString TextTooLong(const QString& name, int maximum) {
    return QCoreApplication::translate("ValueCheckTexts", "%1最多%2个字符！")
        .arg(name)
        .arg(maximum);
}
inline QString TextNotSingleByte(const QString& name) {
    return QCoreApplication::translate(
               "ValueCheckTexts", "%1只能包含英文字母、数字和符号，模块无法保存中文等其他字符！")
        .arg(name);
}
inline QString NothingChosen(const QString& name) {
    return QCoreApplication::translate("ValueCheckTexts", "请选择%1！").arg(name);
}
inline QString NotWritable(const QString& name) {
    return QCoreApplication::translate("ValueCheckTexts", "%1的值无法写入模块！").arg(name);
}

} // namespace mv47::ValueCheckTexts
