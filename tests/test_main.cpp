#include "support/TestSettings.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs with a QApplication, so widget tests and Qt timers work headless.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new mv47::test::TestSettingsFolder);
    return RUN_ALL_TESTS();
}
