#pragma once

#include <QIdentityProxyModel>

class QFileDialog;

namespace mv47 {

// The file dialogs' size and date columns in the application's locale. Qt's file system model
// writes them in the system's locale, which on a C or English system gives "8 bytes" and
// "13 Dec 2024" in an otherwise Chinese dialog. Every other text of the model is kept.
class LocaleFileDetails : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Widens the dialog's size, type and date columns to their longest usual text in the dialog's
// font and locale, and the dialog to show them beside the names, instead of Qt's defaults, which
// cut "纯文本文档" and a date short.
void FitFileDetailColumns(QFileDialog& dialog);

} // namespace mv47
