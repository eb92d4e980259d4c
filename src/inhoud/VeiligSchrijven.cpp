#include "inhoud/VeiligSchrijven.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace VeiligSchrijven {
namespace {

// The new file's name leaves the real one out: any name that fits the folder
// can then be written, up to the longest it takes.
const QString kVoorvoegsel = QStringLiteral(".kwekelo-nieuw-");

Onderbreking& onderbreking()
{
    static Onderbreking o;
    return o;
}

Waarnemer& waarnemer()
{
    static Waarnemer w;
    return w;
}

QString reden(const QString& pad, const QString& wat)
{
    return QStringLiteral("%1 kon niet opgeslagen worden: %2").arg(QDir::toNativeSeparators(pad), wat);
}

// So that the rename itself survives a power cut; some file systems (a FAT
// stick) cannot sync a folder, which is no reason to fail.
void syncMap(const QString& map)
{
    const int fd = ::open(QFile::encodeName(map).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString oorzaak(int nummer, const QString& pad)
{
    qWarning("%s: %s: %s", qPrintable(QCoreApplication::applicationName()), qPrintable(QDir::toNativeSeparators(pad)),
             std::strerror(nummer));
    switch (nummer) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("de schijf is vol");
    case EROFS:
        return QStringLiteral("op deze schijf mag niet geschreven worden (alleen lezen)");
    case EACCES:
    case EPERM:
        return QStringLiteral("in deze map mag niet geschreven worden");
    case ENOENT:
        return QStringLiteral("de map is er niet (meer)");
    case ENOTDIR:
    case EEXIST:
        return QStringLiteral("er staat een bestand waar een map moet zijn");
    case EIO:
    case ENODEV:
    case ENXIO:
        return QStringLiteral("de schijf gaf een fout; is de USB-stick er nog?");
    case ENAMETOOLONG:
        return QStringLiteral("de naam is te lang");
    case EFBIG: // a FAT stick's 4 GiB, or a limit set for this user
        return QStringLiteral("het bestand is te groot voor deze schijf");
    default:
        return QStringLiteral("de schijf weigerde het");
    }
}

void zetOnderbreking(Onderbreking o)
{
    onderbreking() = std::move(o);
}

void zetWaarnemer(Waarnemer w)
{
    waarnemer() = std::move(w);
}

bool meldStap(Stap stap, const QString& doel)
{
    if (waarnemer())
        waarnemer()(stap, doel);
    return stap == Stap::Gewisseld || !onderbreking() || onderbreking()(stap, doel);
}

QString TijdelijkeMap::melding() const
{
    return QStringLiteral("in de map %1 kan geen nieuwe map gemaakt worden: %2")
        .arg(QDir::toNativeSeparators(waar), oorzaak);
}

TijdelijkeMap maakTijdelijkeMap(const QString& begin)
{
    TijdelijkeMap uit;
    QString patroon = begin;
    if (patroon.isEmpty()) {
        // A TMPDIR that is not there gives no temporary folder at all: the
        // folder would be made in / or wherever the program was started.
        const QString tijdelijk = QDir::tempPath();
        if (tijdelijk.isEmpty()) {
            uit.waar = qEnvironmentVariable("TMPDIR");
            uit.oorzaak = oorzaak(ENOENT, uit.waar);
            return uit;
        }
        patroon = tijdelijk + QLatin1Char('/') + QCoreApplication::applicationName() + QLatin1Char('-');
    }
    uit.waar = QFileInfo(patroon).absolutePath();
    auto map = std::make_unique<QTemporaryDir>(patroon + QStringLiteral("XXXXXX"));
    if (map->isValid())
        uit.map = std::move(map);
    else
        uit.oorzaak = oorzaak(errno, uit.waar);
    return uit;
}

bool isHalfBestand(const QString& bestandsNaam)
{
    return bestandsNaam.startsWith(kVoorvoegsel);
}

bool schrijf(const QString& pad, const QByteArray& bytes, QString* fout)
{
    const QFileInfo doel(pad);
    const QString map = doel.absolutePath();
    if (!QDir().mkpath(map)) {
        const int nummer = errno;
        if (fout)
            *fout = reden(pad, QStringLiteral("de map kan niet gemaakt worden: ") + oorzaak(nummer, map));
        return false;
    }
    QTemporaryFile nieuw(map + QLatin1Char('/') + kVoorvoegsel + QStringLiteral("XXXXXX"));
    if (!nieuw.open()) {
        const int nummer = errno;
        if (fout)
            *fout = reden(pad, oorzaak(nummer, pad));
        return false;
    }
    // A simulated crash leaves the new file behind, as a real one would.
    const auto onderbroken = [&] {
        nieuw.setAutoRemove(false);
        if (fout)
            *fout = reden(pad, QStringLiteral("het opslaan werd onderbroken"));
        return false;
    };
    if (!meldStap(Stap::Aangemaakt, pad))
        return onderbroken();
    if (nieuw.write(bytes) != bytes.size() || !nieuw.flush()) {
        const int nummer = errno;
        if (fout)
            *fout = reden(pad, oorzaak(nummer, pad));
        return false;
    }
    if (!meldStap(Stap::Geschreven, pad))
        return onderbroken();
    if (::fsync(nieuw.handle()) != 0) {
        const int nummer = errno;
        if (fout)
            *fout = reden(pad, oorzaak(nummer, pad));
        return false;
    }
    if (!meldStap(Stap::Geflusht, pad))
        return onderbroken();
    // A new file made without a name is given one only here; a name the
    // folder cannot hold fails then, with the system's reason in errno.
    const QString naam = nieuw.fileName();
    if (naam.isEmpty()) {
        const int nummer = errno;
        if (fout)
            *fout = reden(pad, oorzaak(nummer, pad));
        return false;
    }
    // Keep the old file's permissions when there is one; a new one gets the
    // usual rw-r--r-- rather than QTemporaryFile's private rw-------.
    nieuw.setPermissions(doel.exists() ? QFile::permissions(pad)
                                       : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    nieuw.close();
    if (std::rename(QFile::encodeName(naam).constData(), QFile::encodeName(pad).constData()) != 0) {
        const int nummer = errno;
        if (fout)
            *fout = reden(pad, oorzaak(nummer, pad));
        return false;
    }
    nieuw.setAutoRemove(false);
    syncMap(map);
    return true;
}

} // namespace VeiligSchrijven
