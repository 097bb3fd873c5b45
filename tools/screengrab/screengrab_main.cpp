// mv47-screengrab: saves the X screen, or a rectangle of it, as a PNG picture, so the screenshot
// command can take a window with its window manager's frame on a machine without image tools.
//   mv47-screengrab <output.png> [<x> <y> <width> <height>]
// Run on the xcb platform (the display in DISPLAY); the rectangle is in screen pixels.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <array>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    std::array<int, 4> rectangle{0, 0, -1, -1}; // -1: to the screen's edge
    bool numbers = arguments.size() == 2 || arguments.size() == 6;
    for (qsizetype i = 2; numbers && i < arguments.size(); ++i)
        rectangle.at(size_t(i - 2)) = arguments.at(i).toInt(&numbers);
    if (!numbers) {
        std::fprintf(stderr, "usage: mv47-screengrab <output.png> [<x> <y> <width> <height>]\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        std::fprintf(stderr, "mv47-screengrab: no screen\n");
        return 1;
    }
    // Window 0 is the root window: everything on the screen, frames included.
    const QImage picture =
        screen->grabWindow(0, rectangle[0], rectangle[1], rectangle[2], rectangle[3]).toImage();
    if (picture.isNull() || !picture.save(arguments.at(1), "PNG")) {
        std::fprintf(stderr, "mv47-screengrab: cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
