/*
 * Tests the about box and the wait box that the main window builds, using a MainRig with QTest
 * mouse and key clicks. The about box must show fixed texts and keep a fixed size with every label
 * fully inside. It closes on any click, and only its picture also requests the change-port dialog
 * once the box is gone. The wait box covers a running RecordingJob. Its close box, Escape key and
 * stop button all ask the stop question. Only an OK answer cancels the job, clears LinkTask,
 * disarms the quiet timer and deletes the box, so the next job builds a new one.
 */
#include "MainRig.h"
#include "main/AboutBox.h"
#include "main/MakerInfo.h"
#include "main/WaitBox.h"
#include "support/RecordingJob.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace mv47;
using namespace mv47::test;
using namespace Qt::Literals::StringLiterals;

TEST(AboutBox, ShowsTheTitleAndTheMakersTexts) {
    MainRig rig;
    // Triggering the sAbout action opens the box as a child of the window, named ab.
    rig.Trigger(u"sAbout"_s);
    auto* box = rig.window.findChild<AboutBox*>(u"ab"_s);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isModal());
    EXPECT_EQ(box->windowTitle(), u"关于"_s);
    const auto text = [box](const char* name) {
        return box->findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(text("Label1"), u"QM52T0200 MV47设置及测试软件"_s);
    EXPECT_EQ(box->findChild<QLabel*>(u"Label1"_s)->font().bold(), true);
    EXPECT_EQ(box->findChild<QLabel*>(u"Label1"_s)->font().pointSize(), 12);
    // Each maker line is a fixed caption followed by its MakerInfo text.
    EXPECT_EQ(text("Label2"), u"公司名称： "_s + MakerInfo::CompanyName);
    EXPECT_EQ(text("Label3"), u"联系地址： "_s + MakerInfo::PostalAddress);
    EXPECT_EQ(text("Label4"), u"联系电话： "_s + MakerInfo::Telephones);
    EXPECT_EQ(text("Label5"), u"公司主页： "_s + MakerInfo::WebAddress);
    EXPECT_FALSE(box->findChild<QLabel*>(u"Image1"_s)->pixmap().isNull());
}

// The about box and the wait box keep their designed sizes, and every text fits inside.
TEST(Boxes, KeepTheirDesignedSizesWithEveryTextInside) {
    MainRig rig;
    // Both boxes are shown at once through the window; the wait box is hidden again at the end.
    QDialog* about = rig.window.ShowAbout();
    QDialog* wait = rig.window.ShowWaitBox();
    const struct {
        QDialog* box;
        QSize designed;
    } cases[] = {{about, {405, 168}}, {wait, {289, 162}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        EXPECT_EQ(c.box->size(), c.designed);
        EXPECT_EQ(c.box->minimumSize(), c.box->maximumSize()); // the user cannot resize it
        for (const QLabel* label : c.box->findChildren<QLabel*>()) {
            const QRect shown(label->mapTo(c.box, QPoint()), label->size());
            EXPECT_TRUE(c.box->rect().contains(shown)) << label->objectName().toStdString();
            // A label narrower or shorter than its size hint would clip its text.
            EXPECT_GE(label->width(), label->sizeHint().width())
                << label->objectName().toStdString();
            EXPECT_GE(label->height(), label->sizeHint().height())
                << label->objectName().toStdString();
        }
    }
    rig.window.HideWaitBox();
}

// A click on the background or any text closes the box; only the picture also opens the
// change-port dialog, after the box has gone.
TEST(AboutBox, ClicksCloseAndThePictureOpensTheChangePortDialog) {
    const struct {
        const char* target; // "" for the box's background
        int changePortOpenings;
    } cases[] = {{"", 0},       {"Label1", 0}, {"Label2", 0}, {"Label3", 0},
                 {"Label4", 0}, {"Label5", 0}, {"Image1", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        // A fresh rig per case, because every click destroys the box.
        MainRig rig;
        int openings = 0;
        bool boxGoneFirst = false;
        QPointer<AboutBox> box = rig.window.ShowAbout();
        QObject::connect(&rig.window, &MainWindow::ChangePortRequested, [&] {
            ++openings;
            // Notes, at the moment of the request, whether the box was already deleted or hidden.
            boxGoneFirst = !box || !box->isVisible();
        });
        QWidget* target = *c.target ? box->findChild<QWidget*>(QString::fromLatin1(c.target))
                                    : static_cast<QWidget*>(box);
        // An empty target clicks the box at (2, 2). QTest's default position is the widget's
        // centre, which on the box could land on a label.
        QTest::mouseClick(target, Qt::LeftButton, {}, *c.target ? QPoint() : QPoint(2, 2));
        // Deletion is deferred, so the QPointer only turns null after pending deletes run.
        RunDeferredDeletes();
        EXPECT_FALSE(box); // destroyed on close
        EXPECT_EQ(openings, c.changePortOpenings);
        if (openings) {
            EXPECT_TRUE(boxGoneFirst);
        }
    }
}

// A job runs under the wait box.
struct WaitBoxRig : MainRig {
    // Opens the port, starts a job under TaskCode::Connected and arms the link's quiet timer, so a
    // stop can be seen to clear the task and disarm the timer. stops aliases the job's cancel
    // counter.
    RecordingJob job{session, TaskCode::Connected};
    int& stops = job.cancels;
    WaitBoxRig() {
        EXPECT_TRUE(OpenPort());
        job.Start();
        link.QuietTimer().Arm();
    }
};

TEST(WaitBox, ShowsTheNoticeOverTheWindowAndHidesBetweenJobs) {
    WaitBoxRig rig;
    WaitBox* box = rig.window.ShowWaitBox();
    EXPECT_EQ(box->objectName(), u"Form2"_s);
    EXPECT_EQ(box->windowTitle(), u"提示"_s);
    EXPECT_EQ(box->findChild<QLabel*>(u"Label1"_s)->text(), u"正在准备数据中！\n请稍后……"_s);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    // Hiding keeps the box alive, so the next ShowWaitBox returns the same object.
    rig.window.HideWaitBox();
    RunDeferredDeletes();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(rig.window.ShowWaitBox(), box); // the same box again
    EXPECT_TRUE(rig.prompts.shown.empty());
}

TEST(WaitBox, CancelToTheStopQuestionChangesNothing) {
    WaitBoxRig rig;
    WaitBox* box = rig.window.ShowWaitBox();
    // With the stop question answered No, close() is refused, and the job, task and timer stay as
    // they were.
    rig.prompts.questionAnswers = {false};
    EXPECT_FALSE(box->close());
    ASSERT_EQ(rig.prompts.shown.size(), 1u);
    EXPECT_EQ(rig.prompts.shown[0].text, u"是否退出自动查询"_s);
    EXPECT_EQ(rig.prompts.shown[0].title, u"警告!"_s);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(rig.state.LinkTask, TaskCode::Connected);
    EXPECT_TRUE(rig.link.QuietTimer().IsArmed());
    EXPECT_EQ(rig.stops, 0);
}

TEST(WaitBox, OkStopsTheJobAndDestroysTheBox) {
    WaitBoxRig rig;
    QPointer<WaitBox> box = rig.window.ShowWaitBox();
    rig.prompts.questionAnswers = {true};
    // OK accepts the close: the task becomes NoLink, the quiet timer is disarmed and the job is
    // cancelled once.
    EXPECT_TRUE(box->close());
    EXPECT_EQ(rig.state.LinkTask, TaskCode::NoLink);
    EXPECT_FALSE(rig.link.QuietTimer().IsArmed());
    EXPECT_EQ(rig.stops, 1);
    RunDeferredDeletes();
    EXPECT_FALSE(box);
    EXPECT_EQ(rig.window.CurrentWaitBox(), nullptr);
    WaitBox* next = rig.window.ShowWaitBox(); // the next job builds it again
    EXPECT_NE(next, nullptr);
    EXPECT_TRUE(next->isVisible());
}

TEST(WaitBox, EscapeAsksTheStopQuestionToo) {
    WaitBoxRig rig;
    WaitBox* box = rig.window.ShowWaitBox();
    rig.prompts.questionAnswers = {false};
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(rig.prompts.Questions(), QStringList(u"是否退出自动查询"_s));
    EXPECT_TRUE(box->isVisible());
}

// 停止 sits right of the count and the bar and asks what the close box asks.
TEST(WaitBox, StopButtonBesideTheBarAsksBeforeStopping) {
    WaitBoxRig rig;
    QPointer<WaitBox> box = rig.window.ShowWaitBox();
    box->SetProgress(3, 37);
    // Flushes pending layout requests so the button, bar and count have their final geometry
    // before being compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto* stop = box->findChild<QPushButton*>(u"StopButton"_s);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->text(), u"停止"_s);
    const QWidget* bar = box->findChild<QWidget*>(u"ProgressBar"_s);
    const QWidget* count = box->findChild<QWidget*>(u"ProgressCount"_s);
    EXPECT_GE(stop->x(), bar->geometry().right());
    EXPECT_GE(stop->x(), count->geometry().right());
    EXPECT_TRUE(box->rect().contains(stop->geometry()));

    // The first click, answered No, changes nothing. The second, answered Yes, stops the job and
    // deletes the box.
    rig.prompts.questionAnswers = {false, true};
    stop->click();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(rig.stops, 0);
    stop->click();
    EXPECT_EQ(rig.prompts.Questions(), QStringList(2, u"是否退出自动查询"_s));
    EXPECT_EQ(rig.stops, 1);
    RunDeferredDeletes();
    EXPECT_FALSE(box);
}
