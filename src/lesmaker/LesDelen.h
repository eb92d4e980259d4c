#pragma once

#include <QString>

#include "lesmaker/LesArchief.h"

// A lesson passed on between teachers as one file, by mail or USB stick
// ("Les delen"), and taken in again ("Les openen"): the archive of
// LesArchief, checked on both sides with the quiz's own checker.
namespace LesDelen {

// ".kwekeles"
QString extensie();
// The file name a lesson is shared under: "Onze moestuin.kwekeles".
QString bestandsNaam(const QString& lesNaam);

// Writes the lesson in lesMap to bestand, whole or not at all. False with the
// reason in Dutch when it is no lesson of the lesson maker, when the checker
// finds problems in it (it could not be opened elsewhere), or when it cannot
// be written.
bool exporteer(const QString& lesMap, const QString& bestand, QString* fout);

struct Geopend {
    QString map;          // the new lesson folder
    QString naam;         // the lesson's name here: "Fruit (2)" beside a "Fruit"
    QString gedeeldeNaam; // its name as it was shared
    QString fout;         // Dutch; empty when it is in place
    LesArchief::Weigering weigering = LesArchief::Weigering::Geen;
    bool ok() const { return fout.isEmpty(); }
};

// The name of the n-th lesson of one name: "Fruit (2)"; a number the name
// already ends in is replaced.
QString genummerd(const QString& naam, int n);

// Takes the lesson in bestand into a new folder inside lessenMap, named after
// the lesson ("Fruit", then "Fruit (2)" ..., the lesson's name along with its
// folder); nothing there is overwritten. It
// is unpacked into a new hidden folder inside lessenMap, checked and moved
// into place in one rename: a file that is refused leaves nothing behind.
// Such folders a day old (an import cut short) are removed on the way.
Geopend importeer(const QString& bestand, const QString& lessenMap);

} // namespace LesDelen
