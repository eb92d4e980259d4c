// kwekelo-controle [--overzicht BESTAND.html] [MAP]: checks a content folder
// the way the program does and lists every problem as file:line: what is
// wrong; with --overzicht it also writes a page of all questions.
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include "KwekeloConfig.h"
#include "audio/FluidPlayer.h"
#include "controle/InhoudControle.h"
#include "controle/Overzicht.h"
#include "inhoud/Paden.h"

namespace {

const char* const kGebruik = "Gebruik: kwekelo-controle [--overzicht BESTAND.html] [MAP] | --version | --help\n";

// The command line, read in this one place.
struct Opties {
    bool hulp = false;
    bool versie = false;
    QString overzicht; // the page to write; empty: none
    QString map;       // empty: the folder Kwekelo itself reads
    QString fout;      // set when the command line is wrong
};

Opties leesOpties(const QStringList& args)
{
    Opties opties;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            opties.hulp = true;
        } else if (arg == QLatin1String("--version")) {
            opties.versie = true;
        } else if (arg == QLatin1String("--overzicht")) {
            if (i + 1 >= args.size() || !opties.overzicht.isEmpty()) {
                opties.fout = QStringLiteral("--overzicht heeft één bestandsnaam nodig");
                return opties;
            }
            opties.overzicht = args.at(++i);
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            opties.fout = QStringLiteral("onbekende optie %1").arg(arg);
            return opties;
        } else if (opties.map.isEmpty()) {
            opties.map = arg;
        } else {
            opties.fout = QStringLiteral("geef hoogstens één map");
            return opties;
        }
    }
    return opties;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream uit(stdout);
    QTextStream fout(stderr);
    const Opties opties = leesOpties(app.arguments().mid(1));

    if (opties.hulp) {
        uit << kGebruik
            << "Controleert de vragenbestanden, de uitleg, de plaatjes, de geluiden en de muziek\n"
               "in MAP (standaard de map die Kwekelo zelf leest: "
            << QDir::toNativeSeparators(Paden::inhoudsMap())
            << ").\n"
               "  --overzicht BESTAND.html  schrijft ook een pagina met alle vragen zoals het kind\n"
               "                            ze ziet, het goede antwoord gemarkeerd en de problemen in rood.\n"
               "  --version                 toont het versienummer.\n"
               "Afsluitstatus: 0 alles in orde, 1 problemen gevonden, 2 de map kan niet gecontroleerd worden.\n";
        return 0;
    }
    if (opties.versie) {
        uit << "kwekelo-controle " KWEKELO_VERSION "\n";
        return 0;
    }
    if (!opties.fout.isEmpty()) {
        fout << "kwekelo-controle: " << opties.fout << '\n' << kGebruik;
        return InhoudControle::Onleesbaar;
    }
    if (!opties.map.isEmpty())
        Paden::zetInhoudsMap(QDir(opties.map).absolutePath());

    const InhoudControle::Verslag verslag = InhoudControle::controleer();
    if (verslag.status() == InhoudControle::Onleesbaar) {
        fout << "kwekelo-controle: " << verslag.samenvatting() << '\n';
        return verslag.status();
    }
    for (const QString& regel : verslag.regels())
        uit << regel << '\n';
    // The machine's lack, not the folder's: it leaves the status alone.
    for (const QString& regel : InhoudControle::soundFontMelding(FluidPlayer::standardSoundFonts()))
        uit << regel << '\n';
    uit << verslag.samenvatting() << '\n';
    if (!opties.overzicht.isEmpty()) {
        QString reden;
        uit.flush();
        if (!Overzicht::schrijf(opties.overzicht, verslag, &reden)) {
            fout << "kwekelo-controle: " << reden << '\n';
            return InhoudControle::Onleesbaar;
        }
    }
    return verslag.status();
}
