// kwekelo-controle [--overzicht BESTAND.html] [MAP]: checks a content folder
// the way the program does and lists every problem as file:line: what is
// wrong; with --overzicht it also writes a page of all questions.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include "audio/AudioLibraries.h"
#include "audio/FluidPlayer.h"
#include "controle/InhoudControle.h"
#include "controle/Overzicht.h"
#include "inhoud/Paden.h"
#include "inhoud/Stemmen.h"
#include "klas/Antwoorden.h"
#include "klas/Klas.h"
#include "toolkit/CommandLine.h"

namespace {

// A class folder instead of content: what cannot be read of the class and
// its answers, which the quiz and the lesson maker skip.
int controleerKlas(const QString& map, QTextStream& uit, QTextStream& fout)
{
    // The class is read first because the answers are read with the ids of its children. When no
    // class is found the answers are not tried, and the reason goes to stderr with the status for
    // an unreadable folder.
    const Klas::Lezing klas = Klas::lees(map);
    if (!klas.gevonden) {
        fout << "kwekelo-controle: " << klas.melding << '\n';
        return InhoudControle::Onleesbaar;
    }
    QStringList ids;
    for (const Klas::Kind& k : klas.klas.kinderen)
        ids << k.id;
    const Antwoorden::Lezing antwoorden = Antwoorden::lees(map, ids);
    // Messages about a class that was found are results of the check, so they go to stdout with
    // the closing line.
    if (!klas.melding.isEmpty())
        uit << Klas::bestandsNaam() << ": " << klas.melding << '\n';
    if (!antwoorden.melding().isEmpty())
        uit << "antwoorden: " << antwoorden.melding() << '\n';
    // The skipped counts decide the status, not the messages: a message with nothing skipped still
    // ends as in order.
    const bool inOrde = klas.overgeslagen == 0 && antwoorden.overgeslagen == 0;
    // Only a count of exactly 1 takes the singular; 0 gives "0 kinderen" and "0 antwoorden".
    const qsizetype kinderen = klas.klas.kinderen.size(), gegeven = antwoorden.antwoorden.size();
    uit << "De klas heeft " << kinderen << (kinderen == 1 ? " kind" : " kinderen") << " en " << gegeven
        << (gegeven == 1 ? " antwoord; " : " antwoorden; ")
        << (inOrde ? "alles is in orde." : "wat niet gelezen kon worden, wordt overgeslagen.") << '\n';
    return inOrde ? InhoudControle::InOrde : InhoudControle::Problemen;
}

} // namespace

int main(int argc, char** argv)
{
    // The user's arguments are collected from argv here because the application object below is
    // given nothing but its name.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // The name, not the path it was started by, for the help and the messages.
    char naam[] = "kwekelo-controle";
    // QCoreApplication keeps using argc and argv for as long as it lives, so these must stay
    // locals of main declared before app. The array ends in a null pointer, as argv does.
    char* appArgv[] = {naam, nullptr};
    int appArgc = 1;
    QCoreApplication app(appArgc, appArgv);
    installDutchQtTranslations();
    QTextStream uit(stdout);
    QTextStream fout(stderr);

    // The folders in the help text are filled in now, before MAP is applied further down, so %1
    // shows the standard folder even when a MAP is given.
    CommandLine opdrachtregel(
        QStringLiteral("kwekelo-controle"),
        QStringLiteral("Controleert de vragenbestanden, de uitleg, de plaatjes, de geluiden, de muziek en de\n"
                       "stemmen van de woorden in MAP (standaard de map die Kwekelo zelf leest: %1).\n"
                       "Eigen stemmen in %2 gaan voor en worden ook gecontroleerd;\n"
                       "een woord zonder stem staat er als \"let op\" bij.\n"
                       "Een klasmap (met klas.json) wordt als klas gecontroleerd: de kinderen en hun antwoorden.\n"
                       "Afsluitstatus: 0 alles in orde, 1 problemen gevonden, 2 de map kan niet gecontroleerd worden.")
            .arg(QDir::toNativeSeparators(Paden::inhoudsMap()), QDir::toNativeSeparators(Stemmen::gebruikersMap())));
    // The value name in the last argument is what makes this option take a value; without it the
    // parser would treat it as a plain switch.
    const QCommandLineOption overzichtOptie(
        QStringLiteral("overzicht"),
        QStringLiteral("schrijf ook een pagina met alle vragen zoals het kind ze "
                       "ziet, het goede antwoord gemarkeerd en de problemen in rood"),
        QStringLiteral("BESTAND.html"));
    opdrachtregel.parser().addOption(overzichtOptie);
    opdrachtregel.parser().addPositionalArgument(
        QStringLiteral("MAP"), QStringLiteral("de map met Beeld, Data en Geluid"), QStringLiteral("[MAP]"));
    // Help and version end with 0 without checking anything. A wrong command line shares its
    // status with a folder that cannot be checked.
    switch (opdrachtregel.parse(args)) {
    case CommandLine::Outcome::Help:
        uit << opdrachtregel.helpText();
        return 0;
    case CommandLine::Outcome::Version:
        uit << opdrachtregel.versionText();
        return 0;
    case CommandLine::Outcome::Error:
        fout << opdrachtregel.errorText(opdrachtregel.parserError());
        return InhoudControle::Onleesbaar;
    case CommandLine::Outcome::Run:
        break;
    }
    const QStringList mappen = opdrachtregel.parser().positionalArguments();
    // values() instead of value(), so that a repeated --overzicht is noticed and refused instead
    // of one of them quietly winning.
    const QStringList overzichten = opdrachtregel.parser().values(overzichtOptie);
    if (mappen.size() > 1) {
        fout << opdrachtregel.errorText(QStringLiteral("geef hoogstens één map"));
        return InhoudControle::Onleesbaar;
    }
    // An empty name, as from "--overzicht=", is refused here because further down an empty string
    // means that no page was asked for.
    if (overzichten.size() > 1 || (overzichten.size() == 1 && overzichten.constFirst().isEmpty())) {
        fout << opdrachtregel.errorText(QStringLiteral("--overzicht heeft één bestandsnaam nodig"));
        return InhoudControle::Onleesbaar;
    }
    // value(0) gives an empty string for an empty list, so from here on empty means "not given":
    // the standard folder for map, no page for overzicht.
    const QString map = mappen.value(0);
    const QString overzicht = overzichten.value(0);

    // A folder counts as a class when it holds the class file and no Data folder; with both it is
    // checked as content. The test for empty comes first because QDir of an empty string is the
    // current folder, and a class file there would otherwise be picked up.
    if (!map.isEmpty() && QFileInfo::exists(QDir(map).filePath(Klas::bestandsNaam())) &&
        !QFileInfo(QDir(map).filePath(QStringLiteral("Data"))).isDir())
        return controleerKlas(map, uit, fout);
    // controleer() takes no folder, so MAP has to be set before it is called. The path is made
    // absolute so it no longer hangs on the working folder.
    if (!map.isEmpty())
        Paden::zetInhoudsMap(QDir(map).absolutePath());

    const InhoudControle::Verslag verslag = InhoudControle::controleer();
    // Nothing could be checked, so only the summary is printed, on stderr, and no page is written.
    if (verslag.status() == InhoudControle::Onleesbaar) {
        fout << "kwekelo-controle: " << verslag.samenvatting() << '\n';
        return verslag.status();
    }
    for (const QString& regel : verslag.regels())
        uit << regel << '\n';
    for (const QString& regel : verslag.opmerkingRegels())
        uit << regel << '\n';
    // The machine's lack, not the folder's: it leaves the status alone.
    for (const QString& regel : InhoudControle::soundFontMelding(FluidPlayer::standardSoundFonts()))
        uit << regel << '\n';
    // Only whether each library could be had is passed on. These lines do not touch verslag
    // either, so they leave the exit status as it is.
    for (const QString& regel : InhoudControle::bibliotheekMelding(sdlLibrary() != nullptr, fluidLibrary() != nullptr))
        uit << regel << '\n';
    uit << verslag.samenvatting() << '\n';
    if (!overzicht.isEmpty()) {
        QString reden;
        // Both streams are buffered, so the report is pushed out first; a message about the page
        // then follows it on a terminal.
        uit.flush();
        // A page that cannot be written overrides the result of the check: a folder in order,
        // normally 0, then ends with the unreadable status. A page that is written changes
        // nothing.
        if (!Overzicht::schrijf(overzicht, verslag, &reden)) {
            fout << "kwekelo-controle: " << reden << '\n';
            return InhoudControle::Onleesbaar;
        }
    }
    return verslag.status();
}
