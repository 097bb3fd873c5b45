/*
 * Lays journal runs out in a QTreeWidget and reads selected lines back as text. FillJournalTree
 * makes one top-level item per run and one child per parameter row. Each item holds six strings in
 * the column order that PrepareJournalTree sets, so both must change together.
 */
#include "journalui/JournalTree.h"

#include "journal/RecordedReasons.h"
#include "journalui/JournalWindowTexts.h"
#include "protocol/CodeTables.h"
#include "protocol/ParamTable.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace mv47 {

namespace {

// An empty reason gives the outcome alone. Otherwise the reason is passed through
// RecordedReasons::Shown, so known recorded reasons appear translated.
QString WithReason(const QString& outcome, const QString& reason) {
    return reason.isEmpty()
               ? outcome
               : outcome + JournalWindowTexts::ReasonSeparator + RecordedReasons::Shown(reason);
}

// For identity "A1" and version "3.0" this gives "A1 (3.0)". If either is empty the other is
// returned alone, and both empty give an empty string.
QString ModuleOf(const RunInfo& info) {
    if (info.moduleIdentity.isEmpty())
        return info.moduleVersion;
    if (info.moduleVersion.isEmpty())
        return info.moduleIdentity;
    return QStringLiteral("%1 (%2)").arg(info.moduleIdentity, info.moduleVersion);
}

// Appends the detail and the parameter file with " · " separators, skipping whichever is empty.
QString KindOf(const JournalRun& run, const JournalWording& wording) {
    QString kind = wording.Of(run.info.kind);
    if (!run.info.detail.isEmpty())
        kind += QStringLiteral(" · ") + run.info.detail;
    if (!run.info.parameterFile.isEmpty())
        kind += QStringLiteral(" · ") + run.info.parameterFile;
    return kind;
}

} // namespace

void PrepareJournalTree(QTreeWidget& tree) {
    tree.setHeaderLabels({JournalWindowTexts::TimeColumn, JournalWindowTexts::PortColumn,
                          JournalWindowTexts::ModuleColumn, JournalWindowTexts::ParameterColumn,
                          JournalWindowTexts::ChangeColumn, JournalWindowTexts::OutcomeColumn});
    tree.setUniformRowHeights(true);
    tree.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void FillJournalTree(QTreeWidget& tree, const QList<JournalRun>& runs,
                     const JournalWording& wording) {
    tree.clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(runs.size());
    for (const JournalRun& run : runs) {
        // A run line leaves the change column empty, since before and after values belong to its
        // rows.
        auto* item = new QTreeWidgetItem(
            QStringList{LocalTimeText(run.info.started), run.info.port, ModuleOf(run.info),
                        KindOf(run, wording), QString(),
                        WithReason(wording.Of(run.end.outcome), run.end.reason)});
        // Column 3 carries the run's kind, so its tooltip names the program and the user that
        // recorded the run.
        item->setToolTip(3, run.program + QLatin1Char('/') + run.user);
        for (const JournalRow& row : run.rows) {
            item->addChild(new QTreeWidgetItem(QStringList{
                LocalTimeText(row.time), run.info.port, ModuleOf(run.info),
                row.paramId + QLatin1Char(' ') + ShownRecordedName(row.paramName),
                ShownCodeText(row.before) + QStringLiteral(" → ") + ShownCodeText(row.after),
                WithReason(wording.Of(row.outcome), row.reason)}));
        }
        items << item;
    }
    // All runs are built first and added in one call. expandAll then shows every parameter row
    // under its run.
    tree.addTopLevelItems(items);
    tree.expandAll();
}

QString SelectedJournalLines(const QTreeWidget& tree) {
    QStringList lines;
    // The iterator walks the tree in display order, depth-first, so selected rows follow their
    // run. It needs a non-const tree, hence the const_cast; it only reads.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) {
        const QTreeWidgetItem* item = *it;
        if (!item->isSelected())
            continue;
        QStringList columns;
        for (int column = 0; column < tree.columnCount(); ++column)
            columns << item->text(column);
        lines << columns.join(QLatin1Char('\t'));
    }
    // Each line ends in a newline. No selection gives a null string, which CopySelected takes as
    // nothing to copy.
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace mv47
