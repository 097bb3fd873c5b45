#pragma once

#include "link/ItemJob.h"
#include "link/ReadBack.h"
#include "link/ToolServices.h"
#include "pages/ParamBinding.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>
#include <optional>

namespace mv47 {

namespace test {
struct MainProbe;
} // namespace test

class SettingsPage;

// Where Set all finds the pages and the file command (the main window's).
struct SetAllSources {
    // The settings page of that name (Form8 ... Form12); a page not opened yet is built hidden,
    // with its initial selections. Null: that page's rows keep the store's texts.
    std::function<SettingsPage*(const QString& formName)> page;
    // SaveParamFile of the file commands (it does nothing while no file was chosen).
    std::function<bool()> saveParamFile;
};

// "全部设置": takes every red control of the five settings pages into the store, saves the
// store to the current file, clears the red marks of all pages, and, with the port open, writes
// all 33 settable parameters of the parameter table, in its order, under link task 20 with the
// wait box shown. Each parameter's control is the page binding row of its slot.
//
// Nothing is taken when a red control's content cannot be written (one message names the
// fields), and nothing is sent when a parameter the list would send was never read or does not
// encode (one message names them by caption): the module is never written a value nobody
// entered. Timer6 (10 ms) sends the item AutoWrite and arms Timer7; an answer steps AutoWrite and
// arms Timer6; Timer7 (500 ms without an answer) sends the item again, and at its fourth expiry
// the write gives up: the wait box is hidden and "设置失败！" shown. When every item is answered
// the wait box is hidden and nothing is said. With the port closed one message says that the
// values went only into the parameter file (or only into this computer, with no file).
//
// At the link's fast pace every written value is then read back (ReadBack) before the write
// ends: a value the module holds otherwise is named in "核对失败：..." and a read-back that goes
// unanswered says "核对失败！" with the parameter.
//
// Signals: WriteBegan then Progress(0, count) when the write starts (the wait box shows),
// Progress(written, count) per answered item, WriteEnded when every item was answered (and, at
// the fast pace, read back), when the write or its read-back gives up (before its message) or
// when it ends at a value too long for a frame (the wait box hides), and AllWritten(count) after
// WriteEnded when every item was answered and, at the fast pace, read back as written (the
// status bar says how many).
class SetAll : public QObject {
    Q_OBJECT
public:
    static constexpr ItemJobTiming Timing = JobTiming::SetAllWrite; // Timer6, Timer7

    SetAll(const ToolServices& services, SetAllSources sources = {}, QObject* parent = nullptr);

    SetAllSources& Sources() { return sources_; }

    // The menu entry sSetAll: stops any running job, builds the list (store, file, colours) and,
    // with the port open, starts the write and shows the wait box.
    void Run();

Q_SIGNALS:
    void WriteBegan();
    void Progress(int written, int count);
    void WriteEnded();
    void AllWritten(int count);

private:
    friend struct test::MainProbe;
    // The binding row of every settable slot that a page shows.
    std::map<int, const Binding*> RowsBySlot() const;
    // The store with every red control taken, in table order; nullopt when one cannot be
    // written (told).
    std::optional<TextTable> TakeRedControls(const std::map<int, const Binding*>& rows);
    // The captions of the parameters whose store text cannot be written.
    QStringList Unwritable(const TextTable& store, const std::map<int, const Binding*>& rows) const;
    // Puts `store` in the store, hands the write job the settable parameters in table order, saves
    // the file and clears the red marks of Form8 ... Form12. True when the store went into the
    // parameter file.
    bool TakeList(const TextTable& store);
    SettingsPage* Page(const QString& formName) const;
    bool SendItem(int index);
    void GiveUp();
    // Every item was answered: the write ends, or at the fast pace its values are read back.
    void OnWritten();
    // Every item was answered (and read back): the wait box hides, the count is told.
    void EndWritten();
    void Tell(const QString& message);

    ToolServices services_;
    SetAllSources sources_;
    ItemJob job_; // Timer6 sends, Timer7 watches; AutoWrite, AutoCount
    ReadBack readBack_;
};

} // namespace mv47
