#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

#include "exercise/Oefening.h"
#include "lesmaker/Les.h"
#include "lesmaker/Vragenmaker.h"

// A lesson on disk: a content folder exactly as the quiz reads it (Beeld,
// Data with every exercise's question file, Geluid) plus the lesson's description. The
// files every content folder needs besides the questions are copied from the
// shipped content.
//
// A lesson is saved whole or not at all. The new version is made as a hidden
// folder beside the lesson (".kwekelo-les-<kenmerk>-XXXXXX", the kenmerk a
// short hash of its name, so that a name as long as the disk allows fits):
// the files that stay are hard links to the old ones (copies where the disk
// cannot link, and always for kopieer), the new ones are written and flushed, and then the two folders change
// places in one rename (renameat2 with RENAME_EXCHANGE) before the old version
// is removed. A crash at any moment leaves the lesson as it was or as it was
// saved, never a mix of both; what it leaves beside it is removed by a later
// save. A disk that cannot exchange two folders (a FAT stick) gets two renames,
// the old version kept as ".kwekelo-oud-<kenmerk>" in between; laad() puts it
// back when the crash fell between them. Where nothing can be made beside
// the folder but the folder itself may be written (a class drive), the lesson
// is saved in place, file by file with the description last, which leaves the
// old lesson readable but not whole at every moment.
namespace LesMap {

// $XDG_DATA_HOME/kwekelo/lessen: where lessons live unless saved elsewhere;
// empty, with why in Dutch in `fout`, when the user has no home folder.
QString lessenMap(QString* fout = nullptr);
// A folder name for a lesson's name: no "/" and no leading dot.
QString mapNaam(const QString& naam);

// Makes Beeld, Data and Geluid and copies the fixed files that are missing.
bool maak(const QString& map, QString* fout);

struct Geladen {
    Les les;
    bool alleenLezen = false; // a content folder without our description, like the shipped vegetables
    QString fout;             // why the folder is no lesson (Dutch); empty when it is
};

// Reads the lesson in map. A content folder without a description (the
// shipped vegetables) is read from its exercise 1 file, read-only.
Geladen laad(const QString& map);

// The shipped content: the read-only lesson "Groenten" and the source of the
// fixed files of every lesson. zetGroentenMap() points elsewhere (tests).
QString groentenMap();
void zetGroentenMap(const QString& map);

// Writes a word's picture (the bytes of PlaatjePassen::bewaar) into Beeld.
bool schrijfPlaatje(const QString& map, const QString& bestand, const QByteArray& bytes, QString* fout);

// What a save brings besides the lesson.
struct Opslag {
    struct Plaatje {
        QString bestand; // in Beeld
        QByteArray bytes;
    };
    QList<Plaatje> nieuw; // pictures written with the new version
    // Leaves out the pictures of Beeld that neither the lesson nor bewaar uses.
    bool ruimOp = false;
    QSet<QString> bewaar; // pictures an undo can bring back
    // What else goes into the new version before it is put in place (the
    // computer voices of --maak), given that version's folder.
    std::function<void(const QString& nieuweVersie)> aanvullen;
};

// Saves the lesson in map (made when it is not there): the question files
// made from it and its description, every other file of the folder kept (but
// for the unused pictures with opslag.ruimOp). A lesson whose
// questions cannot be made is saved all the same, with empty question files,
// so nothing the teacher did is lost; the reason is in vragen->fout.
bool slaOp(const QString& map, const Les& les, QString* fout, Vragenmaker::Vragen* vragen = nullptr,
           const Opslag& opslag = {});

// Saves the lesson in another folder with every part that travels when it
// is shared (LesArchief::bestanden): the pictures it uses, its voices, the
// fixed files, within the quiz's limits.
bool kopieer(const QString& van, const Les& les, const QString& naar, QString* fout);

// For tests: saves as on a disk that cannot exchange two folders.
void zetZonderWisselen(bool zonder);
// For tests: saves as where nothing can be made beside the lesson folder.
void zetZonderNaast(bool zonder);

// The pictures of Beeld the lesson uses: its words', its own lines', the fixed ones.
QSet<QString> gebruiktePlaatjes(const Les& les);

} // namespace LesMap
