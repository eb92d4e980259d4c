#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include "klas/Antwoorden.h"

struct Klas;

// What a child knows, word by word, from its answers: a Leitner schedule.
// A word never asked is in box 0; its first answer puts it in box 1 when
// wrong (or timed out) and in box 2 when right; a right answer moves it up a
// box, to 5 at most, a wrong one back to box 1. A word in box b is due again
// after kWacht[b] days on which the child played.
namespace Voortgang {

constexpr int kWacht[6] = {0, 0, 1, 3, 7, 14};
constexpr int kDozen = 5;

struct Stand {
    int gevraagd = 0;
    int goed = 0;
    int fout = 0; // a time-out included
    QDate laatst;
    int doos = 0;
};

struct Kind {
    QMap<QString, Stand> woorden;
    QList<QDate> speeldagen; // each day the child played, in order
    void neem(const Antwoorden::Antwoord& antwoord);
    Stand stand(const QString& woord) const { return woorden.value(woord); }
    // Days of play after the word's last answer up to `vandaag`, today
    // counted as one (the child plays now).
    int speeldagenSinds(const QDate& laatst, const QDate& vandaag) const;
    bool aanDeBeurt(const QString& woord, const QDate& vandaag) const;
};

// One child's answers, in time order.
Kind bereken(const QList<Antwoorden::Antwoord>& antwoorden);

// The table of every child and every word any child was asked, as
// "kind;woord;gevraagd;goed;fout;laatst;doos" lines under that header.
QByteArray csv(const Klas& klas, const QList<Antwoorden::Antwoord>& antwoorden);

} // namespace Voortgang
