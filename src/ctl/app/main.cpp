/*
 * Runs mv47ctl under Qt, passing the arguments without the program path to RunCtl and exiting with
 * its result.
 */
#include "ctl/CtlProgram.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mv47ctl"));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return mv47::ctl::RunCtl(arguments, stdout, stderr);
}
