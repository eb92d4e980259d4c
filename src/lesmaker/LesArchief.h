#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "inhoud/Inlezen.h"

// A lesson as one file to pass on (<naam>.kwekeles): a ZIP archive of the
// lesson folder under one folder of its own, so any computer can open it and
// a teacher can look inside. Only what the quiz reads travels: les.json and
// the files of Beeld, Data, Geluid and Geluid/Woorden.
//
// Unpacking trusts nothing in the file: it writes only into the empty folder
// it is given, only plain files and folders of those names, within the
// quiz's own size limits, and stops at the first entry it refuses.
namespace LesArchief {

constexpr int kMaxOnderdelen = 2000;
constexpr qint64 kMaxUitgepakt = 200 * Inlezen::kMB;
// An entry that unpacks to more than this many bytes for each byte it
// takes in the archive is a bomb, once it is past kBomVanaf bytes (real
// pictures and sounds are compressed already; text is small).
constexpr qint64 kMaxVerhouding = 100;
constexpr qint64 kBomVanaf = Inlezen::kMB;

enum class Weigering {
    Geen,
    GeenArchief,    // not a ZIP archive at all
    Beschadigd,     // broken or cut short, or encrypted
    AbsoluutPad,    // an entry named from the root
    Klimt,          // an entry that climbs out with ".."
    Link,           // a symbolic or hard link
    Apparaat,       // a device, FIFO or socket
    TeVeel,         // more than kMaxOnderdelen entries
    TeGroot,        // over the quiz's limit for its kind, or kMaxUitgepakt in all
    Bom,            // a compression ratio no real lesson has
    OnbruikbareNaam // a name the quiz cannot use, or a second entry of one name
};

struct Uitgepakt {
    Weigering weigering = Weigering::Geen;
    QString onderdeel; // the refused entry's name in the archive, when it is about one
    QString reden;     // Dutch
    QString les;       // when unpacked: the lesson's folder, map/<its top folder>
    bool ok() const { return weigering == Weigering::Geen; }
    // "onderdeel: reden", for the teacher.
    QString melding() const;
};

// Why the quiz cannot use this path inside a lesson folder ("Beeld/wortel.png",
// "Geluid/Woorden/rode kool.wav"), or empty when it can. A folder ends in "/".
QString naamProbleem(const QString& pad);

// The bound the quiz reads the file at this path in a lesson folder with
// ("Beeld/wortel.png": a picture's): what a lesson carries, copied or shared.
qint64 limiet(const QString& pad);

// The files of the lesson folder that travel, relative to it, sorted.
QStringList bestanden(const QString& map);

// The archive of the lesson in map with every entry under top/; false with
// the reason in Dutch when a file cannot be read or the lesson would be
// refused on opening (too many files, a file or the whole too large, a
// picture of more points than the quiz shows): the same limits as pakUit.
bool pak(const QString& map, const QString& top, QByteArray* zip, QString* fout);

// Unpacks the archive file into map, an empty folder; the lesson then lies in
// map/<its top folder>. On a refusal map may hold part of it: the caller
// removes map.
Uitgepakt pakUit(const QString& bestand, const QString& map);

} // namespace LesArchief
