/*
 * Turns the group number box into stored hex digits. For an out-of-range number, it first resets
 * the box to "0" and warns the user, then returns the zero digits.
 */
#include "pages/GroupNumberBox.h"

#include "pages/GroupNumber.h"
#include "pages/PageTexts.h"

#include <QLineEdit>

namespace mv47 {

QString TakeGroupNumberBox(QLineEdit& box, UserPrompts& prompts) {
    const GroupNumberConversion conversion = GroupNumberFromBox(box.text());
    if (conversion.outOfRange) {
        box.setText(QStringLiteral("0"));
        prompts.Warning(PageTexts::GprsChannel::GroupNumberOutOfRange);
    }
    return conversion.hexDigits;
}

} // namespace mv47
