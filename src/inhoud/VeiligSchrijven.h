#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QTemporaryDir;

// Writes a file so that a crash or power cut never leaves half of it: the
// bytes go to a new file in the same folder, are flushed to the disk, and
// only then is that file renamed over the old one.
namespace VeiligSchrijven {

// The moments at which a save can be cut short.
enum class Stap {
    Aangemaakt, // the new file exists, still empty
    Geschreven, // the bytes are written, not yet flushed
    Geflusht,   // flushed to the disk, not yet renamed
    // The steps of a whole lesson saved as a new version beside the old (LesMap):
    Overgezet, // a file of the old version linked or copied into the new one
    Klaar,     // the new version complete and on the disk, not yet in place
    Gewisseld, // the new version in place, the old one not yet removed (seen only)
};

// Called at every step; returning false stops the save there as a crash
// would (the new file is left behind, the old one untouched). For tests.
using Onderbreking = std::function<bool(Stap stap, const QString& doel)>;
void zetOnderbreking(Onderbreking onderbreking);
// Sees every step, Gewisseld too, and cannot stop the save. For tests that
// stop a real process there.
using Waarnemer = std::function<void(Stap stap, const QString& doel)>;
void zetWaarnemer(Waarnemer waarnemer);
// For a writer of many files: reports its own step to both; false where the
// save stops as a crash would.
bool meldStap(Stap stap, const QString& doel);

// Writes bytes to pad as above; false with the reason in Dutch when it cannot.
bool schrijf(const QString& pad, const QByteArray& bytes, QString* fout = nullptr);

// Why the system refused a file at pad (errno nummer), in words a teacher
// knows; the system's own words go to the terminal only.
QString oorzaak(int nummer, const QString& pad);

// A new empty folder for work files, removed with it: named `begin` and six
// random characters (`begin` a whole path, its folder there already), or for
// an empty `begin` in the system's temporary folder. A TMPDIR gone or a file
// is refused, never replaced by / or the current folder.
struct TijdelijkeMap {
    std::unique_ptr<QTemporaryDir> map; // null when none could be made
    QString waar;                       // the folder it was to be made in
    QString oorzaak;                    // why not, in Dutch; empty when made
    bool ok() const { return map != nullptr; }
    // "in de map … kan geen nieuwe map gemaakt worden: …"
    QString melding() const;
};
TijdelijkeMap maakTijdelijkeMap(const QString& begin = QString());

// True for a file name this writer uses for a file not yet renamed.
bool isHalfBestand(const QString& bestandsNaam);

} // namespace VeiligSchrijven
