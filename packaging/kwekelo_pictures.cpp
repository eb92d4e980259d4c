// Writes the program icon set and the contact sheet of the built-in pictures.
// Usage: kwekelo-pictures <output dir>

#include "resources/PictureExport.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kwekelo-pictures <output dir>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!Ingebouwd::writeIconSet(dir + QStringLiteral("/icons"))) {
        std::fprintf(stderr, "kwekelo-pictures: cannot write the icons under %s/icons\n", argv[1]);
        return 1;
    }
    if (!Ingebouwd::writeContactSheet(dir + QStringLiteral("/contact-sheet-builtin.png"))) {
        std::fprintf(stderr, "kwekelo-pictures: cannot write %s/contact-sheet-builtin.png\n", argv[1]);
        return 1;
    }
    return 0;
}
