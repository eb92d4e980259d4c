#include "lesmaker/LesMap.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "controle/InhoudControle.h"
#include "exercise/Oefeningen.h"
#include "exercise/Vraagbestand.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "inhoud/Tekst.h"
#include "inhoud/VeiligSchrijven.h"
#include "lesmaker/LesArchief.h"
#include "lesmaker/PlaatjePassen.h"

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

const QString kVersie = QStringLiteral(".kwekelo-les-");
const QString kVorige = QStringLiteral(".kwekelo-oud-");
// Earlier saves put the lesson's whole name after these, which left a long
// name no room; what they left behind is still put right.
const QString kVersieLang = QStringLiteral(".kwekelo-versie-");
const QString kVorigeLang = QStringLiteral(".kwekelo-vorige-");
// A version left by a save cut short is removed once no save can still be busy with it.
constexpr qint64 kRestOudNaS = 60;

// Stands for the lesson folder's name in the hidden folders beside it: short
// and of one length, so a name as long as the disk allows still fits.
QString kenmerk(const QString& naam)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(naam), QCryptographicHash::Sha1).toHex().left(16));
}

// The hidden folder beside map with this prefix.
QString naast(const QString& map, const QString& voorvoegsel)
{
    const QFileInfo info(map);
    return info.absolutePath() + QLatin1Char('/') + voorvoegsel + kenmerk(info.fileName());
}

QString naastLang(const QString& map, const QString& voorvoegsel)
{
    const QFileInfo info(map);
    return info.absolutePath() + QLatin1Char('/') + voorvoegsel + info.fileName();
}

bool mislukt(QString* fout, const QString& reden)
{
    if (fout)
        *fout = reden;
    return false;
}

bool onderbroken(QString* fout)
{
    return mislukt(fout, QStringLiteral("het opslaan werd onderbroken"));
}

void syncMap(const QString& map)
{
    const int fd = ::open(QFile::encodeName(map).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A crash between the two renames of a disk that cannot exchange folders
// left the lesson only as its previous version: it goes back in place.
void zetVorigeTerug(const QString& map)
{
    for (const QString& vorige : {naast(map, kVorige), naastLang(map, kVorigeLang)}) {
        if (!QFileInfo::exists(map) && QFileInfo(vorige).isDir())
            std::rename(QFile::encodeName(vorige).constData(), QFile::encodeName(map).constData());
    }
}

void ruimRestenOp(const QString& map)
{
    const QFileInfo info(map);
    const QDateTime grens = QDateTime::currentDateTime().addSecs(-kRestOudNaS);
    const QStringList patronen{kVersie + kenmerk(info.fileName()) + QStringLiteral("-??????"),
                               kVersieLang + info.fileName() + QStringLiteral("-??????")};
    for (const QFileInfo& rest : QDir(info.absolutePath()).entryInfoList(patronen, QDir::Dirs | QDir::Hidden)) {
        if (!rest.isSymLink() && rest.lastModified() < grens)
            QDir(rest.filePath()).removeRecursively();
    }
    // An old version an earlier save kept while the lesson is back in place.
    const QFileInfo vorige(naastLang(map, kVorigeLang));
    if (info.isDir() && vorige.isDir() && !vorige.isSymLink() && vorige.lastModified() < grens)
        QDir(vorige.filePath()).removeRecursively();
}

// A file into the new version: a hard link to the old version's (where the
// disk has links), else a copy. limiet: the largest a copy may be, 0 for any
// size. A copy of a lesson under another name is never linked: a picture
// changed in one with a drawing program would change in the other too.
bool zetOver(const QString& van, const QString& naar, qint64 limiet, bool koppelen, QString* fout)
{
    const QFileInfo info(van);
    if (limiet > 0 && info.size() > limiet)
        return mislukt(fout, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(van),
                                                          bestandsFout(Probleem::Soort::TeGroot, limiet)));
    if (!koppelen || ::link(QFile::encodeName(van).constData(), QFile::encodeName(naar).constData()) != 0) {
        QFile bron(van);
        if (!bron.open(QIODevice::ReadOnly))
            return mislukt(fout, QStringLiteral("%1 kan niet gelezen worden").arg(QDir::toNativeSeparators(van)));
        if (!VeiligSchrijven::schrijf(naar, bron.readAll(), fout))
            return false;
    }
    return VeiligSchrijven::meldStap(VeiligSchrijven::Stap::Overgezet, naar) || onderbroken(fout);
}

bool& zonderWisselen()
{
    static bool zonder = false;
    return zonder;
}

int wissel(const QByteArray& van, const QByteArray& naar)
{
    if (zonderWisselen()) {
        errno = EINVAL;
        return -1;
    }
    return ::renameat2(AT_FDCWD, van.constData(), AT_FDCWD, naar.constData(), RENAME_EXCHANGE);
}

bool isVraagbestand(const QString& relatief)
{
    for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
        if (relatief == rij.bestand())
            return true;
    }
    return false;
}

bool& zonderNaast()
{
    static bool zonder = false;
    return zonder;
}

bool slaOpInPlaats(const QString& map, const QStringList& mee, const Les& les, const Opslag& opslag, QString* fout,
                   Vragenmaker::Vragen* vragen)
{
    if (!maak(map, fout))
        return false;
    for (const Opslag::Plaatje& p : opslag.nieuw) {
        if (!schrijfPlaatje(map, p.bestand, p.bytes, fout))
            return false;
    }
    const Vragenmaker::Vragen gemaakt = Vragenmaker::maak(les);
    if (vragen)
        *vragen = gemaakt;
    for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
        if (!VeiligSchrijven::schrijf(pad(map, rij.bestand()), tekstBestand(gemaakt.regels(rij.nummer)), fout))
            return false;
    }
    if (!VeiligSchrijven::schrijf(pad(map, Les::bestandsNaam()), metId(map, les).naarJson(), fout))
        return false;
    // The pictures a new version would have left out go once the description no longer names them.
    if (opslag.ruimOp) {
        QDir beeld(pad(map, QStringLiteral("Beeld")));
        for (const QString& naam : beeld.entryList(QDir::Files)) {
            if (!PlaatjePassen::isWoordPlaatje(naam))
                continue;
            const QString relatief = QStringLiteral("Beeld/") + naam;
            const bool nieuwPlaatje = std::any_of(opslag.nieuw.begin(), opslag.nieuw.end(),
                                                  [&](const Opslag::Plaatje& p) { return p.bestand == naam; });
            if (!mee.contains(relatief) && !nieuwPlaatje)
                beeld.remove(naam);
        }
    }
    return true;
}

// Makes the new version of the lesson in map beside it, from the files mee
// (relative) of bron, and puts it in place.
bool schrijfVersie(const QString& lesMap, const QString& bron, const QStringList& mee, qint64 (*limiet)(const QString&),
                   const Les& les, const Opslag& opslag, QString* fout, Vragenmaker::Vragen* vragen)
{
    // A lesson reached through a link (a folder on a stick linked into the
    // lessons): the new version goes beside the folder itself, and the link stays.
    const QString map = QFileInfo(lesMap).isSymLink() ? QFileInfo(lesMap).canonicalFilePath() : lesMap;
    const QFileInfo info(map);
    if (!QDir().mkpath(info.absolutePath()))
        return mislukt(
            fout,
            QStringLiteral("de map %1 kan niet gemaakt worden").arg(QDir::toNativeSeparators(info.absolutePath())));
    zetVorigeTerug(map);
    ruimRestenOp(map);
    VeiligSchrijven::TijdelijkeMap naastMap = VeiligSchrijven::maakTijdelijkeMap(naast(map, kVersie) + '-');
    if (naastMap.ok() && zonderNaast()) {
        naastMap.map.reset();
        naastMap.oorzaak = VeiligSchrijven::oorzaak(EACCES, naastMap.waar);
    }
    // A lesson folder the teacher may write in, inside one she may not (a
    // class drive): saved in place, file by file, the description last.
    if (!naastMap.ok() && bron == map && info.isDir() && info.isWritable())
        return slaOpInPlaats(map, mee, les, opslag, fout, vragen);
    if (!naastMap.ok())
        return mislukt(fout, naastMap.melding());
    QTemporaryDir& nieuw = *naastMap.map;
    // The lesson keeps the permissions it had; a new one is readable by all, as any folder.
    QFile::setPermissions(nieuw.path(), info.isDir() ? QFile::permissions(map)
                                                     : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                           QFile::ExeOther);
    // What goes wrong is said of the lesson, not of the folder it is made in.
    const auto zegLes = [&](bool gelukt) {
        if (!gelukt && fout)
            fout->replace(QDir::toNativeSeparators(nieuw.path()), QDir::toNativeSeparators(map));
        return gelukt;
    };
    QStringList mappen{nieuw.path()};
    for (const QString& relatief : mee) {
        const QString doel = pad(nieuw.path(), relatief);
        const QString doelMap = QFileInfo(doel).absolutePath();
        if (!mappen.contains(doelMap)) {
            QDir().mkpath(doelMap);
            mappen << doelMap;
        }
        if (!zetOver(pad(bron, relatief), doel, limiet ? limiet(relatief) : 0, bron == lesMap, fout))
            return zegLes(false);
    }
    if (!maak(nieuw.path(), fout))
        return zegLes(false);
    for (const Opslag::Plaatje& p : opslag.nieuw) {
        if (!schrijfPlaatje(nieuw.path(), p.bestand, p.bytes, fout))
            return zegLes(false);
    }
    const Vragenmaker::Vragen gemaakt = Vragenmaker::maak(les);
    if (vragen)
        *vragen = gemaakt;
    for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
        if (!VeiligSchrijven::schrijf(pad(nieuw.path(), rij.bestand()), tekstBestand(gemaakt.regels(rij.nummer)), fout))
            return zegLes(false);
    }
    if (!VeiligSchrijven::schrijf(pad(nieuw.path(), Les::bestandsNaam()), metId(map, les).naarJson(), fout))
        return zegLes(false);
    if (opslag.aanvullen)
        opslag.aanvullen(nieuw.path());
    for (const char* sub : {"Beeld", "Data", "Geluid", "Geluid/Woorden"})
        mappen << pad(nieuw.path(), QLatin1String(sub));
    for (const QString& m : std::as_const(mappen))
        syncMap(m);
    if (!VeiligSchrijven::meldStap(VeiligSchrijven::Stap::Klaar, map))
        return onderbroken(fout);

    const QByteArray van = QFile::encodeName(nieuw.path());
    const QByteArray naar = QFile::encodeName(map);
    if (!info.exists()) {
        if (::renameat2(AT_FDCWD, van.constData(), AT_FDCWD, naar.constData(), RENAME_NOREPLACE) != 0 &&
            (errno != EINVAL || QFileInfo::exists(map) || std::rename(van.constData(), naar.constData()) != 0))
            return mislukt(fout,
                           QStringLiteral("de les kan niet in %1 gezet worden").arg(QDir::toNativeSeparators(map)));
        nieuw.setAutoRemove(false);
    } else if (wissel(van, naar) != 0) {
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            return mislukt(fout,
                           QStringLiteral("de les in %1 kan niet vervangen worden").arg(QDir::toNativeSeparators(map)));
        // No exchange on this disk: the old version steps aside first.
        const QString vorige = naast(map, kVorige);
        QDir(vorige).removeRecursively();
        if (std::rename(naar.constData(), QFile::encodeName(vorige).constData()) != 0)
            return mislukt(fout,
                           QStringLiteral("de les in %1 kan niet vervangen worden").arg(QDir::toNativeSeparators(map)));
        if (!VeiligSchrijven::meldStap(VeiligSchrijven::Stap::Klaar, vorige))
            return onderbroken(fout);
        if (std::rename(van.constData(), naar.constData()) != 0) {
            std::rename(QFile::encodeName(vorige).constData(), naar.constData());
            return mislukt(fout,
                           QStringLiteral("de les in %1 kan niet vervangen worden").arg(QDir::toNativeSeparators(map)));
        }
        nieuw.setAutoRemove(false);
        syncMap(info.absolutePath());
        VeiligSchrijven::meldStap(VeiligSchrijven::Stap::Gewisseld, map);
        QDir(vorige).removeRecursively();
        return true;
    }
    syncMap(info.absolutePath());
    VeiligSchrijven::meldStap(VeiligSchrijven::Stap::Gewisseld, map);
    return true; // the old version, now in nieuw's place, goes with it
}

} // namespace

QString lessenMap(QString* fout)
{
    return Paden::eigenMap(QStandardPaths::GenericDataLocation, QStringLiteral("kwekelo/lessen"), fout);
}

QString mapNaam(const QString& naam)
{
    // The slashes go first, then the leading dots: "../fruit" becomes "..-fruit" and then
    // "-fruit". A name of dots alone ends up empty and becomes "les".
    QString uit = naam.trimmed();
    uit.replace(QLatin1Char('/'), QLatin1Char('-'));
    uit.replace(QLatin1Char('\\'), QLatin1Char('-'));
    while (uit.startsWith(QLatin1Char('.')))
        uit.remove(0, 1);
    return uit.isEmpty() ? QStringLiteral("les") : uit;
}

// The one place the other source folder is kept; it returns a reference so that zetGroentenMap()
// can assign to it. While it is empty, groentenMap() falls back on the standard content folder.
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
        // A file that is already there is left alone, so saving again does not undo a help text
        // the teacher changed.
        if (!QFileInfo::exists(pad(map, vast)) && !kopieerBestand(pad(groentenMap(), vast), pad(map, vast), fout))
            return false;
    }
    return true;
}

Geladen laad(const QString& map)
{
    zetVorigeTerug(map);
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

bool slaOp(const QString& map, const Les& les, QString* fout, Vragenmaker::Vragen* vragen, const Opslag& opslag)
{
    zetVorigeTerug(map);
    const QSet<QString> houd = gebruiktePlaatjes(les) + opslag.bewaar;
    QStringList mee;
    QSet<QString> nieuw;
    for (const Opslag::Plaatje& p : opslag.nieuw)
        nieuw.insert(QStringLiteral("Beeld/") + p.bestand);
    QDirIterator alles(map, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (alles.hasNext()) {
        const QFileInfo info = alles.nextFileInfo();
        const QString relatief = QDir(map).relativeFilePath(info.filePath());
        // What the save writes anew, what a save cut short left, and the pictures nobody uses.
        if (relatief == Les::bestandsNaam() || isVraagbestand(relatief) || nieuw.contains(relatief) ||
            VeiligSchrijven::isHalfBestand(info.fileName()))
            continue;
        if (opslag.ruimOp && relatief.startsWith(QLatin1String("Beeld/")) && relatief.count(QLatin1Char('/')) == 1 &&
            PlaatjePassen::isWoordPlaatje(relatief) && !houd.contains(info.fileName()))
            continue;
        mee << relatief;
    }
    return schrijfVersie(map, map, mee, nullptr, les, opslag, fout, vragen);
}

bool kopieer(const QString& van, const Les& les, const QString& naar, QString* fout)
{
    const QSet<QString> houd = gebruiktePlaatjes(les);
    QStringList mee;
    for (const QString& relatief : LesArchief::bestanden(van)) {
        if (relatief == Les::bestandsNaam() || isVraagbestand(relatief))
            continue;
        if (relatief.startsWith(QLatin1String("Beeld/")) && !houd.contains(relatief.mid(6)))
            continue;
        mee << relatief;
    }
    return schrijfVersie(naar, van, mee, &LesArchief::limiet, les, {}, fout, nullptr);
}

void zetZonderWisselen(bool zonder)
{
    zonderWisselen() = zonder;
}

void zetZonderNaast(bool zonder)
{
    zonderNaast() = zonder;
}

QSet<QString> gebruiktePlaatjes(const Les& les)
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
    return gebruikt;
}

} // namespace LesMap
