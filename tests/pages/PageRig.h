#pragma once

#include "core/SharedState.h"
#include "link/SerialLink.h"
#include "link/ToolServices.h"
#include "protocol/CommandFrame.h"
#include "protocol/ResponseParser.h"
#include "support/ScriptedPrompts.h"
#include "support/ScriptedSerialPort.h"
#include "support/VirtualClock.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <ostream>
#include <vector>

namespace mv47::test {

// The tables, a virtual clock, scripted prompts and a hand-played port: what a settings page is
// handed in the tool, with nothing real behind it.
struct PageRig {
    VirtualClock clock;
    SharedState state;
    ScriptedPrompts prompts;
    ResponseParser parser{state};
    ScriptedSerialPort port{clock};
    SerialLink link{state, port, clock, prompts, parser};
    ToolServices services{state, clock, prompts, parser, link};

    PageRig() { state.LinkTask = TaskCode::Connected; }
    void OpenPort() { link.OpenPort(1, QStringLiteral("9600,N,8,1")); }
};

// One entry of the write list the last "设置" built, with the value bytes its frame carries.
struct SentItem {
    QString id;
    QString value;
    QString valueBytes; // spaced hex of the bytes from position 12 on
    int frameSize = 0;

    friend bool operator==(const SentItem&, const SentItem&) = default;
};

inline std::vector<SentItem> WriteList(const SharedState& state) {
    std::vector<SentItem> items;
    for (int i = 0; i < state.ItemCount; ++i) {
        const CommandFrame frame = MakeWriteCommand(state.WriteIds[i], state.WriteValues[i]);
        const QByteArray bytes = frame.Bytes();
        items.push_back({state.WriteIds[i], state.WriteValues[i],
                         QString::fromLatin1(bytes.mid(ValueStart).toHex(' ').toUpper()),
                         int(bytes.size())});
    }
    return items;
}

inline QStringList QueryList(const SharedState& state) {
    QStringList ids;
    for (int i = 0; i < state.ItemCount; ++i)
        ids << state.QueryIds[i];
    return ids;
}

inline QLineEdit* Edit(const QWidget& page, const char* name) {
    return page.findChild<QLineEdit*>(QLatin1String(name));
}
inline QComboBox* List(const QWidget& page, const char* name) {
    return page.findChild<QComboBox*>(QLatin1String(name));
}
inline QAbstractButton* Button(const QWidget& page, const char* name) {
    return page.findChild<QAbstractButton*>(QLatin1String(name));
}
inline QWidget* Control(const QWidget& page, const char* name) {
    return page.findChild<QWidget*>(QLatin1String(name));
}

// Shown on the page (the page itself need not be on screen).
inline bool Shown(const QWidget& page, const char* name) {
    const QWidget* control = Control(page, name);
    return control != nullptr && control->isVisibleTo(&page);
}

inline void PrintTo(const SentItem& item, std::ostream* os) {
    *os << item.id.toStdString() << " = \"" << item.value.toStdString() << "\" ["
        << item.valueBytes.toStdString() << "] " << item.frameSize << " bytes";
}

} // namespace mv47::test
