#pragma once

#include <QDialog>
#include <functional>

namespace mv47 {

// The about box "关于" (ab): the product title and the maker's texts. A click on the box or on
// any text closes it; a click on the picture closes it and then runs `onPictureClicked` (the
// change-port dialog).
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(std::function<void()> onPictureClicked, QWidget* parent = nullptr);

private:
    void OnClicked(QWidget* widget);

    std::function<void()> onPictureClicked_;
    QWidget* picture_ = nullptr;
};

} // namespace mv47
