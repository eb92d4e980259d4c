#pragma once

#include <QString>
#include <QStringList>

// Question files: one question a line, fields separated by "|".
namespace Vraagbestand {

enum class Oefening { Plaatje, Woord }; // exercise 1: name the picture; exercise 2: find the picture

constexpr int kGespeeldeRegels = 37;  // only lines 1 to 37 are ever played
constexpr int kMinVelden = 6;

// Cuts a line at every "|"; nothing is trimmed, empty fields are kept.
QStringList splits(const QString& regel);

struct Vraag {
    bool ok = false;
    QString probleem;   // Dutch, when not ok
    QStringList velden; // fields 0 to 5 (more are ignored)
};

// Opens the file anew, skips regelNr - 1 lines and splits the next one.
Vraag lees(const QString& pad, int regelNr);

// The paths of a line's pictures under the content folder (exercise 1:
// field 0; exercise 2: fields 1 to 4), empty for a field that is refused.
QStringList plaatjes(Oefening oefening, const QStringList& velden);

// Checks lines 1 to 37 and the pictures they name before a series starts.
// Each problem is one Dutch line naming the file, the line and what is wrong.
QStringList controleer(const QString& pad, Oefening oefening);

// The problems of one line already split (shared by the check and by each question).
QStringList regelProblemen(Oefening oefening, const QStringList& velden);

// The Dutch message for a list of problems with a question file.
QString bericht(const QStringList& problemen);

} // namespace Vraagbestand
