#pragma once

#include "journal/JournalRecords.h"
#include "journal/JournalTexts.h"

#include <QList>
#include <QString>

class QTreeWidget;

namespace mv47 {

// Gives the tree the journal's columns, each as wide as its contents.
void PrepareJournalTree(QTreeWidget& tree);

// The journal as a tree: one line per run (when, where, which module, what was done, how it
// ended) and below it one line per parameter (before → after and whether the module confirmed).
void FillJournalTree(QTreeWidget& tree, const QList<JournalRun>& runs,
                     const JournalWording& wording);

// The selected lines as text for the clipboard: one line each, columns separated by tabs, in the
// order the tree shows them.
QString SelectedJournalLines(const QTreeWidget& tree);

} // namespace mv47
