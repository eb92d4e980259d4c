#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "exercise/Vraagbestand.h"
#include "lesmaker/Les.h"

// Makes the question file of every exercise of the table from a lesson's
// words, each in its exercise's kind of question. Every word is asked
// in the played lines of each exercise (as long as they hold them all), the
// right answer's place is spread evenly over the four, the three wrong
// choices are other words of the lesson and never two look-alikes in one
// question, no line comes twice, and the lines the teacher wrote by hand
// stay where they are.
namespace Vragenmaker {

constexpr int kMinWoorden = 4;

struct Vragen {
    QString fout; // why no questions could be made (Dutch); empty when they were
    // The lines of each exercise's question file, by its number. A picture
    // question: picture, right word, four words; a word question: word, four
    // pictures, number of the right one.
    QMap<int, QStringList> perOefening;
    bool ok() const { return fout.isEmpty(); }
    QStringList regels(int oefening) const { return perOefening.value(oefening); }
};

Vragen maak(const Les& les);

// The picture field of a word's picture file: "\Beeld\wortel.png".
QString plaatjeVeld(const QString& bestand);

// The word a line asks for (Vraagbestand::woord).
QString gevraagd(Vraagsoort soort, const QString& regel);

} // namespace Vragenmaker
