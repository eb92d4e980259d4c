#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "inhoud/Probleem.h"

// Reading a file of the content folder. Only a regular file (or a link to
// one) is read, and never more than a bound far above any real content: a
// FIFO would block the program, a link to /dev/zero would fill the memory.
namespace Inlezen {

constexpr qint64 kMB = 1024 * 1024;
constexpr qint64 kMaxTekst = 4 * kMB;    // a question file, the help text
constexpr qint64 kMaxGeluid = 16 * kMB;  // a sound effect
constexpr qint64 kMaxMuziek = 1 * kMB;   // a MIDI tune
constexpr qint64 kMaxPlaatje = 32 * kMB; // a picture file
constexpr int kMaxPixels = 8000;         // a picture's width and height

struct Bytes {
    Probleem::Soort fout = Probleem::Soort::Geen;
    QByteArray bytes;
    bool ok() const { return fout == Probleem::Soort::Geen; }
};

// The whole file, at once and without blocking; checked on the size the
// system gives and on what is actually read.
Bytes lees(const QString& pad, qint64 maxBytes);

struct Plaatje {
    Probleem::Soort fout = Probleem::Soort::Geen;
    QImage beeld;
    bool ok() const { return fout == Probleem::Soort::Geen; }
};

// A picture file, decoded from the bytes read; a picture larger than
// kMaxPixels either way is refused before it is decoded. What it finds is
// remembered for toetsPlaatje(Kop), so a picture found broken when shown
// stops the next series before it starts.
Plaatje leesPlaatje(const QString& pad);

// The same without remembering what was found (leesPlaatje does): safe on
// any thread.
Plaatje ontcijferPlaatje(const QString& pad);

// How far a picture is looked at to know whether it can be shown.
enum class Toets {
    // Its header (format, size) and whether the file ends as a whole file
    // of its format does; only what looks odd there is decoded. What was
    // found is remembered while the file stays the same (Bekeken). A picture
    // whose data are broken inside is then found when it is shown.
    Kop,
    // Decoded in full, as leesPlaatje does, every time.
    Geheel,
};

// Why the picture file cannot be shown; Geen when it can.
Probleem::Soort toetsPlaatje(const QString& pad, Toets toets);

// The paths of the files in `map` whose names end in `extensie` (".mid"),
// in any case, sorted by name. Matched by hand: a name filter is a regular
// expression, and would load its library for this one list.
QStringList bestandenMet(const QString& map, const QString& extensie);

} // namespace Inlezen

namespace Inlezen {
// Dutch words for a fault of a picture file, the size in pixels included.
QString plaatjeFout(Probleem::Soort soort);

// A picture file for a screen, read as leesPlaatje does; null when it cannot
// be shown. Kept in Qt's pixmap cache while the file is unchanged, so a
// screen's set-up finds a picture read ahead of it.
QPixmap pixmap(const QString& pad);

// How a picture is kept while its file is unchanged: as it is, for a screen
// that takes it soon (neemBeeld), or, when it has at most 256 colours,
// packed, for one that every opening draws anew at its own size (about a
// tenth of the bytes; unpacked at each use).
enum class Vorm { Los, Ingepakt };
// Reads the picture into what is kept, unless it is there; false when it
// cannot be shown.
bool bewaar(const QString& pad, Vorm vorm);

// The same, as an image kept while the file is unchanged (packed, unless it
// was kept otherwise before). A picture of at most 256 colours (a GIF) comes
// at one byte a pixel, a quarter of what the pixmap takes, for a screen that
// shows it scaled to its own size.
QImage beeld(const QString& pad);
// The same, taken out of what is kept: for a screen that keeps the picture
// at its own size and reads the file again only when its scale changes.
QImage neemBeeld(const QString& pad);

// The same pixels at one byte each when the image has at most 256 colours
// (alpha included); otherwise the image as it is.
QImage compact(const QImage& image);
} // namespace Inlezen
