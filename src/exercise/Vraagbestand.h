#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "exercise/Vraagsoort.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Probleem.h"

// Question files: one question a line, fields separated by "|".
namespace Vraagbestand {

constexpr int kGespeeldeRegels = 37; // only lines 1 to 37 are ever played
constexpr int kMinVelden = 6;

// Cuts a line at every "|"; nothing is trimmed, empty fields are kept.
QStringList splits(const QString& regel);

struct Vraag {
    bool ok = false;
    Probleem probleem;  // when not ok
    QStringList velden; // fields 0 to 5 (more are ignored)
};

// Opens the file anew, skips regelNr - 1 lines and splits the next one.
Vraag lees(const QString& pad, int regelNr);

// The fields of a line that hold a picture, or a word, in field order.
QList<int> plaatjeVelden(Vraagsoort soort);
QList<int> woordVelden(Vraagsoort soort);

// The word a line is about, and the picture field that shows it (the picture
// asked about, or the right one of the choices); empty when there is none.
QString woord(Vraagsoort soort, const QStringList& velden);
QString woordPlaatje(Vraagsoort soort, const QStringList& velden);

// The paths of a line's pictures under the content folder, in field order,
// empty for a field that is blank or refused.
QStringList plaatjes(Vraagsoort soort, const QStringList& velden);

// The problems of one line already split (shared by the check and by each
// question), pictures not included. pad is the question file.
Problemen regelProblemen(Vraagsoort soort, const QStringList& velden, const QString& pad = {}, int regelNr = 0);

// The pictures of one line, each in field order handed to `lees` with its
// number among the line's pictures and its path under the content folder;
// `lees` reads it and says why it cannot be shown (Geen when it can). Those
// that cannot be shown, and fields that name no picture, give their problem.
Problemen leesPlaatjes(Vraagsoort soort, const QStringList& velden, const QString& pad, int regelNr,
                       const std::function<Probleem::Soort(int, const QString&)>& lees);

// Checks lines 1 to 37 and the pictures they name before a series starts;
// toets says how far each picture is looked at.
Problemen controleer(const QString& pad, Vraagsoort soort, Inlezen::Toets toets = Inlezen::Toets::Kop);

// The Dutch message for a list of problems with a question file.
QString bericht(const Problemen& problemen);

} // namespace Vraagbestand
