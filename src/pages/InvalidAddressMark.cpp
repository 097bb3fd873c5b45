/*
 * Puts a warning action at the trailing end of an address box, hidden at first and named so SignOf
 * can find it again. A textChanged connection shows it only while the text is non-empty and
 * ParseDottedIp rejects it. ShowsInvalidAddress reads that visibility.
 */
#include "pages/InvalidAddressMark.h"

#include "protocol/ValueCheckTexts.h"
#include "protocol/ValueCodec.h"

#include <QAction>
#include <QLineEdit>
#include <QStyle>

namespace mv47 {

namespace {

const char* const SignName = "InvalidAddressSign";

QAction* SignOf(const QLineEdit* box) {
    // Null for a box that MarkInvalidAddresses never marked, which ShowsInvalidAddress then
    // reports as showing no sign.
    return box->findChild<QAction*>(QLatin1String(SignName));
}

} // namespace

void MarkInvalidAddresses(QLineEdit* box, const QString& name) {
    QAction* sign = box->addAction(box->style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                   QLineEdit::TrailingPosition);
    sign->setObjectName(QLatin1String(SignName));
    sign->setToolTip(ValueCheckTexts::NotAnAddress(name));
    sign->setText(ValueCheckTexts::NotAnAddress(name));
    sign->setVisible(false);
    // The sign is the connection's context, so the lambda stops running once the sign is
    // destroyed.
    QObject::connect(box, &QLineEdit::textChanged, sign, [sign](const QString& text) {
        // Empty text hides the sign, so a cleared box carries no warning.
        sign->setVisible(!text.isEmpty() && !ParseDottedIp(text));
    });
}

bool ShowsInvalidAddress(const QLineEdit* box) {
    const QAction* sign = SignOf(box);
    return sign != nullptr && sign->isVisible();
}

} // namespace mv47
