#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "lesmaker/Les.h"

// "Les maken uit een map": every picture file in a folder becomes a word,
// named after the file (wortel.jpg -> "wortel", rode_kool.png -> "rode kool").
namespace UitMap {

struct Overgeslagen {
    QString bestand; // the file name in the folder
    QString reden;   // Dutch
};

struct Plaatje {
    QString bestand; // the file name in the lesson's Beeld folder
    QByteArray png;  // fitted to the picture box
};

struct Resultaat {
    QList<Les::Woord> woorden;
    QList<Plaatje> plaatjes; // one for each word, in the same order
    QList<Overgeslagen> overgeslagen;
};

// The word a file name stands for.
QString woordVoor(const QString& bestandsNaam);

// Reads every file of the folder (not its subfolders), in name order.
// bezet: picture file names already in the lesson.
Resultaat lees(const QString& map, const QList<Les::Woord>& alInDeLes = {});

} // namespace UitMap
