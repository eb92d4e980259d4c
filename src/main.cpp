#include <QApplication>

#include <cstdio>

#include "audio/MediaPlayer.h"
#include "inhoud/Paden.h"
#include "media/Geluid.h"
#include "shell/Opdrachtregel.h"
#include "shell/StartInhoud.h"
#include "shell/Verloop.h"
#include "toolkit/Style.h"

int main(int argc, char** argv)
{
    // Read before QApplication, which needs a display.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const Opdracht opdracht = leesOpdrachtregel(args, Paden::inhoudsMap());
    if (opdracht.soort != Opdracht::Spelen) {
        std::fputs(opdracht.tekst.toLocal8Bit().constData(), opdracht.soort == Opdracht::Fout ? stderr : stdout);
        return opdracht.status;
    }
    // A teacher's content is checked before any window: a child never meets
    // a broken lesson.
    const StartInhoud inhoud = StartInhoud::kies(opdracht.inhoud);
    if (!inhoud.fout.isEmpty()) {
        std::fputs(inhoud.fout.toLocal8Bit().constData(), stderr);
        return 2;
    }
    if (!inhoud.map.isEmpty())
        Paden::zetInhoudsMap(inhoud.map);

    // Every argument was ours; Qt sees only the program name.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("kwekelo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kwekelo"));
    applyStyle();
    // The program ends only through its farewell screen.
    QApplication::setQuitOnLastWindowClosed(false);

    if (!inhoud.melding.isEmpty())
        defaultDialogs().reportProblem(nullptr, inhoud.melding, QStringLiteral("Kwekelo"));
    Verloop verloop(defaultDialogs(), defaultPlatform(), defaultRandom(), defaultMediaPlayer(),
                    standaardGeluidSpeler());
    verloop.start();
    return QApplication::exec();
}
