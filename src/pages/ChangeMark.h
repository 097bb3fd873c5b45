#pragma once

#include <QColor>

class QWidget;

namespace mv47 {

// A control the user changed and that is not yet taken into the store shows its text in pure
// red (colour value 255), underlined, and with a small marker ("•") by its caption, so the
// mark does not rest on colour alone. Neither moves anything on the page: an underline keeps the
// control's size, and the marker's room is kept from the start (ReserveMarkerRoom). Set all
// takes exactly the marked controls, so every page and Set all use these helpers and nothing
// else to set, clear and test the mark.
inline const QColor ChangedTextColor = QColor(255, 0, 0);

void MarkChanged(QWidget* control);
void ClearMark(QWidget* control); // back to the normal window-text colour, no marker
bool IsMarked(const QWidget* control);

// Keeps room for the marker where it shows: at the end of the caption whose buddy the control
// is (just before the control), or of a check box's or option button's own caption. A control whose
// room was not kept is marked by colour and underline only.
void ReserveMarkerRoom(QWidget* control);
// Whether the control's marker shows.
bool ShowsMarker(const QWidget* control);

} // namespace mv47
