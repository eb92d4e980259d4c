#pragma once

#include <QString>

#include <optional>

#include "inhoud/Probleem.h"

// What the content check found about a picture or a sound, remembered while
// the file stays the same (same size, modification time and inode), so that a
// lesson is looked at once after it changes and then costs a stat a file.
// Kept in memory for the process and, for the next start, in a small file
// in the user's cache folder.
namespace Bekeken {

// What a file was looked at as: a path may be named as both.
enum class Wat { Plaatje, Geluid };

struct Stempel {
    qint64 grootte = 0;
    qint64 tijd = 0; // modification time in nanoseconds
    quint64 inode = 0;
    bool operator==(const Stempel&) const = default;
};

// The stamp of a regular file (or a link to one); none for anything else.
std::optional<Stempel> stempel(const QString& pad);

// What was found about the file when it had this stamp; none when it was not
// looked at like this, or has changed since.
// Only what looking at the bytes finds is remembered (Geen, GeenPlaatje,
// TeGroot, GeenGeluid): a missing or unreadable file is found again by its
// stat or open, which costs nothing.
std::optional<Probleem::Soort> gevonden(Wat wat, const QString& pad, const Stempel& stempel);
void onthoud(Wat wat, const QString& pad, const Stempel& stempel, Probleem::Soort soort);

// $XDG_CACHE_HOME/kwekelo/plaatjes (~/.cache/kwekelo/plaatjes); empty when
// the user has no home folder, and then nothing is kept.
QString cacheBestand();

// Adds what the file holds to what is remembered (what this process found
// itself goes first). A file that is not wholly in order is ignored: false.
bool laad(const QString& bestand);
// Writes what is remembered, the entries of this process first, atomically;
// nothing when nothing was added since laad(). False when it cannot be written.
bool bewaar(const QString& bestand);

// Forgets everything (tests).
void vergeet();

} // namespace Bekeken
