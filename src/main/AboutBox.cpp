/*
 * Shows the about box: the application picture with the title beside it, then one label per maker
 * text, each spanning both columns. A ClickFilter watches the box, the picture and every label;
 * any click closes the box. A click on the picture also runs the callback given at construction,
 * after the box has closed.
 */
#include "main/AboutBox.h"

#include "main/AppIcons.h"
#include "main/ClickFilter.h"
#include "main/MainTexts.h"
#include "main/MakerInfo.h"
#include "main/SongFont.h"

#include <QGridLayout>
#include <QLabel>

namespace mv47 {

namespace {
// The picture is drawn at 32 by 32 pixels, with its contents scaled to fit.
constexpr int PictureSize = 32;    // 480 twips
constexpr QSize BoxSize(405, 168); // 6075 x 2520 twips
} // namespace

AboutBox::AboutBox(std::function<void()> onPictureClicked, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      onPictureClicked_(std::move(onPictureClicked)) {
    setObjectName(QStringLiteral("ab"));
    setWindowTitle(MainTexts::About);
    setWindowIcon(ApplicationIcon());

    auto* clicks = new ClickFilter(this);
    connect(clicks, &ClickFilter::Clicked, this, &AboutBox::OnClicked);
    clicks->Watch(this);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(ApplicationIcon().pixmap(PictureSize, PictureSize));
    picture->setFixedSize(PictureSize, PictureSize);
    picture->setScaledContents(true);
    clicks->Watch(picture);
    picture_ = picture;

    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(12);
    layout->addWidget(picture, 0, 0, Qt::AlignLeft | Qt::AlignTop);

    const QString texts[] = {
        MainTexts::WindowCaption(),
        MainTexts::CompanyPrefix.Shown() + MakerInfo::CompanyName,
        MainTexts::AddressPrefix.Shown() + MakerInfo::PostalAddress,
        MainTexts::TelephonePrefix + MakerInfo::Telephones,
        MainTexts::HomePagePrefix + MakerInfo::WebAddress,
    };
    // Labels are named Label1 to Label5 in the order of texts.
    for (int index = 0; index < int(std::size(texts)); ++index) {
        auto* label = new QLabel(texts[index], this);
        label->setObjectName(QStringLiteral("Label%1").arg(index + 1));
        clicks->Watch(label);
        // The title shares row 0 with the picture in column 1. Every other text gets its own row
        // across both columns, so row numbers follow the array index.
        if (index == 0) {
            label->setFont(SongFont(12, true));
            label->setAlignment(Qt::AlignCenter);
            layout->addWidget(label, 0, 1);
        } else {
            layout->addWidget(label, index, 0, 1, 2);
        }
    }
    // The designed size, grown where a language's texts need more room.
    setFixedSize(BoxSize.expandedTo(layout->sizeHint()));
}

void AboutBox::OnClicked(QWidget* widget) {
    std::function<void()> openChangePort;
    // The callback is copied to a local before close(), so the call after it does not read the
    // box's members.
    if (widget == picture_)
        openChangePort = onPictureClicked_;
    close();
    if (openChangePort)
        openChangePort();
}

} // namespace mv47
