/*
 * Packs a lesson folder into a ZIP in memory and unpacks such a ZIP into a folder. Both directions
 * go by the same rules: naamProbleem decides which names belong in a lesson, limiet how large each
 * file may be, and puntenProbleem how large a picture may be. pak leaves out files whose name does
 * not belong and fails as a whole on one that is too large. pakUit checks each entry before
 * anything of it is written and stops at the first one it refuses; what was unpacked before that
 * stays in the target folder, for the caller to deal with.
 */
#include "lesmaker/LesArchief.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include "inhoud/Geteld.h"
#include "inhoud/Stemmen.h"
#include "inhoud/VeiligSchrijven.h"
#include "lesmaker/Les.h"

namespace LesArchief {
namespace {

const QString kWoorden = QStringLiteral("Geluid/Woorden");
constexpr int kMaxNaamBytes = 255; // one name in a folder, as the file systems allow
// How much libarchive reads from the archive file at a time.
constexpr qint64 kLeesBlok = 64 * 1024;

// Readers and writers are both of type archive but each has its own function to free it, so a
// unique_ptr needs the deleter that fits.
struct LeesArchief {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct SchrijfArchief {
    void operator()(archive* a) const { archive_write_free(a); }
};
// For the entry that pak makes itself. The entry in pakUit belongs to the reader and must not be
// freed there.
struct Onderdeel {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

QString extensie(const QString& naam)
{
    // Only the part after the last dot counts, in lower case: "foto.PNG" gives "png", and a name
    // without a dot gives an empty string.
    const qsizetype punt = naam.lastIndexOf(QLatin1Char('.'));
    return punt < 0 ? QString() : naam.mid(punt + 1).toLower();
}

QString megabytes(qint64 bytes)
{
    // Whole megabytes, rounded down.
    return QStringLiteral("%1 MB").arg(bytes / Inlezen::kMB);
}

// One name inside a folder: what every file system and the quiz can hold.
QString deelProbleem(const QString& deel)
{
    if (deel.isEmpty())
        return QStringLiteral("de naam heeft een leeg deel (//)");
    // Also catches "." and "..", so neither gets through as part of a path.
    if (deel.startsWith(QLatin1Char('.')))
        return QStringLiteral("een naam die met een punt begint, is verborgen");
    // Counted in UTF-8 bytes and not in characters, since that is how the limit works: an "é"
    // takes two.
    if (deel.toUtf8().size() > kMaxNaamBytes)
        return QStringLiteral("de naam is te lang");
    for (const QChar c : deel) {
        if (c.category() == QChar::Other_Control || c == QLatin1Char('\\'))
            return QStringLiteral("de naam bevat een teken dat niet in een bestandsnaam hoort");
    }
    return {};
}

// Why the quiz would not show this picture file, by its size in points;
// empty when it would (or when it is no picture it can read at all).
QString puntenProbleem(QIODevice* plaatje)
{
    // Asks for the dimensions without decoding the picture. When they cannot be found the size is
    // -1 x -1, which passes the test below. The callers hand over a device that is not open yet;
    // the reader opens it.
    const QSize punten = QImageReader(plaatje).size();
    if (punten.width() <= Inlezen::kMaxPixels && punten.height() <= Inlezen::kMaxPixels)
        return {};
    return QStringLiteral("het plaatje is %1 x %2 punten; Kwekelo toont er hoogstens %3 x %3")
        .arg(punten.width())
        .arg(punten.height())
        .arg(Inlezen::kMaxPixels);
}

// A refusal has no lesson folder, so the last field stays empty.
Uitgepakt weiger(Weigering w, const QString& onderdeel, const QString& reden)
{
    return {w, onderdeel, reden, {}};
}

// Writes all bytes, whatever the system takes at once.
bool schrijfAlles(int fd, const char* bytes, size_t lengte)
{
    while (lengte > 0) {
        // write may take less than it was given. If 40 of 64 KB are taken, the next round offers
        // the other 24. A result of 0 counts as a failure too, because the loop would otherwise
        // never end.
        const ssize_t n = ::write(fd, bytes, lengte);
        if (n <= 0)
            return false;
        bytes += n;
        lengte -= size_t(n);
    }
    return true;
}

// Called by libarchive with each piece of the ZIP; doel is the byte array given to
// archive_write_open. Returning the full length says that everything was taken.
la_ssize_t schrijfInGeheugen(archive*, void* doel, const void* bytes, size_t lengte)
{
    static_cast<QByteArray*>(doel)->append(static_cast<const char*>(bytes), qsizetype(lengte));
    return la_ssize_t(lengte);
}

} // namespace

// The largest size in bytes for a file, by its path inside the lesson, without the top folder.
qint64 limiet(const QString& pad)
{
    if (pad.startsWith(QLatin1String("Beeld/")))
        return Inlezen::kMaxPlaatje;
    // Has to come before the test for "Geluid/", which matches these paths as well:
    // "Geluid/Woorden/appel.wav" would otherwise get the limit of an ordinary sound.
    if (pad.startsWith(kWoorden + QLatin1Char('/')))
        return Stemmen::kMaxStem;
    if (pad.startsWith(QLatin1String("Geluid/")))
        return extensie(pad) == QLatin1String("mid") ? Inlezen::kMaxMuziek : Inlezen::kMaxGeluid;
    return Inlezen::kMaxTekst; // les.json and Data
}

QString Uitgepakt::melding() const
{
    return onderdeel.isEmpty() ? reden : QStringLiteral("%1: %2").arg(onderdeel, reden);
}

// Gives the reason why a path inside the lesson is refused, or an empty string when it is fine. A
// slash at the end marks a folder. It works as a list of what is allowed, so a new kind of lesson
// file has to be added here before it can be packed or unpacked.
QString naamProbleem(const QString& pad)
{
    const bool isMap = pad.endsWith(QLatin1Char('/'));
    const QString naam = isMap ? pad.chopped(1) : pad;
    const QStringList delen = naam.split(QLatin1Char('/'));
    for (const QString& deel : delen) {
        const QString probleem = deelProbleem(deel);
        if (!probleem.isEmpty())
            return probleem;
    }
    // Everything before the last slash: "Geluid/Woorden/appel.wav" gives "Geluid/Woorden" here and
    // "appel.wav" as bestand. A file directly in the lesson gives an empty map. Deeper folders
    // match none of the cases below and are refused.
    const QString map = naam.section(QLatin1Char('/'), 0, -2);
    const QString bestand = delen.last();
    const QString soort = extensie(bestand);
    if (isMap) {
        if (naam == QLatin1String("Beeld") || naam == QLatin1String("Data") || naam == QLatin1String("Geluid") ||
            naam == kWoorden)
            return {};
        return QStringLiteral("Kwekelo gebruikt geen map met deze naam");
    }
    // Folder names must match exactly, capitals included. Extensions may be in capitals, except
    // for the spoken words, where ".wav" has to be in lower case because the name is tested as it
    // stands. There the part before it must be a word that Stemmen::magStem accepts.
    bool bruikbaar = false;
    if (map.isEmpty())
        bruikbaar = bestand == Les::bestandsNaam();
    else if (map == QLatin1String("Beeld"))
        bruikbaar = QStringList{QStringLiteral("gif"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                QStringLiteral("png"), QStringLiteral("bmp")}
                        .contains(soort);
    else if (map == QLatin1String("Data"))
        bruikbaar = soort == QLatin1String("txt");
    else if (map == QLatin1String("Geluid"))
        bruikbaar = soort == QLatin1String("wav") || soort == QLatin1String("mid");
    else if (map == kWoorden)
        bruikbaar = bestand.endsWith(QLatin1String(".wav")) && Stemmen::magStem(bestand.chopped(4));
    return bruikbaar ? QString() : QStringLiteral("Kwekelo gebruikt geen bestand met deze naam");
}

QStringList bestanden(const QString& map)
{
    // The fixed order of the folders and the sorting by name give the same list for the same
    // lesson each time, which pak needs to make the same file again. Files with other names are
    // left out without a message.
    QStringList uit;
    for (const QString& sub :
         {QString(), QStringLiteral("Beeld"), QStringLiteral("Data"), QStringLiteral("Geluid"), kWoorden}) {
        const QString voor = sub.isEmpty() ? QString() : sub + QLatin1Char('/');
        const QStringList namen =
            QDir(map + QLatin1Char('/') + sub).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString& naam : namen) {
            if (!VeiligSchrijven::isHalfBestand(naam) && naamProbleem(voor + naam).isEmpty())
                uit << voor + naam;
        }
    }
    return uit;
}

bool pak(const QString& map, const QString& top, QByteArray* zip, QString* fout)
{
    // Sets the reason, if asked for, and gives the false to return. *zip is only assigned after
    // the writer was closed without error, so a failure leaves it as it was.
    const auto mislukt = [&](const QString& reden) {
        if (fout)
            *fout = reden;
        return false;
    };
    // libarchive's own words are for the terminal; the teacher reads ours.
    const auto geweigerd = [](archive* a, const QString& wat) {
        // libarchive may have no text for the error, hence the "?" in the log line.
        const char* waarom = archive_error_string(a);
        qWarning("%s: libarchive: %s", qPrintable(QCoreApplication::applicationName()), waarom ? waarom : "?");
        return QStringLiteral("%1 kon niet ingepakt worden").arg(wat);
    };
    const QStringList lijst = bestanden(map);
    QStringList mappen;
    for (const QString& sub :
         {QStringLiteral("Beeld"), QStringLiteral("Data"), QStringLiteral("Geluid"), QString(kWoorden)}) {
        if (QFileInfo(map + QLatin1Char('/') + sub).isDir())
            mappen << sub + QLatin1Char('/');
    }
    // The extra 1 is the top folder, which gets an entry of its own. pakUit counts folders against
    // the same maximum, so a lesson on the limit can still be unpacked.
    if (lijst.size() + mappen.size() + 1 > kMaxOnderdelen)
        return mislukt(QStringLiteral("de les heeft meer dan %1 bestanden").arg(kMaxOnderdelen));

    // Before the writer: freeing a writer that was not closed (a refusal
    // halfway) still writes its last bytes here.
    QByteArray uit;
    std::unique_ptr<archive, SchrijfArchief> a(archive_write_new());
    // Names in UTF-8 whatever the locale, and no padding after the last entry.
    if (archive_write_set_format_zip(a.get()) != ARCHIVE_OK ||
        archive_write_set_options(a.get(), "zip:hdrcharset=UTF-8") != ARCHIVE_OK ||
        archive_write_set_bytes_per_block(a.get(), 0) != ARCHIVE_OK ||
        archive_write_open(a.get(), &uit, nullptr, schrijfInGeheugen, nullptr) != ARCHIVE_OK)
        return mislukt(geweigerd(a.get(), QStringLiteral("de les")));

    std::unique_ptr<archive_entry, Onderdeel> e(archive_entry_new());
    // Writes the header of one entry. The entry is reused, so it is cleared first to keep nothing
    // of the previous one. The size must be right at this point, because the data follows the
    // header. Permissions are fixed and not taken from the disk, and a warning from libarchive
    // counts as a failure.
    const auto kop = [&](const QString& naam, int soort, qint64 grootte, const QDateTime& tijd) {
        archive_entry_clear(e.get());
        archive_entry_set_pathname_utf8(e.get(), (top + QLatin1Char('/') + naam).toUtf8().constData());
        archive_entry_set_filetype(e.get(), unsigned(soort));
        archive_entry_set_perm(e.get(), soort == AE_IFDIR ? 0755 : 0644);
        archive_entry_set_size(e.get(), grootte);
        archive_entry_set_mtime(e.get(), tijd.toSecsSinceEpoch(), 0);
        return archive_write_header(a.get(), e.get()) == ARCHIVE_OK;
    };
    // Every time from the folder itself: the same lesson gives the same file.
    for (const QString& sub : QStringList{QString()} + mappen) {
        // The empty name comes first and gives the entry "top/", so the lesson's folder stands at
        // the front, then its subfolders, then the files.
        if (!kop(sub, AE_IFDIR, 0, QFileInfo(map + QLatin1Char('/') + sub).lastModified()))
            return mislukt(geweigerd(a.get(), QStringLiteral("de les")));
    }
    qint64 totaal = 0;
    for (const QString& naam : lijst) {
        const QString pad = map + QLatin1Char('/') + naam;
        // A file that cannot be read or is over its limit stops the packing, so a lesson is never
        // packed with a listed file left out.
        const Inlezen::Bytes bestand = Inlezen::lees(pad, limiet(naam));
        if (!bestand.ok())
            return mislukt(QStringLiteral("%1: %2").arg(naam, bestandsFout(bestand.fout, limiet(naam))));
        totaal += bestand.bytes.size();
        // Counts the bytes before compression, as pakUit does with the same maximum.
        if (totaal > kMaxUitgepakt)
            return mislukt(QStringLiteral("de les is groter dan %1").arg(megabytes(kMaxUitgepakt)));
        if (naam.startsWith(QLatin1String("Beeld/"))) {
            // QBuffer wants a pointer to a byte array that may change; it is only read here, so
            // the cast changes nothing.
            QBuffer plaatje(const_cast<QByteArray*>(&bestand.bytes));
            const QString probleem = puntenProbleem(&plaatje);
            if (!probleem.isEmpty())
                return mislukt(QStringLiteral("%1: %2").arg(naam, probleem));
        }
        // archive_write_data gives the number of bytes it took, and anything but the full size is
        // a failure. An empty file gives 0 for 0 and passes.
        if (!kop(naam, AE_IFREG, bestand.bytes.size(), QFileInfo(pad).lastModified()) ||
            archive_write_data(a.get(), bestand.bytes.constData(), size_t(bestand.bytes.size())) !=
                la_ssize_t(bestand.bytes.size()))
            return mislukt(geweigerd(a.get(), naam));
    }
    // Closing writes the list of entries at the end of the ZIP. Before that uit is no complete
    // archive, so the result is copied out only afterwards.
    if (archive_write_close(a.get()) != ARCHIVE_OK)
        return mislukt(geweigerd(a.get(), QStringLiteral("de les")));
    *zip = uit;
    return true;
}

Uitgepakt pakUit(const QString& bestand, const QString& map)
{
    const QFileInfo info(bestand);
    // A FIFO or device would block or never end; a file this large is no lesson.
    if (!info.isFile())
        return weiger(Weigering::GeenArchief, {}, QStringLiteral("dit is geen gewoon bestand"));
    // A ZIP has headers and names on top of its content, so the file may be 16 MB larger than the
    // unpacked lesson.
    if (info.size() > kMaxUitgepakt + 16 * Inlezen::kMB)
        return weiger(Weigering::TeGroot, {},
                      QStringLiteral("het bestand is groter dan een les kan zijn (%1)").arg(megabytes(kMaxUitgepakt)));

    std::unique_ptr<archive, LeesArchief> a(archive_read_new());
    // ZIP only: the one format we write, and the fewest readers hostile bytes can reach.
    archive_read_support_format_zip(a.get());
    if (archive_read_open_filename(a.get(), QFile::encodeName(bestand).constData(), size_t(kLeesBlok)) != ARCHIVE_OK)
        return weiger(Weigering::GeenArchief, {}, QStringLiteral("dit is geen Kwekelo-les (geen ZIP-archief)"));

    // top is the name of the one folder that holds the lesson, set by the first entry. gezien
    // holds the paths inside it that were already met.
    QString top;
    QSet<QString> gezien;
    int aantal = 0;
    qint64 totaal = 0;
    archive_entry* e = nullptr;
    for (;;) {
        const int r = archive_read_next_header(a.get(), &e);
        if (r == ARCHIVE_EOF)
            break;
        // Opening does not yet prove that the file is a ZIP; that shows at the first header. A
        // failure before any entry therefore means another kind of file, and a later one means a
        // ZIP that is damaged or cut short. Warnings are refused too.
        if (r != ARCHIVE_OK) {
            if (aantal == 0)
                return weiger(Weigering::GeenArchief, {},
                              QStringLiteral("dit is geen Kwekelo-les (geen leesbaar ZIP-archief)"));
            return weiger(Weigering::Beschadigd, {},
                          geteld(aantal, QStringLiteral("het bestand is beschadigd of onvolledig (na %1 onderdeel)"),
                                 QStringLiteral("het bestand is beschadigd of onvolledig (na %1 onderdelen)")));
        }
        if (++aantal > kMaxOnderdelen)
            return weiger(Weigering::TeVeel, {},
                          QStringLiteral("het archief heeft meer dan %1 onderdelen").arg(kMaxOnderdelen));

        // The pointer may be null when the name cannot be given as UTF-8. The raw bytes are taken
        // then, and the test below decides about them.
        const char* ruw = archive_entry_pathname_utf8(e);
        if (!ruw)
            ruw = archive_entry_pathname(e);
        const QByteArray ruweNaam(ruw ? ruw : "");
        const QString naam = QString::fromUtf8(ruweNaam);
        // Bytes that are not valid UTF-8 are replaced when they are read, so turning the name back
        // gives other bytes. A single byte 0xFF, for example, comes back as the three bytes EF BF
        // BD and the name is refused.
        if (naam.isEmpty() || naam.toUtf8() != ruweNaam)
            return weiger(Weigering::OnbruikbareNaam, naam, QStringLiteral("de naam is geen leesbare tekst"));
        if (naam.startsWith(QLatin1Char('/')) ||
            (naam.size() >= 2 && naam.at(0).isLetter() && naam.at(1) == QLatin1Char(':')))
            return weiger(Weigering::AbsoluutPad, naam,
                          QStringLiteral("de naam begint bij de hoofdmap (een absoluut pad)"));
        // The slash at the end goes first, so "les/Beeld/" gives two parts and no empty third.
        // Because whole parts are compared with "..", a name such as "a..b" is not taken for
        // climbing.
        QStringList delen = (naam.endsWith(QLatin1Char('/')) ? naam.chopped(1) : naam).split(QLatin1Char('/'));
        if (delen.contains(QStringLiteral("..")))
            return weiger(Weigering::Klimt, naam, QStringLiteral("de naam klimt met \"..\" uit de les"));

        const auto soort = archive_entry_filetype(e);
        // A hard link can carry the type of an ordinary file, so it is asked for separately.
        if (archive_entry_hardlink(e) || soort == AE_IFLNK)
            return weiger(Weigering::Link, naam, QStringLiteral("een link wordt niet uitgepakt"));
        if (soort != AE_IFREG && soort != AE_IFDIR)
            return weiger(Weigering::Apparaat, naam,
                          QStringLiteral("een apparaat, FIFO of socket wordt niet uitgepakt"));
        if (archive_entry_is_encrypted(e))
            return weiger(Weigering::Beschadigd, naam, QStringLiteral("dit onderdeel is versleuteld"));
        const QString eerste = delen.takeFirst();
        // deelProbleem refuses an empty part, so top is filled once the first entry has passed,
        // and an empty top after the loop means that the archive had no entries.
        if (top.isEmpty()) {
            const QString probleem = deelProbleem(eerste);
            if (!probleem.isEmpty() || eerste == QLatin1String("."))
                return weiger(Weigering::OnbruikbareNaam, naam,
                              probleem.isEmpty() ? QStringLiteral("geen map") : probleem);
            top = eerste;
        } else if (eerste != top) {
            return weiger(Weigering::OnbruikbareNaam, naam,
                          QStringLiteral("de les staat in de map \"%1\"; dit staat ernaast").arg(top));
        }
        if (delen.isEmpty() && soort == AE_IFREG)
            return weiger(Weigering::OnbruikbareNaam, naam, QStringLiteral("de les hoort in één map te staan"));
        // The path without the top folder: "les/Geluid/Woorden/appel.wav" becomes
        // "Geluid/Woorden/appel.wav". A folder gets its slash back, also when the archive left it
        // out, because naamProbleem recognises folders by it.
        QString binnen = delen.join(QLatin1Char('/'));
        if (soort == AE_IFDIR && !binnen.isEmpty() && !binnen.endsWith(QLatin1Char('/')))
            binnen += QLatin1Char('/');
        // An empty path is the lesson's own folder, whose name was already tested as top.
        if (!binnen.isEmpty()) {
            const QString probleem = naamProbleem(binnen);
            if (!probleem.isEmpty())
                return weiger(Weigering::OnbruikbareNaam, naam, probleem);
        }
        // Without the slash, so that a file and a folder of the same name count as the same name.
        const QString sleutel = binnen.endsWith(QLatin1Char('/')) ? binnen.chopped(1) : binnen;
        if (gezien.contains(sleutel))
            return weiger(Weigering::OnbruikbareNaam, naam, QStringLiteral("deze naam staat twee keer in het archief"));
        gezien.insert(sleutel);

        const QString doel =
            map + QLatin1Char('/') + top + (sleutel.isEmpty() ? QString() : QLatin1Char('/') + sleutel);
        if (soort == AE_IFDIR) {
            // mkpath also succeeds when the folder is already there, so a folder's entry may come
            // after the files in it.
            if (!QDir().mkpath(doel))
                return weiger(Weigering::OnbruikbareNaam, naam, QStringLiteral("de map kan niet gemaakt worden"));
            continue;
        }

        const qint64 grens = limiet(sleutel);
        const auto teGroot = [&] {
            return weiger(
                Weigering::TeGroot, naam,
                QStringLiteral("groter dan %1, meer dan Kwekelo van zo'n bestand leest").arg(megabytes(grens)));
        };
        const auto lesTeGroot = [&] {
            return weiger(Weigering::TeGroot, naam,
                          QStringLiteral("uitgepakt zou de les groter worden dan %1").arg(megabytes(kMaxUitgepakt)));
        };
        // The size in the header allows a refusal before a file is made. It can be absent or
        // wrong, so the bytes are counted again while unpacking.
        if (archive_entry_size_is_set(e)) {
            if (archive_entry_size(e) > grens)
                return teGroot();
            if (totaal + archive_entry_size(e) > kMaxUitgepakt)
                return lesTeGroot();
        }
        // An archive need not have entries for its folders, so the parent folder is made here when
        // needed.
        if (!QDir().mkpath(QFileInfo(doel).path()))
            return weiger(Weigering::OnbruikbareNaam, naam, QStringLiteral("de map kan niet gemaakt worden"));
        // Never through a link, never over anything already there.
        const int fd =
            ::open(QFile::encodeName(doel).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Opening also fails when the name exists already. On a file system that ignores capitals,
        // that stops "a.png" after "A.png", which gezien sees as two names. The permissions in the
        // archive are not used.
        if (fd < 0)
            return weiger(Weigering::OnbruikbareNaam, naam, QStringLiteral("dit bestand kan niet gemaakt worden"));
        // How far the archive file had been read before this entry's data, so that the ratio below
        // is about this entry only.
        const la_int64_t begin = archive_filter_bytes(a.get(), -1);
        qint64 geschreven = 0;
        // Every refusal while the file is open goes through here, so that the descriptor is closed
        // each time.
        const auto klaar = [fd](Uitgepakt u) {
            ::close(fd);
            return u;
        };
        for (;;) {
            const void* blok = nullptr;
            size_t lengte = 0;
            la_int64_t plek = 0;
            const int d = archive_read_data_block(a.get(), &blok, &lengte, &plek);
            if (d == ARCHIVE_EOF)
                break;
            // Each block must start where the last one ended; a gap or a jump back counts as
            // damage. This also keeps geschreven equal to the length of the file on disk.
            if (d != ARCHIVE_OK || plek != geschreven)
                return klaar(weiger(Weigering::Beschadigd, naam, QStringLiteral("dit onderdeel is beschadigd")));
            geschreven += qint64(lengte);
            totaal += qint64(lengte);
            if (geschreven > grens)
                return klaar(teGroot());
            if (totaal > kMaxUitgepakt)
                return klaar(lesTeGroot());
            // At least 1, so that the product below is never zero. The ratio is tested by
            // multiplying and not by dividing: 20 MB out of 10 KB is 2048 times as large. Up to
            // kBomVanaf the ratio does not matter, since a small file of repeated bytes may well
            // pack that tightly.
            const qint64 ingepakt = std::max<qint64>(1, archive_filter_bytes(a.get(), -1) - begin);
            if (geschreven > kBomVanaf && geschreven > kMaxVerhouding * ingepakt)
                return klaar(
                    weiger(Weigering::Bom, naam,
                           QStringLiteral("pakt meer dan %1 keer zo groot uit: een zip-bom").arg(kMaxVerhouding)));
            // Comes after all the limits, so a block that goes over one is never written.
            if (!schrijfAlles(fd, static_cast<const char*>(blok), lengte))
                return klaar(weiger(Weigering::OnbruikbareNaam, naam, QStringLiteral("kan niet geschreven worden")));
        }
        // Closing can still report that writing failed, so its result counts as well.
        if (::close(fd) != 0)
            return weiger(Weigering::OnbruikbareNaam, naam, QStringLiteral("kan niet geschreven worden"));
        // The dimensions can only be read once the whole file is on disk and closed.
        if (sleutel.startsWith(QLatin1String("Beeld/"))) {
            QFile plaatje(doel);
            const QString probleem = puntenProbleem(&plaatje);
            if (!probleem.isEmpty())
                return weiger(Weigering::TeGroot, naam, probleem);
        }
    }
    if (top.isEmpty())
        return weiger(Weigering::GeenArchief, {}, QStringLiteral("het archief is leeg"));
    // Reached only when every entry was accepted; les then points to the lesson's own folder
    // inside map.
    Uitgepakt uit;
    uit.les = map + QLatin1Char('/') + top;
    return uit;
}

} // namespace LesArchief
