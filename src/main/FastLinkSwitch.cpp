/*
 * The constructor makes the entry checkable, adds the note to the status bar, and sets both the
 * entry and the link from the saved pace. Each later toggle applies the new pace and saves the
 * pace the link then reports.
 */
#include "main/FastLinkSwitch.h"

#include "link/LinkPaceSetting.h"
#include "link/SerialLink.h"
#include "main/MainTexts.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

namespace mv47 {

FastLinkSwitch::FastLinkSwitch(SerialLink& link, QAction& entry, QStatusBar& bar, QObject* parent)
    : QObject(parent), link_(link) {
    entry.setCheckable(true);
    note_ = new QLabel(MainTexts::FastLink, &bar);
    note_->setObjectName(QStringLiteral("FastLinkPanel"));
    bar.addPermanentWidget(note_);

    const bool fast = LoadLinkPace() == LinkPace::Fast;
    entry.setChecked(fast);
    // Applied directly because the toggled handler is connected afterwards, so start-up does not
    // save the pace again.
    Apply(fast);
    connect(&entry, &QAction::toggled, this, [this](bool checked) {
        Apply(checked);
        SaveLinkPace(link_.Pace());
    });
}

void FastLinkSwitch::Apply(bool fast) {
    link_.SetPace(fast ? LinkPace::Fast : LinkPace::Standard);
    note_->setVisible(fast);
}

} // namespace mv47
