#include "platformui/LocaleFileDetails.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace mv47 {

namespace {
// The columns of QFileSystemModel.
constexpr int SizeColumn = 1;
constexpr int TypeColumn = 2;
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

void FitFileDetailColumns(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (details == nullptr)
        return;
    const QFontMetrics metrics(details->font());
    const int margins = 2 * metrics.horizontalAdvance(QLatin1Char('M'));
    const auto widthOf = [&](const QStringList& texts) {
        int widest = 0;
        for (const QString& text : texts)
            widest = std::max(widest, metrics.horizontalAdvance(text));
        return widest + margins;
    };
    const QLocale locale;
    const QDateTime widestDate(QDate(2000, 12, 28), QTime(23, 58));
    QHeaderView* header = details->header();
    header->resizeSection(SizeColumn, widthOf({locale.formattedDataSize(999'000'000'000),
                                               locale.formattedDataSize(1023)}));
    // The type of a parameter file as the model names it in the chosen language, and in Chinese.
    const QString plainText =
        QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment();
    header->resizeSection(TypeColumn, widthOf({QStringLiteral(u"纯文本文档"),
                                               QStringLiteral(u"MV47 文件"), plainText}));
    header->resizeSection(DateColumn, widthOf({locale.toString(widestDate, QLocale::ShortFormat)}));
    // Room for the places list, names of about twenty characters and the three columns; a new
    // dialog is narrower, and this is set before it is first shown.
    const auto* places = dialog.findChild<QWidget*>(QStringLiteral("sidebar"));
    const int wanted = (places ? places->sizeHint().width() : 0) + 20 * metrics.averageCharWidth() +
                       header->sectionSize(SizeColumn) + header->sectionSize(TypeColumn) +
                       header->sectionSize(DateColumn) + 4 * margins;
    dialog.setMinimumWidth(std::min(wanted, dialog.screen()->availableGeometry().width()));
}

} // namespace mv47
