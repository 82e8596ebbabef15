// tavrik-screenshot: saves the whole screen of the current display as a
// picture; the run script uses it to show the tool on a machine without one.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavrik-screenshot <picture file>\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "Could not save the screen to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
