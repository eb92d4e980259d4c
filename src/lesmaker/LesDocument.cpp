/*
 * Holds one lesson between disk and undo stack: it loads the lesson under a lock, records changes
 * as undoable steps, saves it, and keeps a recovery copy of unsaved work. A new lesson, a shared
 * file and a copy saved elsewhere all end in open(), which sets map_, alleenLezen_ and opDeSchijf_
 * for the methods called later. Lock file, call socket and recovery file are named after one key
 * made from the folder path, so separate processes can find each other. Methods that bring in a
 * picture write its file first and record the step in bewerking_ afterwards, so no word points at
 * a picture that failed to be written.
 */
#include "lesmaker/LesDocument.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include "inhoud/Inlezen.h"
#include "inhoud/Klaargezet.h"
#include "inhoud/Paden.h"
#include "inhoud/Stemmen.h"
#include "inhoud/VeiligSchrijven.h"
#include "lesmaker/LesDelen.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/PlaatjePassen.h"
#include "lesmaker/UitMap.h"
#include "lesmaker/Vraagregel.h"

namespace {

// The recovery file names the lesson it belongs to, beside the lesson itself.
const QString kHerstelVan = QStringLiteral("herstelVan");

// Empty when the user has no home folder: then no recovery copy is kept.
QString herstelMap()
{
    return Paden::eigenMap(QStandardPaths::GenericDataLocation, QStringLiteral("kwekelo/herstel"));
}

// A file in herstelMap(); empty where there is none.
QString inHerstel(const QString& naam)
{
    const QString map = herstelMap();
    // Without this test an empty folder would turn the name into a path at the root of the disk.
    return map.isEmpty() ? QString() : map + QLatin1Char('/') + naam;
}

// The first 16 hex digits of the path's SHA-1: a short name without slashes, whatever the folder
// is called. Changing this would cut existing recovery files off from their lessons, because
// herstelbareLessen() compares file names with it.
QString sleutel(const QString& map)
{
    return QString::fromLatin1(QCryptographicHash::hash(map.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// Used for two waits in open(), connecting and writing, so a window that does not answer holds up
// the message for about two seconds at most.
constexpr int kRoepMs = 1000;

// The local socket of the lesson maker that has the lesson open.
QString roepNaam(const QString& map)
{
    return QStringLiteral("kwekelo-lesmaker-") + sleutel(map);
}

// Held by the lesson maker that has the lesson open; one that crashed holds it no more.
std::unique_ptr<QLockFile> slot(const QString& map)
{
    const QString pad = inHerstel(sleutel(map) + QStringLiteral(".lock"));
    // QLockFile does not create the folder its file goes in.
    if (!pad.isEmpty())
        QDir().mkpath(herstelMap());
    auto uit = std::make_unique<QLockFile>(pad);
    // A lesson stays open for hours, so a lock must not count as abandoned because of its age,
    // which by default it may after 30 seconds. With 0 a lock left by a crash is still recognised,
    // by its process no longer running.
    uit->setStaleLockTime(0);
    return uit;
}

} // namespace

// Sets up the chain that keeps unsaved work: a step on the undo stack calls veranderd(), which
// starts the one-shot timer, which calls bewaarHerstel().
LesDocument::LesDocument(QObject* parent) : QObject(parent)
{
    tmrHerstel = new QTimer(this);
    tmrHerstel->setSingleShot(true);
    tmrHerstel->setInterval(kHerstelMs);
    connect(tmrHerstel, &QTimer::timeout, this, &LesDocument::bewaarHerstel);
    // After the step is on the stack: an undo back to the saved lesson needs no copy.
    connect(bewerking_.stapel(), &QUndoStack::indexChanged, this, &LesDocument::veranderd);
}

// Defined here because the header only forward-declares QLockFile and QLocalServer, and unique_ptr
// needs the complete types to delete them.
LesDocument::~LesDocument() = default;

// Steady editing therefore cannot postpone the copy: with changes at 0 s and 1 s, one copy is
// written at 2 s and holds both.
void LesDocument::veranderd()
{
    // Not restarted by the next change: written a few seconds after the first.
    if (!tmrHerstel->isActive() && !bewerking_.opgeslagen())
        tmrHerstel->start();
}

QString LesDocument::plaatjePad(const QString& bestand) const
{
    return map_ + QStringLiteral("/Beeld/") + bestand;
}

// Without a function for messages the text is dropped; the caller still learns of the failure from
// the return value.
void LesDocument::toonFout(const QString& tekst)
{
    if (vragen.fout)
        vragen.fout(tekst);
}

// Whatever can refuse comes before the first member is changed, so after a false the lesson that
// was open is still there, with its lock.
bool LesDocument::open(const QString& map)
{
    const LesMap::Geladen geladen = LesMap::laad(map);
    if (!geladen.fout.isEmpty()) {
        toonFout(QStringLiteral("%1 kan niet geopend worden: %2.").arg(QDir::toNativeSeparators(map), geladen.fout));
        return false;
    }
    // One lesson maker at a time on a lesson: the other one's saves would be
    // overwritten without a word.
    std::unique_ptr<QLockFile> nieuwSlot;
    // Reopening the current folder takes no new lock: this document already has one, and a second
    // QLockFile on the same file would be refused. A read-only lesson needs none, since it is
    // never saved in place. The paths are cleaned so that "/lessen/Fruit/" and "/lessen/Fruit"
    // count as the same folder.
    if (!geladen.alleenLezen && QDir::cleanPath(map) != QDir::cleanPath(map_)) {
        nieuwSlot = slot(map);
        // A data folder where no lock can be made keeps no lesson from the teacher.
        if (!nieuwSlot->tryLock(0) && nieuwSlot->error() == QLockFile::LockFailedError) {
            // That window comes to the front, so the teacher sees where to go on.
            QLocalSocket ander;
            ander.connectToServer(roepNaam(map));
            // The steps run in order and stop at the first that fails; only when all succeed does
            // the message say that the other window is in front. The connection alone makes that
            // window emit gevraagd(); the text sent is not read there.
            const bool geroepen =
                ander.waitForConnected(kRoepMs) && ander.write("toon\n") > 0 && ander.waitForBytesWritten(kRoepMs);
            toonFout(
                QStringLiteral("De les \"%1\" is al open in een ander venster van de lesmaker%2. Werk daar "
                               "verder, of sluit dat venster eerst.")
                    .arg(geladen.les.naam, geroepen ? QStringLiteral(" (dat venster staat nu vooraan)") : QString()));
            return false;
        }
    }
    // Neither condition holds when the same folder is opened again: the lock and the socket then
    // stay as they are.
    if (nieuwSlot || geladen.alleenLezen) {
        // Replacing the old QLockFile releases the previous lesson. For a read-only lesson slot_
        // becomes null. A slot_ that is set does not prove the lock is held, because open() also
        // goes on when no lock file could be made.
        slot_ = std::move(nieuwSlot);
        roep_.reset();
        if (slot_) {
            // Where a second lesson maker on this lesson calls this one forward.
            roep_ = std::make_unique<QLocalServer>();
            // On Unix a crashed program leaves its socket file behind, and listen() would then
            // fail on the name being in use.
            QLocalServer::removeServer(roepNaam(map));
            connect(roep_.get(), &QLocalServer::newConnection, this, [this] {
                while (QLocalSocket* beller = roep_->nextPendingConnection()) {
                    // The server owns the sockets it hands out; without this they would pile up
                    // until the server itself is destroyed.
                    connect(beller, &QLocalSocket::disconnected, beller, &QObject::deleteLater);
                    Q_EMIT gevraagd();
                }
            });
            roep_->listen(roepNaam(map));
        }
    }
    map_ = map;
    alleenLezen_ = geladen.alleenLezen;
    // A timer still running was started for the lesson being left.
    tmrHerstel->stop();
    bewerking_.begin(geladen.les);
    // Read after map_ is set, since beschrijving() looks there. opslaan() compares against these
    // bytes to notice a change made elsewhere.
    opDeSchijf_ = beschrijving();

    // An unsaved version kept when the program stopped unexpectedly.
    Les herstel;
    QString fout;
    const Inlezen::Bytes bestand = Inlezen::lees(herstelPad(), Inlezen::kMaxTekst);
    // A copy equal to the lesson on disk has nothing to offer, so no question is asked.
    if (!alleenLezen_ && bestand.ok() && Les::uitJson(bestand.bytes, &herstel, &fout) && !(herstel == geladen.les)) {
        const bool terug =
            vragen.herstel &&
            vragen.herstel(QStringLiteral("Van de les \"%1\" is een versie bewaard die niet was opgeslagen (van %2). "
                                          "Wilt u die terughalen?")
                               .arg(geladen.les.naam,
                                    QFileInfo(herstelPad()).lastModified().toString(QStringLiteral("d-M-yyyy HH:mm"))));
        if (terug)
            bewerking_.verander(QStringLiteral("Teruggehaalde versie"), [&](Les& l) { l = herstel; });
    }
    // Removed after either answer, so the question does not return at the next opening. A version
    // taken back is an unsaved change again and gets a fresh copy through the timer.
    QFile::remove(herstelPad());
    Q_EMIT geopend();
    return true;
}

// The empty lesson is written to disk first and then goes through open(), so it gets its lock and
// socket like any other.
bool LesDocument::maakNieuw(const QString& naam)
{
    // Beside a lesson of the same name it is "Fruit (2)", as a copy taken in is.
    Les les;
    les.naam = naam;
    QString fout;
    const QString lessen = LesMap::lessenMap(&fout);
    if (lessen.isEmpty()) {
        toonFout(QStringLiteral("De les kan niet gemaakt worden.\n\n%1").arg(fout));
        return false;
    }
    QString map = lessen + QLatin1Char('/') + LesMap::mapNaam(naam);
    // The folder decides whether a name is free. With "Fruit" and "Fruit (2)" present, n = 2 gives
    // a taken folder and n = 3 gives "Fruit (3)". Each number is put on the original naam, so
    // numbers do not stack up.
    for (int n = 2; QFileInfo::exists(map); ++n) {
        les.naam = LesDelen::genummerd(naam, n);
        map = lessen + QLatin1Char('/') + LesMap::mapNaam(les.naam);
    }
    // The mask keeps the seconds since 1970 within 32 bits, 0 to 4294967295.
    les.zaad = QDateTime::currentDateTime().toSecsSinceEpoch() & 0xffffffffu;
    if (!LesMap::slaOp(map, les, &fout)) {
        toonFout(QStringLiteral("De les kan niet gemaakt worden.\n\n%1").arg(fout));
        return false;
    }
    return open(map);
}

bool LesDocument::openGedeeld(const QString& bestand)
{
    QString fout;
    const QString lessen = LesMap::lessenMap(&fout);
    // Without a lessons folder nothing is imported, and the default Geopend has an empty fout, so
    // its ok() is true. That is why the next test looks at lessen again, and why the message
    // chooses between two reasons.
    const LesDelen::Geopend geopend = lessen.isEmpty() ? LesDelen::Geopend{} : LesDelen::importeer(bestand, lessen);
    if (lessen.isEmpty() || !geopend.ok()) {
        toonFout(QStringLiteral("%1 kan niet geopend worden. Er is niets veranderd.\n\n%2")
                     .arg(QFileInfo(bestand).fileName(), lessen.isEmpty() ? fout : geopend.fout));
        return false;
    }
    // open() has already told the teacher why. The imported lesson stays among the lessons.
    if (!open(geopend.map))
        return false;
    if (vragen.bericht)
        vragen.bericht(geopend.naam == geopend.gedeeldeNaam
                           ? QStringLiteral("De les \"%1\" is geopend en staat nu bij uw lessen.").arg(geopend.naam)
                           : QStringLiteral("De les \"%1\" is geopend. U had al een les met deze naam; die blijft "
                                            "zoals hij was, deze heet bij uw lessen \"%2\".")
                                 .arg(geopend.gedeeldeNaam, geopend.naam));
    return true;
}

// Returns true only when the lesson on screen is also the one on disk; magVerder() relies on that
// before work is left.
bool LesDocument::opslaan()
{
    if (alleenLezen_) {
        opslaanAls();
        // opslaanAls() returns nothing, so its result is read from the state: after a cancel the
        // lesson is still read-only and this gives false.
        return !alleenLezen_ && bewerking_.opgeslagen();
    }
    // Saved meanwhile from elsewhere (another computer on a shared folder, --maak):
    // never over it without asking.
    if (beschrijving() != opDeSchijf_ &&
        !(vragen.overschrijven &&
          vragen.overschrijven(QStringLiteral("De les \"%1\" is veranderd sinds u hem opende, buiten dit venster "
                                              "(bijvoorbeeld op een andere computer). Opslaan vervangt die "
                                              "veranderingen door de uwe. Met \"Opslaan als\" bewaart u beide.")
                                   .arg(bewerking_.les().naam))))
        return false;
    LesMap::Opslag opslag;
    opslag.ruimOp = true;
    // Pictures used by any state the undo stack can return to are kept. After a crop, for
    // instance, the old picture is used only by an earlier state, and clearing it away would leave
    // the undo without its file.
    for (const Les& stand : bewerking_.standen())
        opslag.bewaar += LesMap::gebruiktePlaatjes(stand);
    QString fout;
    if (!LesMap::slaOp(map_, bewerking_.les(), &fout, nullptr, opslag)) {
        toonFout(QStringLiteral("De les is niet opgeslagen. De les zoals hij al opgeslagen was, is niet veranderd, "
                                "en uw werk staat nog in dit venster: probeer het opnieuw, of sla de les met "
                                "\"Opslaan als\" op een andere plek op.\n\n%1")
                     .arg(fout));
        return false;
    }
    // Reached only after the write succeeded, so a failed save keeps both its unsaved mark and its
    // recovery copy. opDeSchijf_ is read anew, otherwise the next save would take this one for a
    // change from outside.
    bewerking_.markeerOpgeslagen();
    opDeSchijf_ = beschrijving();
    tmrHerstel->stop();
    QFile::remove(herstelPad());
    return true;
}

// Each early return leaves the current lesson and its folder as they were; only a copy that was
// written leads on to open().
void LesDocument::opslaanAls()
{
    const QString lessen = LesMap::lessenMap();
    const QString start = lessen.isEmpty() ? LesMap::mapNaam(bewerking_.les().naam)
                                           : lessen + QLatin1Char('/') + LesMap::mapNaam(bewerking_.les().naam);
    if (!lessen.isEmpty())
        QDir().mkpath(lessen);
    const QString doel = vragen.kiesOpslaanAls ? vragen.kiesOpslaanAls(start) : QString();
    if (doel.isEmpty())
        return;
    const QDir map(doel);
    // Accepted are a folder that does not exist yet, an empty one, and one that holds a lesson.
    // Hidden files count as contents, so a folder with only a hidden file in it is refused.
    if (map.exists() && !map.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) &&
        !map.exists(Les::bestandsNaam())) {
        toonFout(QStringLiteral("In %1 staat al iets anders dan een les. Kies een nieuwe naam.")
                     .arg(QDir::toNativeSeparators(doel)));
        return;
    }
    // Never over a lesson another lesson maker is working on.
    const std::unique_ptr<QLockFile> daar = slot(doel);
    // The lesson's own folder is not tried, because this document holds that lock itself. As in
    // open(), only a lock held by another counts as a refusal, not a lock file that cannot be
    // made.
    if (QDir::cleanPath(doel) != QDir::cleanPath(map_) && !daar->tryLock(0) &&
        daar->error() == QLockFile::LockFailedError) {
        toonFout(QStringLiteral("In %1 staat een les die nu al open in een ander venster van de lesmaker staat. Kies "
                                "een andere naam.")
                     .arg(QDir::toNativeSeparators(doel)));
        return;
    }
    // daar lives until the end of this method, so it has to let go here: open(doel) below takes
    // its own lock on the same file and would otherwise be refused.
    daar->unlock();
    Les les = bewerking_.les();
    // A copy of a read-only lesson is named after the chosen folder: "/lessen/Fruit" becomes
    // "Fruit". A lesson of the teacher's own keeps its name.
    if (alleenLezen_)
        les.naam = map.dirName();
    QString fout;
    if (!LesMap::kopieer(map_, les, doel, &fout)) {
        toonFout(QStringLiteral("De les is niet opgeslagen.\n\n%1").arg(fout));
        return;
    }
    // This must come before open(): herstelPad() follows map_, which still points to the old
    // folder here.
    QFile::remove(herstelPad());
    bewerking_.markeerOpgeslagen();
    open(doel);
}

// With no function to ask, the answer is Annuleren, so unsaved work is not dropped unasked. A save
// that fails also gives false and keeps the caller where it is.
bool LesDocument::magVerder()
{
    if (bewerking_.opgeslagen())
        return true;
    const Keuze keuze =
        vragen.opslaan ? vragen.opslaan(QStringLiteral("De les \"%1\" is veranderd. Wilt u de veranderingen opslaan?")
                                            .arg(bewerking_.les().naam))
                       : Keuze::Annuleren;
    if (keuze == Keuze::Opslaan)
        return opslaan();
    if (keuze == Keuze::NietOpslaan) {
        // The teacher gave this work up, so it must not be offered again at the next opening.
        QFile::remove(herstelPad());
        bewerking_.begin(bewerking_.les()); // nothing to ask again
        return true;
    }
    return false;
}

// The raw bytes are compared, not the lesson read from them, so a rewrite that only changes the
// layout also counts as a change.
QByteArray LesDocument::beschrijving() const
{
    return Inlezen::lees(map_ + QLatin1Char('/') + Les::bestandsNaam(), Inlezen::kMaxTekst).bytes;
}

QString LesDocument::herstelPad() const
{
    return inHerstel(sleutel(map_) + QStringLiteral(".json"));
}

// True also when there is nothing to keep: no lesson, a read-only one, or no unsaved change. The
// timer is stopped first, so a direct call is not followed by a second write of the same work.
bool LesDocument::bewaarHerstel()
{
    tmrHerstel->stop();
    if (map_.isEmpty() || alleenLezen_ || bewerking_.opgeslagen())
        return true;
    QJsonObject herstel = QJsonDocument::fromJson(bewerking_.les().naarJson()).object();
    // The file name is a hash and cannot be turned back into a path, so the folder is stored
    // inside. herstelbareLessen() needs it to find the lesson.
    herstel.insert(kHerstelVan, map_);
    QString fout;
    // Asked again only to get the reason. With fout filled, the test below skips the write, which
    // would have no path to go to.
    if (herstelPad().isEmpty())
        Paden::eigenMap(QStandardPaths::GenericDataLocation, {}, &fout); // why, for the terminal
    if (!fout.isEmpty() ||
        !VeiligSchrijven::schrijf(herstelPad(), QJsonDocument(herstel).toJson(QJsonDocument::Indented), &fout)) {
        qWarning("%s", qPrintable(fout));
        Q_EMIT herstelMislukt(QStringLiteral("Let op: de reservekopie van uw werk kon niet bewaard worden. Sla de les "
                                             "op zodra het kan."));
        return false;
    }
    return true;
}

// Needs no open document: each file in the recovery folder is checked against the lesson it names
// and dropped at the first check it fails. QDir::Time puts the newest first.
QList<LesDocument::Herstelbaar> LesDocument::herstelbareLessen()
{
    QList<Herstelbaar> uit;
    if (herstelMap().isEmpty())
        return uit;
    const QDir map(herstelMap());
    for (const QFileInfo& info : map.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Time)) {
        const Inlezen::Bytes bestand = Inlezen::lees(info.filePath(), Inlezen::kMaxTekst);
        Les herstel;
        QString fout;
        if (!bestand.ok() || !Les::uitJson(bestand.bytes, &herstel, &fout))
            continue;
        const QString lesMap = QJsonDocument::fromJson(bestand.bytes).object().value(kHerstelVan).toString();
        // open() looks for a copy only under the key of the lesson's folder, so a file with
        // another name could be listed but never taken back.
        if (lesMap.isEmpty() || info.completeBaseName() != sleutel(lesMap))
            continue;
        const LesMap::Geladen geladen = LesMap::laad(lesMap);
        if (!geladen.fout.isEmpty() || geladen.alleenLezen || geladen.les == herstel)
            continue;
        const QFileInfo opgeslagen(lesMap + QLatin1Char('/') + Les::bestandsNaam());
        // A lesson saved after the copy was made has overtaken it: a copy of 10:05 beside a lesson
        // saved at 10:10 is skipped. Equal times pass.
        if (opgeslagen.lastModified() > info.lastModified())
            continue;
        // Still open in a lesson maker: its own window keeps the work.
        const std::unique_ptr<QLockFile> open = slot(lesMap);
        // Any failure to lock skips the lesson here, while open() goes on unless another holds the
        // lock. This lock is only a test and is released at once, so that the lesson can be opened
        // afterwards.
        if (!open->tryLock(0))
            continue;
        open->unlock();
        uit.append({lesMap, geladen.les.naam, info.lastModified()});
    }
    return uit;
}

// proef is a working copy that grows with each picture, so two files that yield the same word are
// told apart within one call. The lesson itself changes once at the end, and one undo takes the
// whole batch back.
LesDocument::Toegevoegd LesDocument::voegPlaatjesToe(const QStringList& paden)
{
    Toegevoegd uit;
    if (paden.isEmpty() || alleenLezen_)
        return uit;
    QList<Les::Woord> nieuw;
    Les proef = bewerking_.les();
    for (const QString& pad : paden) {
        const QString naam = QFileInfo(pad).fileName();
        // Always a new file: the old picture stays for undo until the lesson is reopened.
        const QStringList bezet = QDir(map_ + QStringLiteral("/Beeld")).entryList(QDir::Files);
        const UitMap::Nieuw gelezen = UitMap::woordUit(pad, proef, bezet, UitMap::AlInDeLes::Nummeren);
        QString fout;
        if (!gelezen.ok() || !LesMap::schrijfPlaatje(map_, gelezen.woord.plaatje, gelezen.bytes, &fout)) {
            uit.overgeslagen << QStringLiteral("%1: %2").arg(naam, gelezen.ok() ? fout : gelezen.fout);
            continue;
        }
        proef.woorden.append(gelezen.woord);
        nieuw.append(gelezen.woord);
    }
    // When no picture could be added there is no step, so the undo list gets no entry that does
    // nothing.
    if (!nieuw.isEmpty())
        bewerking_.verander(nieuw.size() == 1 ? QStringLiteral("Woord toevoegen") : QStringLiteral("Woorden toevoegen"),
                            [&](Les& l) { l.woorden.append(nieuw); });
    uit.woorden = nieuw.size();
    return uit;
}

QString LesDocument::hernoem(int i, const QString& nieuw)
{
    const QString probleem = bewerking_.les().woordProbleem(nieuw, i);
    if (!probleem.isEmpty())
        return probleem;
    // The voice goes with its word, and back with it on an undo.
    const QString stemmen = map_ + QStringLiteral("/Geluid/Woorden/");
    const QString van = stemmen + bewerking_.les().woorden.at(i).woord + QStringLiteral(".wav");
    const QString naar = stemmen + nieuw + QStringLiteral(".wav");
    LesBewerking::Bijwerking stem;
    // The voice moves only when its file exists and the new name is free, so another recording is
    // not replaced. Otherwise stem stays empty and only the word changes. The two functions, there
    // and back, hold copies of both paths because the second is needed long after this method has
    // returned.
    if (Stemmen::magStem(nieuw) && QFileInfo(van).isFile() && !QFileInfo::exists(naar))
        stem = {[=] { QFile::rename(van, naar); }, [=] { QFile::rename(naar, van); }};
    bewerking_.verander(
        QStringLiteral("Woord wijzigen"), [=](Les& l) { Vraagregel::hernoem(l, i, nieuw); }, std::move(stem));
    return {};
}

// The new text is built from the file as it is now: first the lesson, then the class. When klaar
// is false the lesson is set to empty and klas is not looked at.
QString LesDocument::zetKlaar(bool klaar, const QString& klas)
{
    const Inlezen::Bytes oud = Inlezen::lees(Klaargezet::confPad(), Inlezen::kMaxTekst);
    // Nothing put ready: nothing to put back.
    if (!klaar && !oud.ok())
        return {};
    QString fout;
    const QByteArray conf = klaar ? Klaargezet::metKlas(Klaargezet::metLes(oud.bytes, map_), klas)
                                  : Klaargezet::metLes(oud.bytes, QString());
    return VeiligSchrijven::schrijf(Klaargezet::confPad(), conf, &fout) ? QString() : fout;
}

// Only the folder is passed on, so what is shared is the lesson as last saved, without unsaved
// changes. An empty result means success, hence the general text for a failure that came without a
// reason.
QString LesDocument::deel(const QString& bestand)
{
    QString fout;
    return LesDelen::exporteer(map_, bestand, &fout) ? QString()
           : fout.isEmpty()                          ? QStringLiteral("het bestand kon niet geschreven worden")
                                                     : fout;
}

QString LesDocument::voegBeeldToe(const QImage& beeld, const QString& naam)
{
    if (alleenLezen_)
        return QStringLiteral("aan deze les kan niets toegevoegd worden");
    const QStringList bezet = QDir(map_ + QStringLiteral("/Beeld")).entryList(QDir::Files);
    const UitMap::Nieuw nieuw = UitMap::woordUit(beeld, naam, bewerking_.les(), bezet);
    QString fout = nieuw.fout;
    // fout starts as the reason from woordUit() and is filled by schrijfPlaatje() when only the
    // writing fails, so one return serves both.
    if (!nieuw.ok() || !LesMap::schrijfPlaatje(map_, nieuw.woord.plaatje, nieuw.bytes, &fout))
        return fout;
    bewerking_.verander(QStringLiteral("Woord toevoegen"), [&](Les& l) { l.woorden.append(nieuw.woord); });
    return {};
}

// All pictures are read before anything is written or made, so stopping halfway leaves the lesson
// and the disk alone. True means the folder was handled, even when every picture ended up in
// overgeslagen. toegevoegd must not be null.
bool LesDocument::voegMapToe(const QString& bron, Toegevoegd* toegevoegd, const UitMap::Voortgang& voortgang)
{
    const UitMap::Resultaat gelezen =
        UitMap::lees(bron, alleenLezen_ ? QList<Les::Woord>() : bewerking_.les().woorden, voortgang);
    if (gelezen.afgebroken) {
        toegevoegd->afgebroken = true;
        return false;
    }
    // Over the shipped lesson the photos become a new lesson, named after their folder.
    if (alleenLezen_ && !maakNieuw(QDir(bron).dirName()))
        return false;
    for (const UitMap::Overgeslagen& o : gelezen.overgeslagen)
        toegevoegd->overgeslagen << QStringLiteral("%1: %2").arg(o.bestand, o.reden);
    QList<Les::Woord> nieuw;
    // woorden and plaatjes run in step: entry i of one belongs to entry i of the other. A word is
    // taken only once its picture is on disk.
    for (int i = 0; i < gelezen.woorden.size(); ++i) {
        QString fout;
        if (LesMap::schrijfPlaatje(map_, gelezen.plaatjes.at(i).bestand, gelezen.plaatjes.at(i).bytes, &fout))
            nieuw << gelezen.woorden.at(i);
        else
            toegevoegd->overgeslagen << fout;
    }
    if (!nieuw.isEmpty())
        bewerking_.verander(QStringLiteral("Les maken uit een map"), [&](Les& l) { l.woorden.append(nieuw); });
    toegevoegd->woorden = nieuw.size();
    return true;
}

// i must be the index of an existing word. The old file is left alone and the word is pointed at a
// new one, which is what lets an undo bring the old picture back.
QString LesDocument::snijUit(int i, const QRect& stuk)
{
    const Les::Woord woord = bewerking_.les().woorden.at(i);
    const Inlezen::Plaatje oud = Inlezen::leesPlaatje(plaatjePad(woord.plaatje));
    if (!oud.ok())
        return QStringLiteral("Het plaatje van \"%1\" kan niet gelezen worden.").arg(woord.woord);
    // A selection may stick out: in a picture of 100 by 100, a piece 40 wide starting at x = 80
    // keeps 20 columns. One wholly outside changes nothing and is not reported as an error.
    const QRect binnen = stuk & oud.beeld.rect();
    if (binnen.isEmpty())
        return {};
    const QStringList bezet = QDir(map_ + QStringLiteral("/Beeld")).entryList(QDir::Files);
    const QByteArray bytes = PlaatjePassen::bewaar(oud.beeld.copy(binnen));
    const QString bestand = PlaatjePassen::bestandsNaam(woord.woord, bezet, PlaatjePassen::extensie(bytes));
    QString fout;
    if (!LesMap::schrijfPlaatje(map_, bestand, bytes, &fout))
        return fout;
    bewerking_.verander(QStringLiteral("Uitsnijden"), [=](Les& l) { Vraagregel::zetPlaatje(l, i, bestand); });
    return {};
}

// i must be the index of an existing word. graden goes to the rotation as it is; its sign also
// picks the text of the undo step.
QString LesDocument::draai(int i, int graden)
{
    const Les::Woord woord = bewerking_.les().woorden.at(i);
    const Inlezen::Plaatje oud = Inlezen::leesPlaatje(plaatjePad(woord.plaatje));
    if (!oud.ok())
        return QStringLiteral("Het plaatje van \"%1\" kan niet gelezen worden.").arg(woord.woord);
    // Turned without the picture box's empty edges, so it fills the box again.
    QImage beeld = oud.beeld.convertToFormat(QImage::Format_ARGB32);
    QRect inhoud;
    for (int y = 0; y < beeld.height(); ++y) {
        const auto* rij = reinterpret_cast<const QRgb*>(beeld.constScanLine(y));
        for (int x = 0; x < beeld.width(); ++x) {
            // Any pixel that is not fully transparent counts, however faint. With visible pixels
            // from (10, 0) to (89, 49) the box becomes 80 by 50, and after a quarter turn the
            // picture is 50 by 80.
            if (qAlpha(rij[x]) > 0)
                inhoud |= QRect(x, y, 1, 1);
        }
    }
    // A picture with no visible pixel leaves the box invalid and is turned whole.
    if (inhoud.isValid())
        beeld = beeld.copy(inhoud);
    beeld = beeld.transformed(QTransform().rotate(graden));
    const QStringList bezet = QDir(map_ + QStringLiteral("/Beeld")).entryList(QDir::Files);
    const QByteArray bytes = PlaatjePassen::bewaar(beeld);
    const QString bestand = PlaatjePassen::bestandsNaam(woord.woord, bezet, PlaatjePassen::extensie(bytes));
    QString fout;
    if (!LesMap::schrijfPlaatje(map_, bestand, bytes, &fout))
        return fout;
    bewerking_.verander(graden > 0 ? QStringLiteral("Rechtsom draaien") : QStringLiteral("Linksom draaien"),
                        [=](Les& l) { Vraagregel::zetPlaatje(l, i, bestand); });
    return {};
}

// The word stays and only its picture changes; the name of the new file is built from the word,
// not from the file at pad.
QString LesDocument::anderPlaatje(int i, const QString& pad)
{
    const QStringList bezet = QDir(map_ + QStringLiteral("/Beeld")).entryList(QDir::Files);
    const UitMap::Nieuw gelezen = UitMap::plaatjeVoor(pad, bewerking_.les().woorden.at(i).woord, bezet);
    if (!gelezen.ok())
        return QStringLiteral("%1: %2").arg(QFileInfo(pad).fileName(), gelezen.fout);
    QString fout;
    if (!LesMap::schrijfPlaatje(map_, gelezen.woord.plaatje, gelezen.bytes, &fout))
        return fout;
    // Taken out by itself so that the lambda copies only this name, and not gelezen with all the
    // picture's bytes.
    const QString bestand = gelezen.woord.plaatje;
    bewerking_.verander(QStringLiteral("Ander plaatje"), [=](Les& l) { Vraagregel::zetPlaatje(l, i, bestand); });
    return {};
}
