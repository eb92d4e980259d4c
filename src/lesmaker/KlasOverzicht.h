#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "klas/Klas.h"
#include "klas/Voortgang.h"

class QPagedPaintDevice;

// What the children of a class know of the words of one lesson, as the
// teacher reads it: per child and word whether it was seen, is being
// practised or is known, per child the share known, the last day played and
// the words to practise, per word the children who find it hard.
namespace KlasOverzicht {

enum class Kennis { NietGezien, Oefent, Kent };

// Box 0: never asked; box 3 and up (right at least twice in a row): known;
// else practising. One right answer of four buttons may be a guess.
Kennis kennis(const Voortgang::Stand& stand);
// "nog niet gezien", "oefent", "kent het".
QString tekst(Kennis kennis);
// A mark of its own shape for each, so that no one needs the colour.
QString teken(Kennis kennis);

struct Rij {
    Klas::Kind kind;
    QList<Voortgang::Stand> standen; // per word, as Overzicht::woorden
    QList<Kennis> cellen;
    int bekend = 0;
    QDate laatst;        // the last day played, any lesson
    QStringList oefenen; // the words it was asked and does not know yet
};

struct Overzicht {
    QString klas; // the class's name as it shows
    QStringList woorden;
    QList<Rij> rijen;
    // Per word: the children whose last answer to it was wrong.
    QList<QStringList> moeilijk;
    QStringList meldingen; // Dutch notes for the adult on what could not be read
};

Overzicht maak(const Klas& klas, const QList<Antwoorden::Antwoord>& antwoorden, const QStringList& woorden);
// The class in klasMap with every answer read.
Overzicht lees(const QString& klasMap, const QStringList& woorden);

// "3 van 8" style: the share of words known.
QString deel(const Rij& rij, int woorden);

// The page to print: the table with its marks and the per word list.
QString html(const Overzicht& overzicht, const QString& klasNaam, const QString& lesNaam);
// That page painted onto apparaat, A4 across (a column a word), the table's
// head again on every sheet; false when the device cannot be painted on.
bool teken(const Overzicht& overzicht, const QString& klasNaam, const QString& lesNaam, QPagedPaintDevice* apparaat);
// How many sheets that takes.
int bladen(const Overzicht& overzicht, const QString& klasNaam, const QString& lesNaam);

} // namespace KlasOverzicht
