#pragma once

#include "MainRig.h"
#include "main/WizardFlow.h"
#include "main/WizardIntroPage.h"
#include "main/WizardModePage.h"
#include "main/WizardServerPage.h"
#include "protocol/CommandFrame.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <ostream>
#include <vector>

namespace mv47::test {

// The setup wizard on the tool's services (virtual clock, scripted prompts, a port wired to a
// simulated module, closed until OpenPort). The hooks only record.
struct WizardRig : ServicesRig {
    std::vector<QWidget*> shownWindows;
    int saves = 0;
    int waitBoxHides = 0;
    WizardFlow wizard{services,
                      {[this](QWidget* window) { shownWindows.push_back(window); },
                       [this] { ++saves; }, [this] { ++waitBoxHides; }}};

    QWidget* LastShown() const { return shownWindows.empty() ? nullptr : shownWindows.back(); }

    // A command the tool sent, with the time it went out.
    struct Sent {
        qint64 at = 0;
        QString id; // "000F02"
    };
    // Runs the clock `ms` forward in 1 ms steps and logs every command written meanwhile.
    std::vector<Sent> Run(qint64 ms) {
        std::vector<Sent> log;
        for (qint64 step = 0; step < ms; ++step) {
            const qsizetype before = port.Written().size();
            clock.Advance(1);
            for (qsizetype i = before; i < port.Written().size(); ++i)
                log.push_back({clock.Now(),
                               QString::fromLatin1(port.Written()[i].mid(8, 3).toHex().toUpper())});
        }
        return log;
    }
};

// One entry of the write list, with the value bytes of its frame.
struct ListedItem {
    QString id;
    QString value;
    QString valueBytes; // spaced hex of the bytes from position 12 on
    int frameSize = 0;

    friend bool operator==(const ListedItem&, const ListedItem&) = default;
};

inline std::vector<ListedItem> WriteList(const SharedState& state) {
    std::vector<ListedItem> items;
    for (int i = 0; i < state.ItemCount; ++i) {
        const QByteArray bytes = MakeWriteCommand(state.WriteIds[i], state.WriteValues[i]).Bytes();
        items.push_back({state.WriteIds[i], state.WriteValues[i],
                         QString::fromLatin1(bytes.mid(ValueStart).toHex(' ').toUpper()),
                         int(bytes.size())});
    }
    return items;
}

inline void PrintTo(const ListedItem& item, std::ostream* os) {
    *os << item.id.toStdString() << " = \"" << item.value.toStdString() << "\" ["
        << item.valueBytes.toStdString() << "] " << item.frameSize << " bytes";
}

template <class Control = QWidget> Control* Find(const QWidget* window, const char* name) {
    return window->findChild<Control*>(QLatin1String(name));
}
inline QLineEdit* Edit(const QWidget* window, const char* name) {
    return Find<QLineEdit>(window, name);
}
inline QComboBox* List(const QWidget* window, const char* name) {
    return Find<QComboBox>(window, name);
}
inline void Click(const QWidget* window, const char* name) {
    Find<QAbstractButton>(window, name)->click();
}
// Shown within its window (the window itself need not be on screen).
inline bool Shown(const QWidget* window, const char* name) {
    const QWidget* control = Find(window, name);
    return control != nullptr && control->isVisibleTo(window);
}

} // namespace mv47::test
