#pragma once

#include "core/SharedState.h"
#include "link/SerialLink.h"
#include "link/ToolServices.h"
#include "protocol/CommandFrame.h"
#include "protocol/ResponseParser.h"
#include "support/ScriptedPrompts.h"
#include "support/ServicesRig.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <ostream>
#include <vector>

namespace mv47::test {

// Scripted prompts that also let a test look at the page at the moment a message is shown.
struct WatchedPrompts : ScriptedPrompts {
    std::function<void(const QString&)> onMessage;
    void Message(const QString& text, const QString& title = {}) override {
        if (onMessage)
            onMessage(text);
        ScriptedPrompts::Message(text, title);
    }
};

// What a settings page is handed in the tool: the tables, a virtual clock, scripted prompts and
// a port wired to a simulated module (closed until OpenPort).
struct PageRig : BasicServicesRig<WatchedPrompts> {
    PageRig() { state.LinkTask = TaskCode::Connected; }

    // A command the tool sent, with the time it went out.
    struct Sent {
        qint64 at = 0;
        QString id;     // "000F0C"
        quint8 command; // 1 write, 2 read
    };
    // Runs the clock `ms` forward in 1 ms steps and logs every command written meanwhile.
    std::vector<Sent> Run(qint64 ms) {
        std::vector<Sent> log;
        for (qint64 step = 0; step < ms; ++step) {
            const qsizetype before = port.Written().size();
            clock.Advance(1);
            for (qsizetype i = before; i < port.Written().size(); ++i) {
                const QByteArray& frame = port.Written()[i];
                log.push_back(
                    {clock.Now(), QString::fromLatin1(frame.mid(8, 3).toHex().toUpper()),
                     frame.size() > CommandByte ? quint8(frame[CommandByte]) : quint8(0)});
            }
        }
        return log;
    }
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
