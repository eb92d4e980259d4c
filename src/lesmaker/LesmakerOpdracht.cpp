#include "lesmaker/LesmakerOpdracht.h"

#include <QDir>
#include <QFileInfo>

#include "KwekeloConfig.h"
#include "controle/InhoudControle.h"
#include "inhoud/Paden.h"
#include "lesmaker/LesDelen.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/UitMap.h"

namespace {

const char* const kGebruik = "Gebruik: kwekelo-lesmaker [LESMAP | BESTAND.kwekeles]\n"
                             "         kwekelo-lesmaker --maak LESMAP PLAATJESMAP [--naam NAAM]\n"
                             "         kwekelo-lesmaker --exporteer LESMAP BESTAND\n"
                             "         kwekelo-lesmaker --importeer BESTAND [LESSENMAP]\n";

LesmakerOpdracht fout(const QString& wat)
{
    LesmakerOpdracht o;
    o.soort = LesmakerOpdracht::Fout;
    o.status = 2;
    o.tekst = QStringLiteral("kwekelo-lesmaker: %1\n").arg(wat) + QLatin1String(kGebruik);
    return o;
}

} // namespace

LesmakerOpdracht LesmakerOpdracht::lees(const QStringList& args)
{
    LesmakerOpdracht o;
    QStringList vrij;
    bool maak = false;
    LesmakerOpdracht::Soort delen = Venster;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            o.soort = Tonen;
            o.tekst = QLatin1String(kGebruik) +
                      QStringLiteral("\nZonder opties opent de lesmaker een venster om een eigen les te maken,\n"
                                     "met LESMAP de les in die map, met BESTAND.kwekeles de gedeelde les.\n"
                                     "  --maak LESMAP PLAATJESMAP  maakt zonder venster een les in LESMAP van elk\n"
                                     "                             plaatje in PLAATJESMAP; het woord is de\n"
                                     "                             bestandsnaam (rode_kool.jpg wordt \"rode kool\").\n"
                                     "  --naam NAAM                de naam van de les (anders die van LESMAP).\n"
                                     "  --exporteer LESMAP BESTAND schrijft de les in LESMAP als één bestand\n"
                                     "                             om te delen (BESTAND.kwekeles).\n"
                                     "  --importeer BESTAND [LESSENMAP]\n"
                                     "                             zet de gedeelde les in een nieuwe map in\n"
                                     "                             LESSENMAP (anders de map met lessen).\n"
                                     "Afsluitstatus van --maak: 0 de les is gemaakt en in orde, 1 gemaakt maar\n"
                                     "met problemen, 2 er kon geen les gemaakt worden. Van --exporteer en\n"
                                     "--importeer: 0 gelukt, 2 niet gelukt.\n");
            return o;
        }
        if (arg == QLatin1String("--version")) {
            o.soort = Tonen;
            o.tekst = QStringLiteral("kwekelo-lesmaker " KWEKELO_VERSION "\n");
            return o;
        }
        if (arg == QLatin1String("--maak")) {
            maak = true;
        } else if (arg == QLatin1String("--exporteer")) {
            delen = Exporteer;
        } else if (arg == QLatin1String("--importeer")) {
            delen = Importeer;
        } else if (arg == QLatin1String("--naam")) {
            if (i + 1 == args.size() || args.at(i + 1).trimmed().isEmpty())
                return fout(QStringLiteral("na --naam hoort een naam"));
            o.naam = args.at(++i).trimmed();
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            return fout(QStringLiteral("onbekende optie '%1'").arg(arg));
        } else {
            vrij << arg;
        }
    }
    const auto absoluut = [](const QString& pad) { return QDir::cleanPath(QDir().absoluteFilePath(pad)); };
    if (delen != Venster) {
        if (maak || (delen == Exporteer && vrij.size() != 2) || (delen == Importeer && vrij.size() > 2) ||
            vrij.isEmpty() || !o.naam.isEmpty())
            return fout(delen == Exporteer ? QStringLiteral("--exporteer heeft een lesmap en een bestand nodig")
                                           : QStringLiteral("--importeer heeft een bestand nodig, en hoogstens "
                                                            "een map om de les in te zetten"));
        o.soort = delen;
        o.bestand = absoluut(vrij.at(delen == Exporteer ? 1 : 0));
        if (delen == Exporteer)
            o.lesMap = absoluut(vrij.at(0));
        else if (vrij.size() == 2)
            o.lesMap = absoluut(vrij.at(1));
        return o;
    }
    if (maak) {
        if (vrij.size() != 2)
            return fout(QStringLiteral("--maak heeft een lesmap en een plaatjesmap nodig"));
        o.soort = Maak;
        o.lesMap = QDir::cleanPath(QDir().absoluteFilePath(vrij.at(0)));
        o.plaatjesMap = QDir::cleanPath(QDir().absoluteFilePath(vrij.at(1)));
        return o;
    }
    if (!o.naam.isEmpty())
        return fout(QStringLiteral("--naam hoort bij --maak"));
    if (vrij.size() > 1)
        return fout(QStringLiteral("geef hoogstens één lesmap"));
    if (!vrij.isEmpty())
        o.lesMap = QDir::cleanPath(QDir().absoluteFilePath(vrij.at(0)));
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

    Paden::zetInhoudsMap(opdracht.lesMap);
    const InhoudControle::Verslag verslag = InhoudControle::controleer();
    uit << "De les \"" << les.naam << "\" is gemaakt in " << QDir::toNativeSeparators(opdracht.lesMap) << " met "
        << les.woorden.size() << " woorden.\n";
    for (const QString& regel : verslag.regels())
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
