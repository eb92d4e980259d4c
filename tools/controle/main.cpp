// kwekelo-controle [--overzicht BESTAND.html] [MAP]: checks a content folder
// the way the program does and lists every problem as file:line: what is
// wrong; with --overzicht it also writes a page of all questions.
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include "audio/AudioLibraries.h"
#include "audio/FluidPlayer.h"
#include "controle/InhoudControle.h"
#include "controle/Overzicht.h"
#include "inhoud/Paden.h"
#include "inhoud/Stemmen.h"
#include "toolkit/CommandLine.h"

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // The name, not the path it was started by, for the help and the messages.
    char naam[] = "kwekelo-controle";
    char* appArgv[] = {naam, nullptr};
    int appArgc = 1;
    QCoreApplication app(appArgc, appArgv);
    installDutchQtTranslations();
    QTextStream uit(stdout);
    QTextStream fout(stderr);

    CommandLine opdrachtregel(
        QStringLiteral("kwekelo-controle"),
        QStringLiteral("Controleert de vragenbestanden, de uitleg, de plaatjes, de geluiden, de muziek en de\n"
                       "stemmen van de woorden in MAP (standaard de map die Kwekelo zelf leest: %1).\n"
                       "Eigen stemmen in %2 gaan voor en worden ook gecontroleerd;\n"
                       "een woord zonder stem staat er als \"let op\" bij.\n"
                       "Afsluitstatus: 0 alles in orde, 1 problemen gevonden, 2 de map kan niet gecontroleerd worden.")
            .arg(QDir::toNativeSeparators(Paden::inhoudsMap()), QDir::toNativeSeparators(Stemmen::gebruikersMap())));
    const QCommandLineOption overzichtOptie(
        QStringLiteral("overzicht"),
        QStringLiteral("schrijf ook een pagina met alle vragen zoals het kind ze "
                       "ziet, het goede antwoord gemarkeerd en de problemen in rood"),
        QStringLiteral("BESTAND.html"));
    opdrachtregel.parser().addOption(overzichtOptie);
    opdrachtregel.parser().addPositionalArgument(
        QStringLiteral("MAP"), QStringLiteral("de map met Beeld, Data en Geluid"), QStringLiteral("[MAP]"));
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
    const QStringList overzichten = opdrachtregel.parser().values(overzichtOptie);
    if (mappen.size() > 1) {
        fout << opdrachtregel.errorText(QStringLiteral("geef hoogstens één map"));
        return InhoudControle::Onleesbaar;
    }
    if (overzichten.size() > 1 || (overzichten.size() == 1 && overzichten.constFirst().isEmpty())) {
        fout << opdrachtregel.errorText(QStringLiteral("--overzicht heeft één bestandsnaam nodig"));
        return InhoudControle::Onleesbaar;
    }
    const QString map = mappen.value(0);
    const QString overzicht = overzichten.value(0);

    if (!map.isEmpty())
        Paden::zetInhoudsMap(QDir(map).absolutePath());

    const InhoudControle::Verslag verslag = InhoudControle::controleer();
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
    for (const QString& regel : InhoudControle::bibliotheekMelding(sdlLibrary() != nullptr, fluidLibrary() != nullptr))
        uit << regel << '\n';
    uit << verslag.samenvatting() << '\n';
    if (!overzicht.isEmpty()) {
        QString reden;
        uit.flush();
        if (!Overzicht::schrijf(overzicht, verslag, &reden)) {
            fout << "kwekelo-controle: " << reden << '\n';
            return InhoudControle::Onleesbaar;
        }
    }
    return verslag.status();
}
