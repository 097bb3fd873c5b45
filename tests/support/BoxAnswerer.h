#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace mv47::test {

// Answers the next modal box once it is shown: records its title and parent, then lets `answer`
// press its buttons.
class BoxAnswerer {
public:
    explicit BoxAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        Poll();
    }

    QString title;
    QWidget* parent = nullptr;
    QString text;

private:
    void Poll() {
        QTimer::singleShot(5, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) {
                Poll();
                return;
            }
            title = box->windowTitle();
            parent = box->parentWidget();
            if (auto* message = qobject_cast<QMessageBox*>(box))
                text = message->text();
            answer_(box);
        });
    }

    std::function<void(QWidget*)> answer_;
};

} // namespace mv47::test
