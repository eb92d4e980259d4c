#include <QApplication>

#include <cstdio>

#include "media/Geluid.h"
#include "media/MediaPlayer.h"
#include "shell/Opdrachtregel.h"
#include "shell/Verloop.h"
#include "toolkit/Paths.h"
#include "toolkit/Stijl.h"

int main(int argc, char** argv)
{
    // Read before QApplication, which needs a display.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const Opdracht opdracht = leesOpdrachtregel(args, Paden::contentRoot());
    if (opdracht.soort != Opdracht::Spelen) {
        std::fputs(opdracht.tekst.toLocal8Bit().constData(), opdracht.soort == Opdracht::Fout ? stderr : stdout);
        return opdracht.status;
    }
    if (!opdracht.inhoud.isEmpty())
        Paden::setContentRoot(opdracht.inhoud);

    // Every argument was ours; Qt sees only the program name.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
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
