#pragma once

class QLineEdit;

namespace mv47 {

// Lets a text box look the way it behaves: while it is read-only it takes the window's
// background instead of the white of a box one can type in, and its own look returns when it
// becomes editable again. Follows every later change of the read-only state.
void KeepReadOnlyLook(QLineEdit* box);

} // namespace mv47
