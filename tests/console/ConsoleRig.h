#pragma once

#include "console/ConsoleTexts.h"
#include "consoleui/TestConsole.h"
#include "core/SharedState.h"
#include "core/StoreSlots.h"
#include "link/SerialLink.h"
#include "link/ToolServices.h"
#include "protocol/CodeTables.h"
#include "protocol/ParamText.h"
#include "protocol/ResponseParser.h"
#include "support/ServicesRig.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <string>

namespace mv47::test {

// The application modes by the texts the module's code table gives them.
inline QString ModeText(quint8 code) {
    return ApplicationModeCodes().TextOf(code).value_or(QString());
}
inline const QString GprsTransparentReturn = ModeText(0);
inline const QString GprsTransparentSmart = ModeText(1);
inline const QString GprsFormatMode = ModeText(2);
inline const QString GprsLargePacketMode = ModeText(3);
inline const QString SmsTransparent = ModeText(4);
inline const QString SmsFormatMode = ModeText(5);
inline const QString CoexistTransparentMode = ModeText(6);
inline const QString CoexistFormatMode = ModeText(7);
inline const QString GprsTransparentSmart2 = ModeText(8);
inline const QString GprsTransparentFixed = ModeText(9);

inline QByteArray Bytes(const char* spacedHex) {
    return QByteArray::fromHex(QByteArray(spacedHex));
}

inline std::string SpacedHexOf(const QByteArray& bytes) {
    return bytes.toHex(' ').toUpper().toStdString();
}

// What the test console is handed in the tool: the tables, a virtual clock, scripted prompts and
// an open port wired to a simulated module (not in data mode unless a test switches it on), and
// the module's settings in the store.
struct ConsoleRig : ServicesRig {
    QPointer<TestConsole> console;

    explicit ConsoleRig(const QString& mode = GprsTransparentReturn, bool passive = false) {
        state.LinkTask = TaskCode::Connected;
        ReadParamText(state.Params, Slot::ApplicationMode, mode);
        ReadParamText(state.Params, Slot::PassiveMode, passive ? OnText : OffText);
        link.OpenPort(PortAddress::Local(1), QStringLiteral("9600,N,8,1"));
        Open();
    }
    ~ConsoleRig() { delete console; }

    // A fresh console, as the main window builds one for each opening.
    TestConsole& Open() {
        delete console;
        console = new TestConsole(services);
        return *console;
    }

    QLineEdit* Edit(const char* name) const {
        return console->findChild<QLineEdit*>(QLatin1String(name));
    }
    QComboBox* List(const char* name) const {
        return console->findChild<QComboBox*>(QLatin1String(name));
    }
    QAbstractButton* Button(const char* name) const {
        return console->findChild<QAbstractButton*>(QLatin1String(name));
    }
    QPlainTextEdit* LogBox() const {
        return console->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    }
    bool Shown(const char* name) const {
        const auto* control = console->findChild<QWidget*>(QLatin1String(name));
        return control != nullptr && control->isVisibleTo(console);
    }
    QStringList Entries(const char* listName) const {
        QStringList entries;
        const QComboBox* list = List(listName);
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        return entries;
    }

    // Sending: the representation ("Option1_0" HEX, "_1" ANSI, "_2" Unicode), the text, a click
    // on "发送数据".
    void Send(const QString& text, int format = 0) {
        Button(("Option1_" + std::to_string(format)).c_str())->click();
        Edit("Text2")->setText(text);
        Button("Command1")->click();
    }
    QString LogText() const { return console->Log().Text(); }

    // Receiving: the frame as the serial link gathers it, then the quiet line's parse.
    void Receive(const QByteArray& frame) {
        state.LinkTask = TaskCode::ConsoleReceive;
        state.RxCount = 0;
        for (char byte : frame)
            state.GatherByte(quint8(byte));
        parser.ParseResponse();
        state.RxCount = 0;
    }
    void ShowReceivedAs(int format) {
        Button(("Option2_" + std::to_string(format)).c_str())->click();
    }
};

} // namespace mv47::test
