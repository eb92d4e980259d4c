#include "lesmaker/LesDelen.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

#include "controle/InhoudControle.h"
#include "inhoud/Inlezen.h"
#include "inhoud/VeiligSchrijven.h"
#include "lesmaker/LesControle.h"
#include "lesmaker/LesMap.h"

namespace LesDelen {
namespace {

const QString kUitpakken = QStringLiteral(".kwekelo-uitpakken-");
constexpr qint64 kOudNaS = 24 * 60 * 60;

// A few lines of the checker's report; the rest waits for the lesson maker's window.
QString problemen(const InhoudControle::Verslag& verslag)
{
    QStringList regels = verslag.onleesbaar.isEmpty() ? verslag.regels() : QStringList{verslag.onleesbaar};
    constexpr int kToon = 8;
    if (regels.size() > kToon) {
        const qsizetype meer = regels.size() - kToon;
        regels = regels.mid(0, kToon);
        regels << QStringLiteral("… en nog %1").arg(meer);
    }
    return regels.join(QLatin1Char('\n'));
}

// What an import cut short (a crash, a power cut) left: removed once it is
// old enough that no other import can still be busy with it.
void ruimOp(const QString& lessenMap)
{
    const QDir map(lessenMap);
    const QDateTime grens = QDateTime::currentDateTime().addSecs(-kOudNaS);
    for (const QFileInfo& info : map.entryInfoList({kUitpakken + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden)) {
        if (!info.isSymLink() && info.lastModified() < grens)
            QDir(info.filePath()).removeRecursively();
    }
}

} // namespace

QString genummerd(const QString& naam, int n)
{
    // "Fruit (2)" taken in once more becomes "Fruit (3)", not "Fruit (2) (2)".
    static const QRegularExpression nummer(QStringLiteral("\\s*\\(\\d+\\)$"));
    QString stam = naam.trimmed();
    stam.remove(nummer);
    if (stam.isEmpty())
        stam = naam.trimmed();
    return QStringLiteral("%1 (%2)").arg(stam).arg(n);
}

QString extensie()
{
    return QStringLiteral(".kwekeles");
}

QString bestandsNaam(const QString& lesNaam)
{
    return LesMap::mapNaam(lesNaam) + extensie();
}

bool exporteer(const QString& lesMap, const QString& bestand, QString* fout)
{
    const auto mislukt = [&](const QString& reden) {
        if (fout)
            *fout = reden;
        return false;
    };
    const LesMap::Geladen geladen = LesMap::laad(lesMap);
    if (!geladen.fout.isEmpty())
        return mislukt(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(lesMap), geladen.fout));
    if (geladen.alleenLezen)
        return mislukt(QStringLiteral("in %1 staat geen les van de lesmaker").arg(QDir::toNativeSeparators(lesMap)));
    const InhoudControle::Verslag verslag = LesControle::controleerMap(lesMap);
    if (verslag.status() != InhoudControle::InOrde)
        return mislukt(QStringLiteral("de les \"%1\" heeft nog problemen; los ze eerst op:\n%2")
                           .arg(geladen.les.naam, problemen(verslag)));
    QByteArray zip;
    QString reden;
    if (!LesArchief::pak(lesMap, LesMap::mapNaam(geladen.les.naam), &zip, &reden))
        return mislukt(reden);
    return VeiligSchrijven::schrijf(bestand, zip, fout);
}

Geopend importeer(const QString& bestand, const QString& lessenMap)
{
    Geopend uit;
    if (!QDir().mkpath(lessenMap)) {
        uit.fout = QStringLiteral("de map %1 kan niet gemaakt worden").arg(QDir::toNativeSeparators(lessenMap));
        return uit;
    }
    ruimOp(lessenMap);
    // Beside the lessons, so the last step is one rename on the same disk.
    const VeiligSchrijven::TijdelijkeMap tijdelijk =
        VeiligSchrijven::maakTijdelijkeMap(lessenMap + QLatin1Char('/') + kUitpakken);
    if (!tijdelijk.ok()) {
        uit.fout = tijdelijk.melding();
        return uit;
    }
    const LesArchief::Uitgepakt uitgepakt = LesArchief::pakUit(bestand, tijdelijk.map->path());
    if (!uitgepakt.ok()) {
        uit.weigering = uitgepakt.weigering;
        uit.fout = uitgepakt.melding();
        return uit;
    }

    const Inlezen::Bytes beschrijving =
        Inlezen::lees(uitgepakt.les + QLatin1Char('/') + Les::bestandsNaam(), Inlezen::kMaxTekst);
    Les les;
    QString reden;
    if (!beschrijving.ok()) {
        uit.fout = QStringLiteral("er staat geen les in dit bestand (%1 ontbreekt)").arg(Les::bestandsNaam());
        return uit;
    }
    if (!Les::uitJson(beschrijving.bytes, &les, &reden)) {
        uit.fout = QStringLiteral("%1: %2").arg(Les::bestandsNaam(), reden);
        return uit;
    }
    // A lesson packed by hand may lack the fixed files; they come from our own.
    if (!LesMap::maak(uitgepakt.les, &reden)) {
        uit.fout = reden;
        return uit;
    }
    const InhoudControle::Verslag verslag = LesControle::controleerMap(uitgepakt.les);
    if (verslag.status() != InhoudControle::InOrde) {
        uit.fout = QStringLiteral("de les \"%1\" heeft problemen:\n%2").arg(les.naam, problemen(verslag));
        return uit;
    }

    const QString gedeeld = les.naam;
    for (int n = 1;; ++n) {
        // A copy beside a lesson of the same name carries its number in its
        // name too, so the window, the lists and the print page tell them apart.
        if (n > 1) {
            les.naam = genummerd(gedeeld, n);
            if (!VeiligSchrijven::schrijf(uitgepakt.les + QLatin1Char('/') + Les::bestandsNaam(), les.naarJson(),
                                          &reden)) {
                uit.fout = reden;
                return uit;
            }
        }
        const QString doel = lessenMap + QLatin1Char('/') + LesMap::mapNaam(les.naam);
        const QByteArray van = QFile::encodeName(uitgepakt.les);
        const QByteArray naar = QFile::encodeName(doel);
        // Never over a folder that is there, even one made a moment ago; a
        // file system that cannot promise that gets a look first.
        int gelukt = ::renameat2(AT_FDCWD, van.constData(), AT_FDCWD, naar.constData(), RENAME_NOREPLACE);
        if (gelukt != 0 && errno == EINVAL) {
            errno = EEXIST;
            gelukt = QFileInfo::exists(doel) ? -1 : std::rename(van.constData(), naar.constData());
        }
        if (gelukt == 0) {
            uit.map = doel;
            uit.naam = les.naam;
            uit.gedeeldeNaam = gedeeld;
            return uit;
        }
        if (errno != EEXIST && errno != ENOTEMPTY) {
            uit.fout = QStringLiteral("de les kan niet in %1 gezet worden").arg(QDir::toNativeSeparators(lessenMap));
            return uit;
        }
    }
}

} // namespace LesDelen
