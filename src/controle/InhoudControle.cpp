#include "controle/InhoudControle.h"

#include <QDir>
#include <QFileInfo>

#include "audio/MidiImage.h"
#include "exercise/Landschappen.h"
#include "exercise/Vraagbestand.h"
#include "help/HelpRol.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "inhoud/Tekst.h"
#include "media/Deuntjes.h"
#include "media/Geluid.h"
#include "media/Muziek.h"

namespace InhoudControle {
namespace {

using Soort = Probleem::Soort;

Probleem bestandsProbleem(const QString& rel, Soort soort, qint64 maxBytes)
{
    return Probleem{rel, 0, -1, soort, bestandsFout(soort, maxBytes)};
}

void vragen(::Problemen& problemen, const QString& naam, Vraagbestand::Oefening oefening)
{
    problemen << Vraagbestand::controleer(Paden::inhoudsPad({QStringLiteral("\\Data\\") + naam}), oefening);
}

void geluid(::Problemen& problemen, const QString& naam)
{
    const QString rel = QStringLiteral("Geluid/") + naam;
    // Read as the program reads it, so a FIFO or a huge file is named here
    // while the program stays silent.
    const Inlezen::Bytes bestand =
        Inlezen::lees(Paden::inhoudsPad({QStringLiteral("\\Geluid\\") + naam}), Inlezen::kMaxGeluid);
    if (!bestand.ok())
        problemen << bestandsProbleem(rel, bestand.fout, Inlezen::kMaxGeluid);
    else if (!isWaveImage(bestand.bytes))
        problemen << bestandsProbleem(rel, Soort::GeenGeluid, 0);
}

void muziek(::Problemen& problemen, int nummer)
{
    const QString naam = MuziekBestand(nummer);
    const QString rel = QStringLiteral("Geluid/") + naam;
    const Inlezen::Bytes bestand =
        Inlezen::lees(Paden::inhoudsPad({QStringLiteral("\\Geluid\\") + naam}), Inlezen::kMaxMuziek);
    if (!bestand.ok())
        problemen << bestandsProbleem(rel, bestand.fout, Inlezen::kMaxMuziek);
    else if (!midiTracksReadable(bestand.bytes))
        problemen << bestandsProbleem(rel, Soort::GeenMuziek, 0);
}

void help(::Problemen& problemen)
{
    const QString pad = Paden::inhoudsPad({QStringLiteral("\\Data"), QStringLiteral("\\Help.txt")});
    const Tekst::Bestand bestand = Tekst::lees(pad);
    const Probleem probleem = HelpRol::probleem(bestand.fout, bestand.regels.size(), Paden::relatief(pad));
    if (probleem.soort != Soort::Geen)
        problemen << probleem;
}

void plaatje(::Problemen& problemen, const QString& naam)
{
    const Inlezen::Plaatje plaatje = Inlezen::leesPlaatje(Paden::inhoudsPad({QStringLiteral("\\Beeld\\") + naam}));
    if (!plaatje.ok())
        problemen << Probleem{QStringLiteral("Beeld/") + naam, 0, -1, plaatje.fout, Inlezen::plaatjeFout(plaatje.fout)};
}

QString mapProbleem(const QString& root)
{
    const QFileInfo map(root);
    if (!map.exists())
        return QStringLiteral("de map %1 bestaat niet").arg(QDir::toNativeSeparators(root));
    if (!map.isDir())
        return QStringLiteral("%1 is geen map").arg(QDir::toNativeSeparators(root));
    if (!map.isReadable())
        return QStringLiteral("de map %1 kan niet gelezen worden").arg(QDir::toNativeSeparators(root));
    QStringList weg;
    for (const QString& sub : {QStringLiteral("Beeld"), QStringLiteral("Data"), QStringLiteral("Geluid")}) {
        if (!QFileInfo(root + QLatin1Char('/') + sub).isDir())
            weg << sub;
    }
    if (!weg.isEmpty()) {
        return QStringLiteral("in de map %1 ontbreekt %2; is dit wel de map van Kwekelo?")
            .arg(QDir::toNativeSeparators(root), weg.join(QStringLiteral(", ")));
    }
    return {};
}

} // namespace

QStringList Verslag::regels() const
{
    QStringList uit;
    for (const Probleem& p : problemen)
        uit << p.controleRegel();
    return uit;
}

Status Verslag::status() const
{
    if (!onleesbaar.isEmpty())
        return Onleesbaar;
    return problemen.isEmpty() ? InOrde : Problemen;
}

QString Verslag::samenvatting() const
{
    if (!onleesbaar.isEmpty())
        return QStringLiteral("De map kan niet gecontroleerd worden: %1.").arg(onleesbaar);
    if (problemen.isEmpty())
        return QStringLiteral("Alles in orde: 0 problemen.");
    if (problemen.size() == 1)
        return QStringLiteral("1 probleem gevonden.");
    return QStringLiteral("%1 problemen gevonden.").arg(problemen.size());
}

Verslag controleer()
{
    Verslag verslag;
    verslag.onleesbaar = mapProbleem(Paden::inhoudsMap());
    if (!verslag.onleesbaar.isEmpty())
        return verslag;

    ::Problemen& p = verslag.problemen;
    vragen(p, QStringLiteral("kwekelo1.txt"), Vraagbestand::Oefening::Plaatje);
    vragen(p, QStringLiteral("kwekelo2.txt"), Vraagbestand::Oefening::Woord);
    help(p);
    for (const char* naam : {"groenten2.gif", "groenten3.gif", "groenten5.gif", "groenten6.gif"})
        plaatje(p, QLatin1String(naam));
    for (int n = 1; n <= kLandschappen; ++n)
        plaatje(p, QStringLiteral("landschap%1.jpg").arg(n));
    geluid(p, QStringLiteral("goed.wav"));
    geluid(p, QStringLiteral("fout.wav"));
    for (const Deuntje& deuntje : kDeuntjes)
        muziek(p, deuntje.nummer);
    return verslag;
}

QStringList soundFontMelding(const QStringList& plaatsen)
{
    for (const QString& plaats : plaatsen) {
        const QFileInfo info(plaats);
        if (info.isFile() && info.isReadable())
            return {};
    }
    QStringList regels{QStringLiteral("geen SoundFont gevonden: de muziek blijft stil")};
    for (const QString& plaats : plaatsen)
        regels << QStringLiteral("  gezocht: %1").arg(plaats);
    return regels;
}

} // namespace InhoudControle
