#include <QApplication>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "audio/MediaPlayer.h"
#include "inhoud/Klaargezet.h"
#include "inhoud/Paden.h"
#include "media/Geluid.h"
#include "shell/EenSpel.h"
#include "shell/KlasSpel.h"
#include "shell/Opdrachtregel.h"
#include "shell/StartInhoud.h"
#include "shell/Toepassing.h"
#include "shell/Verloop.h"
#include "toolkit/CommandLine.h"
#include "toolkit/DesignFonts.h"

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    const Opdracht opdracht =
        readBeforeDisplay("kwekelo", [&] { return leesOpdrachtregel(args, Paden::inhoudsMap()); });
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

    // Only once a window will come: Qt's font database, which every path
    // from here makes, is what gives the configuration back at the end.
    DesignFonts::ConfigurationAhead fonts;
    // Qt sees its own options (-platform, -style) in the form it reads, and
    // none of ours.
    std::vector<QByteArray> qtArgs;
    for (const QString& arg : std::as_const(opdracht.qtArgumenten))
        qtArgs.push_back(arg.toLocal8Bit());
    std::vector<char*> qtArgv;
    for (QByteArray& arg : qtArgs)
        qtArgv.push_back(arg.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArgs.size());
    QApplication app(qtArgc, qtArgv.data());
    fonts.wait();
    richtToepassingIn(opdracht.stijl);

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

    if (!inhoud.melding.isEmpty())
        defaultDialogs().reportProblem(nullptr, inhoud.melding, QStringLiteral("Kwekelo"));
    Verloop verloop(defaultDialogs(), defaultPlatform(), defaultRandom(), defaultMediaPlayer(),
                    standaardGeluidSpeler());
    QObject::connect(&eenSpel, &EenSpel::naarVoren, &verloop, &Verloop::naarVoren);
    // A class given, else the one put ready, else none.
    const QString klasMap = opdracht.klas.isEmpty() ? Klaargezet::leesKlas() : opdracht.klas;
    std::unique_ptr<KlasSpel> klas;
    if (!klasMap.isEmpty()) {
        QString melding;
        klas = KlasSpel::open(klasMap, &melding);
        if (!melding.isEmpty())
            defaultDialogs().reportProblem(nullptr, melding, QStringLiteral("Kwekelo"));
    }
    verloop.zetKlas(klas.get());
    verloop.start();
    return QApplication::exec();
}
