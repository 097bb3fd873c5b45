#pragma once

#include <QIdentityProxyModel>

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

} // namespace mv47
