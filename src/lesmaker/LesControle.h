#pragma once

#include <QList>
#include <QString>

#include "controle/InhoudControle.h"
#include "lesmaker/Les.h"

// What is wrong with a lesson as it is being edited, before it is saved: the
// question maker's reason when it cannot make questions, a picture still
// without a word, two words a child cannot tell apart on a button ("ui" and
// "Ui 2"), the words too wide for an answer button, and the problems the
// content check finds in the lesson folder with the question files as they
// would be saved, with its remarks (the words without a voice) as warnings.
namespace LesControle {

struct Melding {
    QString tekst;    // Dutch; the checker's own line for its problems
    bool fout = true; // false: a warning, the lesson can still be played
    int woord = -1;   // the word it is about, or -1
    int oefening = 0; // the exercise's number for a line of its question file, else 0
    int regel = 0;    // that line, from 1
};

QList<Melding> controleer(const Les& les, const QString& map);

// The content check of the lesson folder map as it is on disk.
InhoudControle::Verslag controleerMap(const QString& map);

// True when the word does not fit on an answer button of exercise 1 at its
// size and is drawn smaller there.
bool teBreedVoorKnop(const QString& woord);

bool heeftFouten(const QList<Melding>& meldingen);

} // namespace LesControle
