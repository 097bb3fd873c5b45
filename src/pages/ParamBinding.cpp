/*
 * Drives a page's parameter rows: filling controls from the text store, listing query identifiers,
 * and building the write list. WriteItemsOf walks the settable rows in write order over a copy of
 * the store. Each row takes its preset or its control's text, collects any check problem, and
 * writes stored texts back into the copy so that later rows see them. ProblemOf layers a row's own
 * refusal over its form's check.
 */
#include "pages/ParamBinding.h"

#include "pages/ChangeMark.h"
#include "pages/PageTexts.h"

#include <QWidget>
#include <algorithm>

namespace mv47 {

std::optional<QString> ValueForm::Problem(const QString& storeText, const ParamSpec& param,
                                          const QString& name,
                                          std::optional<ValueRange> range) const {
    // By default the check runs on the store text with the row's name and range. Forms can
    // override it.
    return ValueProblem(param, storeText, name, range);
}

bool ValueForm::IsMarked() const {
    const QList<QWidget*> controls = Controls();
    return std::any_of(controls.begin(), controls.end(),
                       [](const QWidget* control) { return mv47::IsMarked(control); });
}

// Does nothing by default; forms that mark their own controls override it.
void ValueForm::TrackChanges() {}

const ParamSpec& Binding::Param() const {
    // Every row names a slot of the parameter table; the pages' tests build each page.
    return *FindParamBySlot(slot);
}

std::optional<ValueRange> Binding::Range() const {
    // The row's own range wins. Without one, the parameter's encoding range applies, and that may
    // itself be nullopt.
    return range ? range : EncodingRange(Param());
}

QString Binding::Name() const {
    if (!messageName.isEmpty())
        return messageName;
    // Strips ASCII blanks and the full-width colon, so "地址  长度：" gives "地址长度".
    QString name = caption;
    name.remove(QLatin1Char(' '));
    name.remove(QChar(u'：'));
    return name;
}

void FillFromStore(const Bindings& rows, const TextTable& store) {
    for (const Binding& row : rows)
        row.form->Fill(store, row.slot);
}

QStringList QueryIdsOf(const Bindings& rows) {
    QStringList ids;
    for (const Binding& row : rows)
        ids << row.Param().id.toString();
    return ids;
}

std::vector<const Binding*> WriteOrder(const Bindings& rows) {
    std::vector<const Binding*> order;
    for (const Binding& row : rows) {
        // Non-settable rows never reach the write list, whatever their writeRank.
        if (row.Param().settable)
            order.push_back(&row);
    }
    // A stable sort keeps row order among equal ranks, so with every rank at 0 the write order is
    // the query order.
    std::stable_sort(order.begin(), order.end(), [](const Binding* a, const Binding* b) {
        return a->writeRank < b->writeRank;
    });
    return order;
}

QList<WriteItem> WriteItemsOf(const Bindings& rows, const TextTable& store,
                              const std::function<std::optional<WrittenValue>(int slot)>& preset,
                              QStringList& problems) {
    // Rows read the store as the rows before them left it (the SMS content is cut to the length
    // taken just before it), so the items are taken into a copy first.
    TextTable taken = store;
    QList<WriteItem> items;
    for (const Binding* row : WriteOrder(rows)) {
        // A null `written` means always written. A predicate that returns false skips the row.
        if (row->written && !row->written())
            continue;
        // A preset replaces the control and is not checked, so it never adds a problem.
        std::optional<WrittenValue> value = preset ? preset(row->slot) : std::nullopt;
        if (!value) {
            const std::optional<QString> text = row->form->Take(taken);
            // A control with no choice adds no item and leaves the slot's text in the copy
            // untouched.
            if (!text)
                continue;
            // The problem is only recorded; the item is still appended, so the caller decides
            // whether to send the list.
            if (const std::optional<QString> problem = ProblemOf(*row, *text))
                problems << *problem;
            value = WrittenValue{*text, true};
        }
        // Only kept values update the copy. An unstored preset gets NoSlot and an empty store text
        // in its item.
        if (value->stored)
            taken[size_t(row->slot)] = value->text;
        items.append({row->Param().id.toString(), row->form->ValueText(value->text),
                      value->stored ? row->slot : WriteItem::NoSlot,
                      value->stored ? value->text : QString()});
    }
    return items;
}

std::optional<QString> ProblemOf(const Binding& row, const QString& text) {
    const std::optional<QString> problem =
        row.form->Problem(text, row.Param(), row.Name(), row.Range());
    // The refusal replaces the form's words only when the form found a problem. An empty refusal
    // keeps those words.
    if (problem && !row.refusal.isEmpty())
        return row.refusal;
    return problem;
}

std::optional<QString> ProblemOf(const Binding& row, const TextTable& store) {
    const std::optional<QString> text = row.form->Take(store);
    // A control with no choice counts as having no problem.
    return text ? ProblemOf(row, *text) : std::nullopt;
}

WriteItem ItemForSlot(int slot, const QString& value, const QString& display) {
    // Dereferences the parameter lookup for the slot, like Binding::Param.
    return {FindParamBySlot(slot)->id.toString(), value, slot, display};
}

} // namespace mv47
