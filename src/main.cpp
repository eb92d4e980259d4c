#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include "media/Geluid.h"
#include "media/MediaPlayer.h"
#include "resources/BuiltinPictures.h"
#include "shell/Verloop.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kwekelo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kwekelo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("be.velorix.kwekelo"));
    // One look on every desktop: the buttons show their face colours.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QApplication::setWindowIcon(Ingebouwd::programIconSet());
    // The program ends only through its farewell screen.
    QApplication::setQuitOnLastWindowClosed(false);

    Verloop verloop(standaardDialogen(), standaardPlatform(), standaardToeval(), standaardMediaPlayer(),
                    standaardGeluidSpeler());
    verloop.start();
    return QApplication::exec();
}
