#include "inhoud/Inlezen.h"

#include <QBuffer>
#include <QCache>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPixmapCache>

#include "inhoud/Bekeken.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace Inlezen {
namespace {

using Soort = Probleem::Soort;

// ENOTDIR counts as missing too: a part of the path that should be a folder is a file, so nothing
// can lie below it.
Soort openFout(int fout)
{
    return (fout == ENOENT || fout == ENOTDIR) ? Soort::Ontbreekt : Soort::Onleesbaar;
}

} // namespace

namespace {

// A regular file (or a link to one) opened without blocking, or -1 and why
// not; st holds what the open file says of itself.
int openGewoon(const QString& pad, Soort& fout, struct stat& st)
{
    const QByteArray naam = QFile::encodeName(pad);
    // A NUL would cut the name short for the system: "p1.gif\0x" is not p1.gif.
    const bool geldig = !naam.isEmpty() && !naam.contains('\0');
    // Looked at before it is opened: opening a FIFO waits for a writer.
    if (!geldig || ::stat(naam.constData(), &st) != 0) {
        fout = !geldig ? Soort::Ontbreekt : openFout(errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        fout = Soort::GeenGewoonBestand;
        return -1;
    }
    // Without blocking, and looked at again: it may have been swapped meanwhile.
    const int fd = ::open(naam.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        fout = openFout(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        fout = S_ISREG(st.st_mode) ? Soort::Onleesbaar : Soort::GeenGewoonBestand;
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

Bytes lees(const QString& pad, qint64 maxBytes)
{
    Bytes uit;
    struct stat st {};
    const int fd = openGewoon(pad, uit.fout, st);
    if (fd < 0)
        return uit;
    if (st.st_size > maxBytes) {
        uit.fout = Soort::TeGroot;
        ::close(fd);
        return uit;
    }
    // The size said is not trusted: files under /proc say 0 and hold more.
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size));
    char stuk[64 * 1024];
    for (;;) {
        const ssize_t gelezen = ::read(fd, stuk, sizeof stuk);
        if (gelezen < 0 && errno == EINTR)
            continue;
        if (gelezen < 0) {
            uit.fout = Soort::Onleesbaar;
            break;
        }
        if (gelezen == 0)
            break;
        if (bytes.size() + gelezen > maxBytes) {
            uit.fout = Soort::TeGroot;
            break;
        }
        bytes.append(stuk, gelezen);
    }
    ::close(fd);
    if (uit.ok())
        uit.bytes = bytes;
    return uit;
}

namespace {

// The decoder the first bytes name. Deciding from content, or even from a
// format name, makes Qt load every image plugin in turn, each with its own
// libraries; a named format read without detection loads only its own.
QByteArray soortVan(const QByteArray& bytes)
{
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (bytes.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("jpeg");
    return {};
}

// The picture decoded, without looking at what is remembered.
Plaatje ontcijfer(const QString& pad)
{
    Plaatje uit;
    Bytes bestand = lees(pad, kMaxPlaatje);
    if (!bestand.ok()) {
        uit.fout = bestand.fout;
        return uit;
    }
    QBuffer buffer(&bestand.bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray soort = soortVan(bestand.bytes);
    QImageReader reader(&buffer, soort);
    reader.setAutoDetectImageFormat(soort.isEmpty());
    reader.setDecideFormatFromContent(soort.isEmpty());
    // A teacher's photo the way up its camera says.
    reader.setAutoTransform(true);
    const QSize grootte = reader.size();
    if (grootte.width() > kMaxPixels || grootte.height() > kMaxPixels) {
        uit.fout = Soort::TeGroot;
        return uit;
    }
    uit.beeld = reader.read();
    if (uit.beeld.isNull())
        uit.fout = Soort::GeenPlaatje;
    else if (uit.beeld.width() > kMaxPixels || uit.beeld.height() > kMaxPixels)
        uit = Plaatje{Soort::TeGroot, {}};
    return uit;
}

} // namespace

Plaatje ontcijferPlaatje(const QString& pad)
{
    return ontcijfer(pad);
}

Plaatje leesPlaatje(const QString& pad)
{
    const std::optional<Bekeken::Stempel> stempel = Bekeken::stempel(pad);
    Plaatje uit = ontcijfer(pad);
    if (stempel)
        Bekeken::onthoud(Bekeken::Wat::Plaatje, pad, *stempel, uit.fout);
    return uit;
}

namespace {

// The bytes from `vanaf` to the end, at most `max`.
QByteArray leesStuk(int fd, qint64 vanaf, qint64 max)
{
    QByteArray uit(qsizetype(max), Qt::Uninitialized);
    qint64 klaar = 0;
    while (klaar < max) {
        const ssize_t n = ::pread(fd, uit.data() + klaar, size_t(max - klaar), off_t(vanaf + klaar));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        klaar += n;
    }
    uit.truncate(qsizetype(klaar));
    return uit;
}

// Whether the file ends the way a whole file of its format ends: cut short
// in copying, it would not.
bool heelEinde(const QByteArray& soort, const QByteArray& einde)
{
    if (soort == "png")
        return einde.endsWith(QByteArrayLiteral("\0\0\0\0IEND\xae\x42\x60\x82"));
    if (soort == "gif")
        return einde.endsWith(';');
    if (soort == "jpeg")
        return einde.endsWith("\xff\xd9");
    return false;
}

// What the header and the end of the file say; none when only decoding can tell.
std::optional<Soort> bekijkKop(const QString& pad)
{
    Soort fout = Soort::Geen;
    struct stat st {};
    const int fd = openGewoon(pad, fout, st);
    if (fd < 0)
        return fout;
    QFile bestand;
    if (st.st_size > kMaxPlaatje || !bestand.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return st.st_size > kMaxPlaatje ? std::optional(Soort::TeGroot) : std::nullopt;
    }
    const QByteArray soort = soortVan(leesStuk(fd, 0, 8));
    if (soort.isEmpty() || !heelEinde(soort, leesStuk(fd, std::max<qint64>(0, st.st_size - 16), 16)))
        return std::nullopt;
    QImageReader reader(&bestand, soort);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    const QSize grootte = reader.size();
    if (grootte.isEmpty())
        return std::nullopt;
    if (grootte.width() > kMaxPixels || grootte.height() > kMaxPixels)
        return Soort::TeGroot;
    return Soort::Geen;
}

} // namespace

Soort toetsPlaatje(const QString& pad, Toets toets)
{
    if (toets == Toets::Geheel)
        return ontcijfer(pad).fout;
    const std::optional<Bekeken::Stempel> stempel = Bekeken::stempel(pad);
    if (!stempel)
        return ontcijfer(pad).fout; // says why: missing, a folder, a FIFO ...
    if (const std::optional<Soort> eerder = Bekeken::gevonden(Bekeken::Wat::Plaatje, pad, *stempel))
        return *eerder;
    if (const std::optional<Soort> kop = bekijkKop(pad)) {
        Bekeken::onthoud(Bekeken::Wat::Plaatje, pad, *stempel, *kop);
        return *kop;
    }
    return leesPlaatje(pad).fout;
}

QStringList bestandenMet(const QString& map, const QString& extensie)
{
    QStringList uit;
    for (const QFileInfo& bestand : QDir(map).entryInfoList(QDir::Files)) {
        if (bestand.fileName().endsWith(extensie, Qt::CaseInsensitive))
            uit << bestand.filePath();
    }
    return uit;
}

} // namespace Inlezen

namespace Inlezen {

QString plaatjeFout(Probleem::Soort soort)
{
    // Handled here because bestandsFout gets no bound from this method and would name 0 MB.
    if (soort == Probleem::Soort::TeGroot) {
        return QStringLiteral("het plaatje is te groot (meer dan %1 MB of meer dan %2 x %2 beeldpunten)")
            .arg(kMaxPlaatje / kMB)
            .arg(kMaxPixels);
    }
    if (soort == Probleem::Soort::Ontbreekt)
        return QStringLiteral("het plaatje ontbreekt");
    return bestandsFout(soort);
}

} // namespace Inlezen

namespace Inlezen {

namespace {

// The cache key of a picture file: its path and what says it changed; empty
// when it is no regular file.
QString sleutel(const QString& pad)
{
    struct stat st {};
    if (::stat(QFile::encodeName(pad).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return QStringLiteral("kwekelo-plaatje:%1:%2:%3:%4")
        .arg(pad)
        .arg(qint64(st.st_mtim.tv_sec))
        .arg(qint64(st.st_mtim.tv_nsec))
        .arg(qint64(st.st_size));
}

} // namespace

QPixmap pixmap(const QString& pad)
{
    const QString naam = sleutel(pad);
    if (naam.isEmpty())
        return {};
    QPixmap beeld;
    if (QPixmapCache::find(naam, &beeld))
        return beeld;
    const Plaatje plaatje = leesPlaatje(pad);
    if (!plaatje.ok())
        return {};
    beeld = QPixmap::fromImage(plaatje.beeld);
    QPixmapCache::insert(naam, beeld);
    return beeld;
}

namespace {

// A kept picture: one of at most 256 colours packed (zlib over its bytes of
// one a pixel, about a tenth of them, unpacked in about a millisecond for a
// collage), or the image as it is.
struct Bewaard {
    QImage beeld;
    QByteArray ingepakt;
    QSize grootte;
    qsizetype regel = 0;
    QList<QRgb> kleuren;

    int kosten() const { return int((beeld.sizeInBytes() + ingepakt.size()) / 1024) + 1; }
    QImage uitgepakt() const
    {
        if (ingepakt.isEmpty())
            return beeld;
        const QByteArray bytes = qUncompress(ingepakt);
        QImage uit(grootte, QImage::Format_Indexed8);
        if (uit.isNull() || uit.bytesPerLine() != regel || bytes.size() != uit.sizeInBytes())
            return {};
        std::memcpy(uit.bits(), bytes.constData(), size_t(bytes.size()));
        uit.setColorTable(kleuren);
        return uit;
    }
};

Bewaard bewaring(const QImage& beeld, Vorm vorm)
{
    Bewaard uit;
    if (vorm == Vorm::Ingepakt && beeld.format() == QImage::Format_Indexed8) {
        uit.ingepakt = qCompress(beeld.constBits(), qsizetype(beeld.sizeInBytes()), 1);
        // qCompress leaves the room of its working buffer in the array.
        uit.ingepakt.squeeze();
        uit.grootte = beeld.size();
        uit.regel = beeld.bytesPerLine();
        uit.kleuren = beeld.colorTable();
    } else {
        uit.beeld = beeld;
    }
    return uit;
}

// Costs in KiB: room for the collages of the menu and the exercises.
QCache<QString, Bewaard>& bewaard()
{
    static QCache<QString, Bewaard> beelden(4 * 1024);
    return beelden;
}

QImage compactGelezen(const QString& pad)
{
    const Plaatje plaatje = leesPlaatje(pad);
    return plaatje.ok() ? compact(plaatje.beeld) : QImage();
}

// The picture kept for `naam`, read and kept in the form `vorm` when it is not there.
const Bewaard* gevondenOfGelezen(const QString& naam, const QString& pad, Vorm vorm)
{
    if (const Bewaard* gevonden = bewaard().object(naam))
        return gevonden;
    const QImage gelezen = compactGelezen(pad);
    if (gelezen.isNull())
        return nullptr;
    auto* nieuw = new Bewaard(bewaring(gelezen, vorm));
    const int kosten = nieuw->kosten();
    return bewaard().insert(naam, nieuw, kosten) ? bewaard().object(naam) : nullptr;
}

} // namespace

bool bewaar(const QString& pad, Vorm vorm)
{
    const QString naam = sleutel(pad);
    return !naam.isEmpty() && gevondenOfGelezen(naam, pad, vorm);
}

QImage beeld(const QString& pad)
{
    const QString naam = sleutel(pad);
    if (naam.isEmpty())
        return {};
    if (const Bewaard* gevonden = gevondenOfGelezen(naam, pad, Vorm::Ingepakt))
        return gevonden->uitgepakt();
    return compactGelezen(pad);
}

QImage neemBeeld(const QString& pad)
{
    const QString naam = sleutel(pad);
    if (naam.isEmpty())
        return {};
    // Read past what is kept when it is not there: putting it in only to take
    // it out again could push the pictures that are kept out.
    if (const std::unique_ptr<Bewaard> gevonden{bewaard().take(naam)})
        return gevonden->uitgepakt();
    return compactGelezen(pad);
}

QImage compact(const QImage& image)
{
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        return image;
    QImage uit(image.size(), QImage::Format_Indexed8);
    QList<QRgb> kleuren;
    QHash<QRgb, uchar> plek;
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* regel = uit.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            auto it = plek.constFind(in[x]);
            if (it == plek.constEnd()) {
                if (kleuren.size() == 256)
                    return image;
                it = plek.insert(in[x], uchar(kleuren.size()));
                kleuren.append(in[x]);
            }
            regel[x] = *it;
        }
    }
    uit.setColorTable(kleuren);
    return uit;
}

} // namespace Inlezen
