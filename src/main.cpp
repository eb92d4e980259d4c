#include <QApplication>

#include <cstdio>

#include "audio/MediaPlayer.h"
#include "inhoud/Paden.h"
#include "media/Geluid.h"
#include "shell/EenSpel.h"
#include "shell/Opdrachtregel.h"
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
    if (!opdracht.inhoud.isEmpty())
        Paden::zetInhoudsMap(opdracht.inhoud);

    // Every argument was ours; Qt sees only the program name.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("kwekelo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kwekelo"));
    applyStyle();

    // A second start (a double click too many) hands over to the running game.
    EenSpel eenSpel;
    switch (eenSpel.begin(Paden::inhoudsMap())) {
    case EenSpel::Uitkomst::Overgedragen:
        return 0;
    case EenSpel::Uitkomst::AndereInhoud:
        std::fprintf(stderr, "%s\n", EenSpel::alBezigTekst().toLocal8Bit().constData());
        defaultDialogs().reportProblem(nullptr, EenSpel::alBezigTekst(), QStringLiteral("Kwekelo"));
        return 2;
    case EenSpel::Uitkomst::Eerste:
        break;
    }

    // The program ends only through its farewell screen.
    QApplication::setQuitOnLastWindowClosed(false);

    Verloop verloop(defaultDialogs(), defaultPlatform(), defaultRandom(), defaultMediaPlayer(),
                    standaardGeluidSpeler());
    QObject::connect(&eenSpel, &EenSpel::naarVoren, &verloop, &Verloop::naarVoren);
    verloop.start();
    return QApplication::exec();
}
