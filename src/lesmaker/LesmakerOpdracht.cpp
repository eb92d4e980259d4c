#include "lesmaker/LesmakerOpdracht.h"

#include <QDir>
#include <QFileInfo>

#include "KwekeloConfig.h"
#include "controle/InhoudControle.h"
#include "inhoud/Paden.h"
#include "lesmaker/Computerstem.h"
#include "lesmaker/LesDelen.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/UitMap.h"
#include "toolkit/CommandLine.h"

namespace {

const char* const kUitleg = "Zonder opties opent de lesmaker een venster om een eigen les te maken,\n"
                            "met LESMAP de les in die map, met BESTAND.kwekeles de gedeelde les.\n"
                            "Zonder venster:\n"
                            "  kwekelo-lesmaker --maak LESMAP PLAATJESMAP [--naam NAAM]\n"
                            "  kwekelo-lesmaker --exporteer LESMAP BESTAND\n"
                            "  kwekelo-lesmaker --importeer BESTAND [LESSENMAP]\n"
                            "Afsluitstatus van --maak: 0 de les is gemaakt en in orde, 1 gemaakt maar\n"
                            "met problemen, 2 er kon geen les gemaakt worden. Van --exporteer en\n"
                            "--importeer: 0 gelukt, 2 niet gelukt.";

QString absoluut(const QString& pad)
{
    return QDir::cleanPath(QDir().absoluteFilePath(pad));
}

// A computer voice for every word that has none, as the window makes them;
// a word it cannot say is named with the reason.
void maakStemmen(const QString& map, const Les& les, QTextStream& fout)
{
    QStringList woorden;
    for (const Les::Woord& w : les.woorden)
        woorden << w.woord;
    if (Computerstem::programma().isEmpty()) {
        fout << "kwekelo-lesmaker: espeak-ng ontbreekt: de woorden hebben geen computerstem.\n";
        return;
    }
    for (const QString& woord : Computerstem::nodig(map, woorden)) {
        QString reden;
        if (!Computerstem::maakNu(map, woord, {}, &reden))
            fout << woord << ": geen computerstem: " << reden << '\n';
    }
}

} // namespace

LesmakerOpdracht LesmakerOpdracht::lees(const QStringList& args)
{
    CommandLine regel(QStringLiteral("kwekelo-lesmaker"), QString::fromUtf8(kUitleg));
    const QCommandLineOption maak(QStringLiteral("maak"),
                                  QStringLiteral("maak zonder venster een les in LESMAP van elk plaatje in "
                                                 "PLAATJESMAP; het woord is de bestandsnaam (rode_kool.jpg wordt "
                                                 "\"rode kool\")"));
    const QCommandLineOption naam(QStringLiteral("naam"),
                                  QStringLiteral("de naam van de les bij --maak (anders die van LESMAP)"),
                                  QStringLiteral("NAAM"));
    const QCommandLineOption exporteer(QStringLiteral("exporteer"),
                                       QStringLiteral("schrijf de les in LESMAP als één bestand om te delen "
                                                      "(BESTAND.kwekeles)"));
    const QCommandLineOption importeer(QStringLiteral("importeer"),
                                       QStringLiteral("zet de gedeelde les BESTAND in een nieuwe map in LESSENMAP "
                                                      "(anders de map met lessen)"));
    regel.parser().addOptions({maak, naam, exporteer, importeer});
    regel.parser().addPositionalArgument(QStringLiteral("LESMAP"),
                                         QStringLiteral("de les om te openen: een lesmap of een .kwekeles-bestand"),
                                         QStringLiteral("[LESMAP | BESTAND.kwekeles]"));
    if (const std::optional<LesmakerOpdracht> antwoord = regel.answer<LesmakerOpdracht>(regel.parse(args)))
        return *antwoord;
    const QCommandLineParser& p = regel.parser();
    const QStringList vrij = p.positionalArguments();
    LesmakerOpdracht o;
    if (p.isSet(naam)) {
        o.naam = p.value(naam).trimmed();
        if (o.naam.isEmpty())
            return regel.failed<LesmakerOpdracht>(QStringLiteral("na --naam hoort een naam"));
    }
    if (p.isSet(exporteer) || p.isSet(importeer)) {
        o.soort = p.isSet(exporteer) ? Exporteer : Importeer;
        if (p.isSet(maak) || (p.isSet(exporteer) && p.isSet(importeer)) || (o.soort == Exporteer && vrij.size() != 2) ||
            (o.soort == Importeer && vrij.size() > 2) || vrij.isEmpty() || !o.naam.isEmpty())
            return regel.failed<LesmakerOpdracht>(
                o.soort == Exporteer ? QStringLiteral("--exporteer heeft een lesmap en een bestand nodig")
                                     : QStringLiteral("--importeer heeft een bestand nodig, en hoogstens "
                                                      "een map om de les in te zetten"));
        o.bestand = absoluut(vrij.at(o.soort == Exporteer ? 1 : 0));
        if (o.soort == Exporteer)
            o.lesMap = absoluut(vrij.at(0));
        else if (vrij.size() == 2)
            o.lesMap = absoluut(vrij.at(1));
        return o;
    }
    if (p.isSet(maak)) {
        if (vrij.size() != 2)
            return regel.failed<LesmakerOpdracht>(QStringLiteral("--maak heeft een lesmap en een plaatjesmap nodig"));
        o.soort = Maak;
        o.lesMap = absoluut(vrij.at(0));
        o.plaatjesMap = absoluut(vrij.at(1));
        return o;
    }
    if (!o.naam.isEmpty())
        return regel.failed<LesmakerOpdracht>(QStringLiteral("--naam hoort bij --maak"));
    if (vrij.size() > 1)
        return regel.failed<LesmakerOpdracht>(QStringLiteral("geef hoogstens één lesmap"));
    if (!vrij.isEmpty())
        o.lesMap = absoluut(vrij.at(0));
    return o;
}

int maakUitMap(const LesmakerOpdracht& opdracht, QTextStream& uit, QTextStream& fout)
{
    const auto mislukt = [&](const QString& reden) {
        fout << "kwekelo-lesmaker: " << reden << '\n' << "Er is geen les gemaakt.\n";
        return 2;
    };
    if (!QFileInfo(opdracht.plaatjesMap).isDir())
        return mislukt(QStringLiteral("de map %1 bestaat niet").arg(QDir::toNativeSeparators(opdracht.plaatjesMap)));
    const QDir lesMap(opdracht.lesMap);
    // Never write a lesson into a folder that holds something else.
    if (lesMap.exists() && !lesMap.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) &&
        !lesMap.exists(Les::bestandsNaam())) {
        return mislukt(QStringLiteral("in %1 staat al iets anders dan een les; kies een nieuwe map")
                           .arg(QDir::toNativeSeparators(opdracht.lesMap)));
    }

    const UitMap::Resultaat gelezen = UitMap::lees(opdracht.plaatjesMap);
    for (const UitMap::Overgeslagen& o : gelezen.overgeslagen)
        fout << o.bestand << ": overgeslagen: " << o.reden << '\n';
    if (gelezen.woorden.size() < Vragenmaker::kMinWoorden) {
        return mislukt(QStringLiteral("er zijn %1 bruikbare plaatjes in %2; een les heeft er minstens %3 nodig")
                           .arg(gelezen.woorden.size())
                           .arg(QDir::toNativeSeparators(opdracht.plaatjesMap))
                           .arg(Vragenmaker::kMinWoorden));
    }

    Les les;
    les.naam = opdracht.naam.isEmpty() ? lesMap.dirName() : opdracht.naam;
    les.woorden = gelezen.woorden;
    QString reden;
    if (!LesMap::maak(opdracht.lesMap, &reden))
        return mislukt(reden);
    for (const UitMap::Plaatje& p : gelezen.plaatjes) {
        if (!LesMap::schrijfPlaatje(opdracht.lesMap, p.bestand, p.png, &reden))
            return mislukt(reden);
    }
    if (!LesMap::slaOp(opdracht.lesMap, les, &reden))
        return mislukt(reden);
    LesMap::ruimOp(opdracht.lesMap, les);
    maakStemmen(opdracht.lesMap, les, fout);

    Paden::zetInhoudsMap(opdracht.lesMap);
    const InhoudControle::Verslag verslag = InhoudControle::controleer();
    uit << "De les \"" << les.naam << "\" is gemaakt in " << QDir::toNativeSeparators(opdracht.lesMap) << " met "
        << les.woorden.size() << " woorden.\n";
    for (const QString& regel : verslag.regels())
        uit << regel << '\n';
    for (const QString& regel : verslag.opmerkingRegels())
        uit << regel << '\n';
    uit << verslag.samenvatting() << '\n';
    return verslag.status() == InhoudControle::InOrde ? 0 : 1;
}

int exporteer(const LesmakerOpdracht& opdracht, QTextStream& uit, QTextStream& fout)
{
    QString reden;
    if (!LesDelen::exporteer(opdracht.lesMap, opdracht.bestand, &reden)) {
        fout << "kwekelo-lesmaker: " << reden << '\n' << "Er is niets gedeeld.\n";
        return 2;
    }
    uit << "De les staat in " << QDir::toNativeSeparators(opdracht.bestand) << ".\n";
    return 0;
}

int importeer(const LesmakerOpdracht& opdracht, QTextStream& uit, QTextStream& fout)
{
    const QString lessen = opdracht.lesMap.isEmpty() ? LesMap::lessenMap() : opdracht.lesMap;
    const LesDelen::Geopend geopend = LesDelen::importeer(opdracht.bestand, lessen);
    if (!geopend.ok()) {
        fout << "kwekelo-lesmaker: " << QDir::toNativeSeparators(opdracht.bestand) << ": " << geopend.fout << '\n'
             << "Er is geen les geopend.\n";
        return 2;
    }
    uit << "De les \"" << geopend.naam << "\" staat in " << QDir::toNativeSeparators(geopend.map) << ".\n";
    return 0;
}
