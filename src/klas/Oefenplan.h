#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <vector>

#include "klas/Voortgang.h"

class IRandom;

// The lines of one series chosen for one child ("Oefenen op maat"): the words
// it answered wrong last and the words it never saw come first, the words it
// knows come back when the schedule says they are due, and two or three
// words it knows are in every series, so that each series has its successes.
// No line is asked twice in a series, and no word twice while another word
// can still be asked.
namespace Oefenplan {

struct Regel {
    int nummer; // 1 to 37
    QString woord;
};

// `aantal` line numbers (fewer only when there are fewer lines), drawn with
// `toeval` alone.
std::vector<int> kies(const QList<Regel>& regels, const Voortgang::Kind& kind, const QDate& vandaag, int aantal,
                      IRandom& toeval);

} // namespace Oefenplan
