/*
 * Keeps a table in memory of what inspecting each picture or sound found, and carries it between
 * runs in a text file. A caller takes a file's stamp, asks for a finding under that stamp and,
 * when there is none, inspects the file and hands the result back with the same stamp. Loading
 * merges the saved rows into the table and saving writes the table out again. The functions that
 * touch the table share one mutex, so they may be called from several threads.
 */
#include "inhoud/Bekeken.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>

#include <mutex>
#include <sys/stat.h>

#include "inhoud/Paden.h"

namespace Bekeken {
namespace {

using Soort = Probleem::Soort;

const QByteArray kKop = QByteArrayLiteral("kwekelo-plaatjes 1");
constexpr int kMaxRijen = 4096; // a few lessons' worth; the oldest go first
constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

struct Rij {
    Wat wat = Wat::Plaatje;
    Stempel stempel;
    Soort soort = Soort::Geen;
    bool eigen = false; // found or used by this process
};

// The mutex guards both the rows and the changed flag; take it before touching either.
struct Geheugen {
    std::mutex slot;
    QHash<QString, Rij> rijen; // by sleutel()
    bool veranderd = false;
};

Geheugen& geheugen()
{
    static Geheugen g;
    return g;
}

// The two-character prefix keeps a picture finding and a sound finding for one path apart. bewaar
// cuts it off again with mid(2), so its length must stay two.
QString sleutel(Wat wat, const QString& pad)
{
    return (wat == Wat::Plaatje ? QStringLiteral("p:") : QStringLiteral("g:")) + pad;
}

// A null result marks a kind that is not to be remembered; onthoud relies on it.
const char* woord(Soort soort)
{
    switch (soort) {
    case Soort::Geen:
        return "ok";
    case Soort::GeenPlaatje:
        return "geen";
    case Soort::TeGroot:
        return "groot";
    case Soort::GeenGeluid:
        return "geengeluid";
    default:
        return nullptr;
    }
}

// The reverse of woord. A kind given a word there must also be listed here, or laad rejects every
// file that contains it.
std::optional<Soort> soortVan(const QByteArray& w)
{
    for (const Soort s : {Soort::Geen, Soort::GeenPlaatje, Soort::TeGroot, Soort::GeenGeluid}) {
        if (w == woord(s))
            return s;
    }
    return std::nullopt;
}

bool getal(const QByteArray& tekst, qint64& uit)
{
    bool ok = false;
    uit = tekst.toLongLong(&ok);
    return ok && uit >= 0;
}

} // namespace

std::optional<Stempel> stempel(const QString& pad)
{
    const QByteArray naam = QFile::encodeName(pad);
    struct stat st {};
    // An embedded null byte would end the C string early, and stat would then look at a different
    // path.
    if (naam.isEmpty() || naam.contains('\0') || ::stat(naam.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // For example, 1799103237 s and 646707006 ns give 1799103237646707006.
    return Stempel{qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, quint64(st.st_ino)};
}

std::optional<Soort> gevonden(Wat wat, const QString& pad, const Stempel& stempel)
{
    Geheugen& g = geheugen();
    const std::lock_guard slot(g.slot);
    const auto it = g.rijen.find(sleutel(wat, pad));
    // An outdated row stays in place until onthoud overwrites it under the same key.
    if (it == g.rijen.end() || it->stempel != stempel)
        return std::nullopt;
    it->eigen = true; // kept ahead of the others when the file is written
    return it->soort;
}

void onthoud(Wat wat, const QString& pad, const Stempel& stempel, Soort soort)
{
    // A newline in the path would split its row in two, and laad would then refuse the whole file.
    if (!woord(soort) || pad.contains(QLatin1Char('\n')) || pad.contains(QLatin1Char('\r')))
        return;
    Geheugen& g = geheugen();
    const std::lock_guard slot(g.slot);
    Rij& rij = g.rijen[sleutel(wat, pad)];
    // A row just created by the lookup has eigen false, so it is always filled in below.
    if (rij.eigen && rij.stempel == stempel && rij.soort == soort)
        return;
    rij = Rij{wat, stempel, soort, true};
    g.veranderd = true;
}

QString cacheBestand()
{
    return Paden::eigenMap(QStandardPaths::GenericCacheLocation, QStringLiteral("kwekelo/plaatjes"));
}

bool laad(const QString& bestand)
{
    // Only a regular file is opened: a FIFO put there would block the start.
    const std::optional<Stempel> st = stempel(bestand);
    QFile f(bestand);
    if (!st || st->grootte > kMaxBytes || !f.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> regels = f.read(kMaxBytes).split('\n');
    // The head, the rows, the count and the empty piece after the last newline.
    // A row: "p ok 247499 1799103237646707006 10978627 /pad/met spaties.png".
    if (regels.size() < 3 || regels.first() != kKop || !regels.last().isEmpty())
        return false;
    const QByteArray slot = regels.at(regels.size() - 2);
    qint64 aantal = -1;
    if (!slot.startsWith("einde ") || !getal(slot.mid(6), aantal) || aantal != regels.size() - 3)
        return false;
    QHash<QString, Rij> uitBestand;
    for (qsizetype i = 1; i < regels.size() - 2; ++i) {
        const QList<QByteArray> delen = regels.at(i).split(' ');
        if (delen.size() < 6 || (delen.at(0) != "p" && delen.at(0) != "g"))
            return false;
        const Wat wat = delen.at(0) == "p" ? Wat::Plaatje : Wat::Geluid;
        const std::optional<Soort> soort = soortVan(delen.at(1));
        qint64 grootte = 0;
        qint64 tijd = 0;
        qint64 inode = 0;
        if (!soort || !getal(delen.at(2), grootte) || !getal(delen.at(3), tijd) || !getal(delen.at(4), inode))
            return false;
        // The path is the rest of the line, spaces and all.
        qsizetype begin = 0;
        // Five fields, each with its space: in the sample row above 2 + 3 + 7 + 20 + 9 = 41, where
        // the path starts.
        for (int d = 0; d < 5; ++d)
            begin += delen.at(d).size() + 1;
        const QString pad = QString::fromUtf8(regels.at(i).mid(begin));
        if (pad.isEmpty())
            return false;
        // Rows are gathered apart first, so a bad row further on leaves the shared table
        // untouched.
        uitBestand.insert(sleutel(wat, pad), Rij{wat, Stempel{grootte, tijd, quint64(inode)}, *soort, false});
    }
    Geheugen& g = geheugen();
    const std::lock_guard slot2(g.slot);
    // The changed flag stays as it was, since these rows are already on disk.
    for (auto it = uitBestand.cbegin(); it != uitBestand.cend(); ++it) {
        if (!g.rijen.contains(it.key()))
            g.rijen.insert(it.key(), it.value());
    }
    return true;
}

bool bewaar(const QString& bestand)
{
    if (bestand.isEmpty()) // no home folder: nothing is kept
        return false;
    Geheugen& g = geheugen();
    // Held until the file is written, so lookups from other threads wait meanwhile.
    const std::lock_guard slot(g.slot);
    if (!g.veranderd)
        return true;
    QByteArray tekst = kKop + '\n';
    int aantal = 0;
    // Two passes over the table: when the row limit is reached, rows that were only loaded are
    // dropped before those this process used.
    for (const bool eigen : {true, false}) {
        for (auto it = g.rijen.cbegin(); it != g.rijen.cend() && aantal < kMaxRijen; ++it) {
            if (it->eigen != eigen)
                continue;
            tekst += QByteArray(it->wat == Wat::Plaatje ? "p " : "g ") + woord(it->soort) + ' ' +
                     QByteArray::number(it->stempel.grootte) + ' ' + QByteArray::number(it->stempel.tijd) + ' ' +
                     QByteArray::number(it->stempel.inode) + ' ' + it.key().mid(2).toUtf8() + '\n';
            ++aantal;
        }
    }
    tekst += "einde " + QByteArray::number(aantal) + '\n';
    if (!QDir().mkpath(QFileInfo(bestand).path()))
        return false;
    // The old file is replaced only by commit. After a failure it remains, and the changed flag
    // stays set so that a later call tries again.
    QSaveFile uit(bestand);
    if (!uit.open(QIODevice::WriteOnly) || uit.write(tekst) != tekst.size() || !uit.commit())
        return false;
    g.veranderd = false;
    return true;
}

void vergeet()
{
    Geheugen& g = geheugen();
    const std::lock_guard slot(g.slot);
    g.rijen.clear();
    g.veranderd = false;
}

} // namespace Bekeken
