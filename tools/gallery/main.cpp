// mv47-gallery: saves a picture of every window of the tool, each built and reached as the tool
// does, while it talks to a module simulator. Meant for the offscreen platform (see
// scripts/screenshot.sh --all, which starts the simulator and sets the locale).
//   mv47-gallery <output folder> [COM number of the simulator, 9 by default] [suffix]
//                [--lang zh|en]
// With a suffix only the main window after the start-up read and the five settings pages are
// taken, each as <name>-<suffix>.png (the screenshot command takes them so on a small and on a
// scaled screen).
#include "WindowGallery.h"
#include "main/ToolProgram.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int DefaultComNumber = 9;

// The file dialogs open in the working folder: one with a few parameter files, the same on
// every run.
bool EnterSampleFolder(const QTemporaryDir& folder) {
    if (!folder.isValid() || !QDir::setCurrent(folder.path()))
        return false;
    for (const QString& name : {QStringLiteral(u"一号站.MV47"), QStringLiteral(u"二号站.MV47")}) {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write("[MV47]\r\n") < 0)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // --lang is the tool's own option (PrepareToolApplication reads it).
    QStringList arguments = QApplication::arguments();
    if (const qsizetype lang = arguments.indexOf(QStringLiteral("--lang")); lang > 0)
        arguments.remove(lang, 2);
    bool comGiven = true;
    const int comNumber =
        arguments.size() > 2 ? arguments.at(2).toInt(&comGiven) : DefaultComNumber;
    if (arguments.size() < 2 || arguments.size() > 4 || !comGiven) {
        std::fprintf(stderr,
                     "usage: mv47-gallery <output folder> [COM number] [suffix] [--lang zh|en]\n");
        return 2;
    }
    const QDir output(QDir(arguments.at(1)).absolutePath());
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "mv47-gallery: cannot create %s\n", qPrintable(output.path()));
        return 1;
    }
    const QTemporaryDir samples;
    if (!EnterSampleFolder(samples)) {
        std::fprintf(stderr, "mv47-gallery: cannot prepare the sample parameter files\n");
        return 1;
    }

    mv47::PrepareToolApplication(app);
    mv47::ToolProgram tool;
    tool.Window().show();
    mv47::gallery::WindowGallery gallery(tool.Window(), output, comNumber);
    const bool taken =
        arguments.size() > 3 ? gallery.TakeMainWindowAndPages(arguments.at(3)) : gallery.TakeAll();
    if (taken)
        return 0;
    for (const QString& failure : gallery.Failures())
        std::fprintf(stderr, "mv47-gallery: no picture: %s\n", qPrintable(failure));
    return 1;
}
