#include "support/TestSettings.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// No QApplication and no platform plug-in: what a command-line program has.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new mv47::test::TestSettingsFolder);
    return RUN_ALL_TESTS();
}
