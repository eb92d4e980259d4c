#pragma once

#include <QString>
#include <QStringList>

#include "lesmaker/Les.h"

// Makes both question files of a lesson from its words. Every word is asked
// in the played lines of each exercise (as long as they hold them all), the
// right answer's place is spread evenly over the four, the three wrong
// choices are other words of the lesson and never two look-alikes in one
// question, no line comes twice, and the lines the teacher wrote by hand
// stay where they are.
namespace Vragenmaker {

constexpr int kMinWoorden = 4;

struct Vragen {
    QString fout;        // why no questions could be made (Dutch); empty when they were
    QStringList regels1; // Data/kwekelo1.txt: picture, right word, four words
    QStringList regels2; // Data/kwekelo2.txt: word, four pictures, number of the right one
    bool ok() const { return fout.isEmpty(); }
};

Vragen maak(const Les& les);

// The picture field of a word's picture file: "\Beeld\wortel.png".
QString plaatjeVeld(const QString& bestand);

// The word a line asks for (exercise 0: field 1, exercise 1: field 0).
QString gevraagd(int oefening, const QString& regel);

} // namespace Vragenmaker
