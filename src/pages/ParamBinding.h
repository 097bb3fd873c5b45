#pragma once

#include "core/SharedState.h"
#include "link/WriteList.h"
#include "protocol/ParamTable.h"
#include "protocol/ValueCheck.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace mv47 {

// How a control (or a few that belong together) shows one parameter and gives it back: the value
// form of a binding row. The forms themselves are in ValueForms.h.
class ValueForm {
public:
    virtual ~ValueForm() = default;

    // The controls that carry the change mark.
    virtual QList<QWidget*> Controls() const = 0;
    // Shows the store's text of `slot`; a text the control cannot show leaves it as it was.
    virtual void Fill(const TextTable& store, int slot) = 0;
    // The store text the control stands for, `store` being the store as the rows before this
    // one left it; nullopt when the control holds no choice (the slot then keeps its text).
    virtual std::optional<QString> Take(const TextTable& store) = 0;
    // The value text a page's write hands the encoder for a store text (the decimal code of a
    // flag or list on most pages); the store text itself by default.
    virtual QString ValueText(const QString& storeText) const { return storeText; }
    // Why the control's content cannot be written as it stands, with the parameter's caption
    // name and range; nullopt when it can.
    virtual std::optional<QString> Problem(const QString& storeText, const ParamSpec& param,
                                           const QString& name,
                                           std::optional<ValueRange> range) const;
    // Whether the user changed it since the last fill: any of its controls is marked.
    bool IsMarked() const;
    // Marks each control red whenever it changes, by the user or by code. Forms whose page marks
    // them itself (option groups) do nothing here.
    virtual void TrackChanges();
};

// One parameter of a page: its store slot (the parameter table gives its identifier and kind),
// the form that shows it, the caption it carries on the page, a range narrower than its
// encoding's where one applies, whether the present choices call for writing it, and its place
// in the write list when that differs from the row order (the query order). A window that words
// its refusals itself (the setup wizard) gives the name its messages use in place of the
// caption's, or the whole message a refusal of the row shows.
struct Binding {
    int slot = 0;
    std::unique_ptr<ValueForm> form;
    QString caption;
    std::optional<ValueRange> range = std::nullopt;
    std::function<bool()> written = nullptr; // null: written whenever the parameter is settable
    int writeRank = 0;
    QString messageName = {};
    QString refusal = {};

    const ParamSpec& Param() const;
    // The range the field accepts: its own, else its encoding's.
    std::optional<ValueRange> Range() const;
    // The name messages give the field: its message name, else the caption without its blanks
    // and colon ("心 跳  时 间：" names 心跳时间).
    QString Name() const;
};

using Bindings = std::vector<Binding>;

// Every row's control from the store (hidden ones too).
void FillFromStore(const Bindings& rows, const TextTable& store);

// The identifiers of the rows in row order.
QStringList QueryIdsOf(const Bindings& rows);

// The rows that are settable, in write order.
std::vector<const Binding*> WriteOrder(const Bindings& rows);

// Why the row's control cannot be written as it stands (`text` being what it stands for): the
// row's refusal where it words one, else the words of its form's check; nullopt when it can.
std::optional<QString> ProblemOf(const Binding& row, const QString& text);

// The same for the control's content as it is now, read against `store`; nullopt also when the
// control holds no choice.
std::optional<QString> ProblemOf(const Binding& row, const TextTable& store);

// A value that takes the place of a row's control in a write: its text and whether the store
// keeps it.
struct WrittenValue {
    QString text;
    bool stored = true;
};

// The write list of the rows: each written row's store text (its `preset`, else its control's),
// the value text its form hands the encoder, and its slot when the store keeps it. `problems`
// collects, in order, a message for each control whose content cannot be written.
QList<WriteItem> WriteItemsOf(const Bindings& rows, const TextTable& store,
                              const std::function<std::optional<WrittenValue>(int slot)>& preset,
                              QStringList& problems);

// The write item of `slot`'s parameter with this value text and store text.
WriteItem ItemForSlot(int slot, const QString& value, const QString& display);

} // namespace mv47
