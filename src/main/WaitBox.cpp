#include "main/WaitBox.h"

#include "main/AppIcons.h"
#include "main/MainTexts.h"
#include "main/SongFont.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace mv47 {

namespace {
constexpr QSize BoxSize(289, 162); // 4335 x 2430 twips
} // namespace

WaitBox::WaitBox(const ToolServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      services_(services) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(MainTexts::WaitCaption);
    setWindowIcon(ApplicationIcon());
    setAttribute(Qt::WA_DeleteOnClose); // hiding keeps it; only a stop destroys it
    setFixedSize(BoxSize);

    auto* label = new QLabel(MainTexts::WaitText, this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setFont(SongFont(14.25));
    label->setAlignment(Qt::AlignCenter);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("ProgressCount"));
    count_->setAlignment(Qt::AlignCenter);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    bar_->setTextVisible(false);
    bar_->setAccessibleName(MainTexts::WaitProgressName);
    count_->setBuddy(bar_);
    // 停止 asks as the close box does.
    auto* stop = new QPushButton(MainTexts::StopButton, this);
    stop->setObjectName(QStringLiteral("StopButton"));
    stop->setAutoDefault(false);
    connect(stop, &QPushButton::clicked, this, &QWidget::close);
    auto* progress = new QVBoxLayout;
    progress->addWidget(count_);
    progress->addWidget(bar_);
    auto* progressRow = new QHBoxLayout;
    progressRow->addLayout(progress, 1);
    progressRow->addWidget(stop, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(progressRow);
    SetProgress(0, 0);
    // While an item is on its way the count names it, as the status bar does.
    connect(&services_.session, &LinkSession::ItemInFlight, this,
            [this](const QString&, int number, int count) { ShowCount(number, count); });
}

void WaitBox::SetProgress(int done, int count) {
    ShowCount(done, count);
    bar_->setRange(0, qMax(count, 1));
    bar_->setValue(qBound(0, done, qMax(count, 1)));
}

void WaitBox::ShowCount(int number, int count) {
    // The label keeps its room when empty, so the box does not change its layout.
    count_->setText(count > 0 ? QStringLiteral("%1/%2").arg(number).arg(count)
                              : QStringLiteral(" "));
}

void WaitBox::closeEvent(QCloseEvent* event) {
    if (!services_.prompts.Question(MainTexts::StopQuestion, MainTexts::StopTitle)) {
        event->ignore();
        return;
    }
    if (isHidden()) {
        // The job ended while the question was open: there is nothing left to stop.
        event->ignore();
        return;
    }
    services_.session.Cancel();
    services_.link.QuietTimer().Disarm(); // the frame being gathered is dropped
    event->accept();
}

} // namespace mv47
