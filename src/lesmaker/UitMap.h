#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

#include "lesmaker/Les.h"

// "Les maken uit een map": every picture file in a folder becomes a word,
// named after the file (wortel.jpg -> "wortel", rode_kool.png -> "rode kool").
namespace UitMap {

struct Overgeslagen {
    QString bestand; // the file name in the folder
    QString reden;   // Dutch
};

struct Plaatje {
    QString bestand;  // the file name in the lesson's Beeld folder
    QByteArray bytes; // as PlaatjePassen::bewaar stores it
};

struct Resultaat {
    QList<Les::Woord> woorden;
    QList<Plaatje> plaatjes; // one for each word, in the same order
    QList<Overgeslagen> overgeslagen;
    bool afgebroken = false; // the teacher stopped it: nothing read is kept
};

// The word a file name stands for, in small letters, without "_", a copy's
// "(1)", a trailing number or a camera's name ("IMG_2034"); empty when
// nothing is left.
QString woordVoor(const QString& bestandsNaam);
// The word of a picture whose file name says nothing ("IMG_2034.jpg"): the
// teacher is asked to give it one.
QString naamloos();

// What becomes of a picture whose word the lesson has already.
enum class AlInDeLes {
    Nummeren,  // "appel 2": a picture dropped in is never refused for its name
    Overslaan, // a folder read at once: the first file of a word wins
};

struct Nieuw {
    Les::Woord woord;
    QByteArray bytes; // as PlaatjePassen::bewaar stores it
    QString fout;     // why the file is not used (Dutch); empty when it is
    bool ok() const { return fout.isEmpty(); }
};

// The picture at pad read and fitted for word, its file a name not in bezet.
Nieuw plaatjeVoor(const QString& pad, const QString& woord, const QStringList& bezet);
// The one way a picture file becomes a word: the word named after the file,
// its picture as plaatjeVoor makes it.
Nieuw woordUit(const QString& pad, const Les& les, const QStringList& bezet, AlInDeLes alInDeLes);
// The same for a picture that comes without a file (pasted, or dropped from
// a browser), named naam (a web address's file name) or nothing.
Nieuw woordUit(const QImage& beeld, const QString& naam, const Les& les, const QStringList& bezet);

// Reads every file of the folder (not its subfolders), in name order.
// voortgang hears now and then how many files are read of how many, and
// stops the reading by returning false.
using Voortgang = std::function<bool(int klaar, int totaal)>;
Resultaat lees(const QString& map, const QList<Les::Woord>& alInDeLes = {}, const Voortgang& voortgang = {});

} // namespace UitMap
