#include "lesmaker/LesMap.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>

#include "controle/InhoudControle.h"
#include "exercise/Oefeningen.h"
#include "exercise/Vraagbestand.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "inhoud/Tekst.h"
#include "lesmaker/VeiligSchrijven.h"

namespace LesMap {
namespace {

QByteArray tekstBestand(const QStringList& regels)
{
    // CR LF, as the shipped files: they open well in any editor.
    QByteArray uit;
    for (const QString& regel : regels)
        uit += regel.toUtf8() + "\r\n";
    return uit;
}

bool kopieerBestand(const QString& van, const QString& naar, QString* fout)
{
    const Inlezen::Bytes bron = Inlezen::lees(van, Inlezen::kMaxGeluid);
    if (!bron.ok()) {
        if (fout)
            *fout = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(van), bestandsFout(bron.fout));
        return false;
    }
    return VeiligSchrijven::schrijf(naar, bron.bytes, fout);
}

QString pad(const QString& map, const QString& relatief)
{
    return map + QLatin1Char('/') + relatief;
}

// The lesson with its id: its own, else the one its folder's description
// already has, else a new one.
Les metId(const QString& map, const Les& les)
{
    Les uit = les;
    if (!uit.id.isEmpty())
        return uit;
    const Inlezen::Bytes oud = Inlezen::lees(pad(map, Les::bestandsNaam()), Inlezen::kMaxTekst);
    Les vorige;
    QString reden;
    if (oud.ok() && Les::uitJson(oud.bytes, &vorige, &reden) && !vorige.id.isEmpty()) {
        uit.id = vorige.id;
        return uit;
    }
    static const char tekens[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    uit.id = QStringLiteral("les-");
    for (int i = 0; i < 16; ++i)
        uit.id += QLatin1Char(tekens[QRandomGenerator::system()->bounded(36)]);
    return uit;
}

} // namespace

QString lessenMap()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kwekelo/lessen");
}

QString mapNaam(const QString& naam)
{
    QString uit = naam.trimmed();
    uit.replace(QLatin1Char('/'), QLatin1Char('-'));
    uit.replace(QLatin1Char('\\'), QLatin1Char('-'));
    while (uit.startsWith(QLatin1Char('.')))
        uit.remove(0, 1);
    return uit.isEmpty() ? QStringLiteral("les") : uit;
}

QString& bron()
{
    static QString map;
    return map;
}

QString groentenMap()
{
    return bron().isEmpty() ? Paden::standaardInhoudsMap() : bron();
}

void zetGroentenMap(const QString& map)
{
    bron() = map;
}

bool maak(const QString& map, QString* fout)
{
    for (const char* sub : {"Beeld", "Data", "Geluid"}) {
        if (!QDir().mkpath(pad(map, QLatin1String(sub)))) {
            if (fout)
                *fout = QStringLiteral("de map %1 kan niet gemaakt worden").arg(QDir::toNativeSeparators(map));
            return false;
        }
    }
    for (const QString& vast : InhoudControle::vasteBestanden()) {
        if (!QFileInfo::exists(pad(map, vast)) && !kopieerBestand(pad(groentenMap(), vast), pad(map, vast), fout))
            return false;
    }
    return true;
}

Geladen laad(const QString& map)
{
    Geladen uit;
    const QString beschrijving = pad(map, Les::bestandsNaam());
    if (QFileInfo::exists(beschrijving)) {
        const Inlezen::Bytes bestand = Inlezen::lees(beschrijving, Inlezen::kMaxTekst);
        if (!bestand.ok())
            uit.fout = bestandsFout(bestand.fout);
        else
            Les::uitJson(bestand.bytes, &uit.les, &uit.fout);
        if (uit.les.naam.isEmpty())
            uit.les.naam = QFileInfo(map).fileName();
        return uit;
    }
    // A content folder of the quiz: its words are the words the lines of
    // exercise 1 are about, each with the picture that shows it.
    const Oefeningen::Oefening& eerste = *Oefeningen::met(1);
    const Tekst::Bestand vragen = Tekst::lees(pad(map, eerste.bestand()));
    if (!vragen.ok) {
        uit.fout = QStringLiteral("in deze map staat geen les");
        return uit;
    }
    uit.alleenLezen = true;
    uit.les.naam = map == groentenMap() ? QStringLiteral("Groenten") : QFileInfo(map).fileName();
    for (const QString& regel : vragen.regels) {
        const QStringList velden = Vraagbestand::splits(regel);
        const QString woord = Vraagbestand::woord(eerste.soort, velden);
        if (velden.size() < Vraagbestand::kMinVelden || !uit.les.woordProbleem(woord).isEmpty())
            continue;
        QString plaatje = Vraagbestand::woordPlaatje(eerste.soort, velden);
        plaatje.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!plaatje.startsWith(QLatin1String("/Beeld/")) || plaatje.count(QLatin1Char('/')) != 2)
            continue;
        uit.les.woorden.append({woord, plaatje.section(QLatin1Char('/'), -1)});
    }
    return uit;
}

bool schrijfPlaatje(const QString& map, const QString& bestand, const QByteArray& bytes, QString* fout)
{
    return VeiligSchrijven::schrijf(pad(map, QStringLiteral("Beeld/") + bestand), bytes, fout);
}

bool slaOp(const QString& map, const Les& les, QString* fout, Vragenmaker::Vragen* vragen)
{
    if (!maak(map, fout))
        return false;
    const Vragenmaker::Vragen gemaakt = Vragenmaker::maak(les);
    if (vragen)
        *vragen = gemaakt;
    for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
        if (!VeiligSchrijven::schrijf(pad(map, rij.bestand()), tekstBestand(gemaakt.regels(rij.nummer)), fout))
            return false;
    }
    return VeiligSchrijven::schrijf(pad(map, Les::bestandsNaam()), metId(map, les).naarJson(), fout);
}

bool kopieer(const QString& van, const Les& les, const QString& naar, QString* fout)
{
    if (!maak(naar, fout))
        return false;
    for (const Les::Woord& woord : les.woorden) {
        const QString relatief = QStringLiteral("Beeld/") + woord.plaatje;
        if (!kopieerBestand(pad(van, relatief), pad(naar, relatief), fout))
            return false;
    }
    return slaOp(naar, les, fout);
}

void ruimOp(const QString& map, const Les& les)
{
    QSet<QString> gebruikt;
    for (const Les::Woord& woord : les.woorden)
        gebruikt.insert(woord.plaatje);
    for (const QString& vast : InhoudControle::vasteBestanden())
        gebruikt.insert(QFileInfo(vast).fileName());
    // The teacher's own lines may name any picture.
    for (const auto& regels : les.eigenRegels) {
        for (const QString& regel : regels) {
            for (QString veld : Vraagbestand::splits(regel))
                gebruikt.insert(veld.replace(QLatin1Char('\\'), QLatin1Char('/')).section(QLatin1Char('/'), -1));
        }
    }
    for (const char* sub : {"", "Beeld", "Data", "Geluid/Woorden"}) {
        QDir dir(pad(map, QLatin1String(sub)));
        for (const QString& naam : dir.entryList(QDir::Files | QDir::Hidden)) {
            const bool ongebruiktPlaatje = QLatin1String(sub) == QLatin1String("Beeld") &&
                                           naam.endsWith(QLatin1String(".png")) && !gebruikt.contains(naam);
            if (VeiligSchrijven::isHalfBestand(naam) || ongebruiktPlaatje)
                dir.remove(naam);
        }
    }
}

} // namespace LesMap
