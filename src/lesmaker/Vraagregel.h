#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>

#include "exercise/Vraagsoort.h"
#include "lesmaker/Les.h"

// One question line as the teacher sees it: the word asked and the four
// choices, each a word of the lesson with its picture, and which choice is
// right. Read, changed and checked through the line's row of kVraagvelden, so
// that a kind of question added there needs nothing here. A change touches
// only the fields it is about: the rest of the line stays as it was written.
namespace Vraagregel {

// A field of the line as a word of the lesson.
struct Woord {
    QString tekst;  // the word, or the field as written when it names no word
    int index = -1; // in les.woorden; -1 when the field names no word of the lesson
    bool operator==(const Woord&) const = default;
};

struct Rij {
    bool volledig = false; // the line has all its fields
    Woord vraag;           // the word the line is about
    std::array<Woord, Vraagvelden::kKeuzes> keuzes;
    int goed = -1; // the right choice's place (0 to 3), or -1 when none is right
};

Rij lees(const Les& les, Vraagsoort soort, const QString& regel);

// Asks word `woord` (an index in les.woorden): every field of the line's word
// and the right choice show it.
QString metVraag(const Les& les, Vraagsoort soort, const QString& regel, int woord);
// Word `woord` at choice `plaats`. The word asked put at another place moves
// the right answer there, and the word that stood there to the old place.
QString metKeuze(const Les& les, Vraagsoort soort, const QString& regel, int plaats, int woord);
// A new line for the lesson: the word least asked in regels (those played),
// the first three other words not alike to it nor to each other, the right
// one first. Empty when the lesson has no such words.
QString nieuw(const Les& les, Vraagsoort soort, const QStringList& regels);

// An exercise's lines after the teacher changed them (regels, with eigen
// true for the lines that are hers) as the lines kept: every played line,
// so that the question maker draws none of them anew, and each later one of
// hers. The lines after those are made again.
QMap<int, QString> alsEigen(const QStringList& regels, const QList<bool>& eigen);

// Renames word i (Les::hernoem), and gives it picture bestand, in the
// teacher's own lines as well: each field that named the word as it was
// names it as it is.
void hernoem(Les& les, int i, const QString& nieuw);
void zetPlaatje(Les& les, int i, const QString& bestand);

struct Probleem {
    enum class Soort {
        TeWeinigVelden, // the checker names it too
        GoedOntbreekt,  // no choice is right: the checker names it too
        GeenWoord,      // a field names no word of the lesson
        VraagKlopt,     // a field of the line's word shows another word
        DubbelGoed,     // the right answer stands among the wrong choices too
        Dubbel,         // a wrong choice twice
        LijktOp,        // two look-alikes in one question (a warning)
    };
    Soort soort;
    QString tekst;    // Dutch, for the teacher
    int keuze = -1;   // the choice it is about (0 to 3), or -1 for the line
    bool fout = true; // false: a warning
};

// What is wrong with a line, in the order of its fields.
QList<Probleem> problemen(const Les& les, Vraagsoort soort, const QString& regel);

// True for the problems the content check finds in the line as well.
bool doorControle(Probleem::Soort soort);

} // namespace Vraagregel
