#include "platformui/LocaleFileDetails.h"

#include <QFileSystemModel>
#include <QLocale>

namespace mv47 {

namespace {
// The columns of QFileSystemModel.
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;
} // namespace

QVariant LocaleFileDetails::data(const QModelIndex& index, int role) const {
    QVariant shown = QIdentityProxyModel::data(index, role);
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr || shown.toString().isEmpty())
        return shown; // folders have no size
    const QModelIndex source = mapToSource(index);
    if (index.column() == SizeColumn)
        return QLocale().formattedDataSize(files->size(source));
    if (index.column() == DateColumn)
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    return shown;
}

} // namespace mv47
