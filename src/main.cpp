#include <QApplication>

#include "media/Geluid.h"
#include "media/MediaPlayer.h"
#include "toolkit/Stijl.h"
#include "shell/Verloop.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kwekelo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kwekelo"));
    zetStijl();
    // The program ends only through its farewell screen.
    QApplication::setQuitOnLastWindowClosed(false);

    Verloop verloop(standaardDialogen(), standaardPlatform(), standaardToeval(), standaardMediaPlayer(),
                    standaardGeluidSpeler());
    verloop.start();
    return QApplication::exec();
}
