/*
 * Turns a list of answers into what a child knows and into a table for a spreadsheet. Kind::neem
 * takes in one answer at a time and updates the word's counts, box and last day as well as the
 * days of play; bereken does this for a whole list, and csv does it per child. The box depends on
 * the order of the answers, so they must come in time order.
 */
#include "klas/Voortgang.h"

#include <QSet>

#include <algorithm>

#include "klas/Klas.h"

namespace Voortgang {
namespace {

QByteArray veld(const QString& tekst)
{
    QByteArray uit = tekst.toUtf8();
    if (uit.contains(';') || uit.contains('"') || uit.contains('\n') || uit.contains('\r')) {
        // Inner quotes are doubled before the outer ones are added, or those would be doubled too:
        // a"b becomes "a""b".
        uit.replace('"', "\"\"");
        uit = '"' + uit + '"';
    }
    return uit;
}

} // namespace

void Kind::neem(const Antwoorden::Antwoord& antwoord)
{
    const QDate dag = antwoord.tijd.date();
    // Keeps the days sorted and without doubles; the sort is needed only when an answer of an
    // earlier day comes in late.
    if (speeldagen.isEmpty() || speeldagen.constLast() < dag)
        speeldagen.append(dag);
    else if (!speeldagen.contains(dag)) {
        speeldagen.append(dag);
        std::sort(speeldagen.begin(), speeldagen.end());
    }
    Stand& s = woorden[antwoord.woord];
    ++s.gevraagd;
    if (antwoord.uitkomst == Antwoorden::Uitkomst::Goed) {
        ++s.goed;
        // Box 0 counts as 1 here, so a first right answer gives box 2; box 5 stays 5.
        s.doos = std::min(kDozen, std::max(s.doos, 1) + 1);
    } else {
        ++s.fout;
        s.doos = 1;
    }
    if (!s.laatst.isValid() || s.laatst < dag)
        s.laatst = dag;
}

int Kind::speeldagenSinds(const QDate& laatst, const QDate& vandaag) const
{
    int dagen = 0;
    for (const QDate& dag : speeldagen) {
        if (dag > laatst && dag < vandaag)
            ++dagen;
    }
    // Today is left out of the loop and added here, so it counts once whether or not it is in the
    // list already. Last answered on the 1st, played on the 3rd, today the 5th: 2.
    return laatst < vandaag ? dagen + 1 : dagen;
}

bool Kind::aanDeBeurt(const QString& woord, const QDate& vandaag) const
{
    const Stand s = stand(woord);
    // In box 3 the wait is 3, so a count of 2 is not yet due.
    return s.doos <= 1 || speeldagenSinds(s.laatst, vandaag) >= kWacht[s.doos];
}

Kind bereken(const QList<Antwoorden::Antwoord>& antwoorden)
{
    Kind kind;
    for (const Antwoorden::Antwoord& a : antwoorden)
        kind.neem(a);
    return kind;
}

QByteArray csv(const Klas& klas, const QList<Antwoorden::Antwoord>& antwoorden)
{
    QMap<QString, QList<Antwoorden::Antwoord>> perKind;
    QSet<QString> gezien;
    QStringList woorden;
    for (const Antwoorden::Antwoord& a : antwoorden) {
        perKind[a.kind].append(a);
        // Words are gathered from every answer, also those of children no longer in the class,
        // while rows are written only for the children in it.
        if (!gezien.contains(a.woord)) {
            gezien.insert(a.woord);
            woorden << a.woord;
        }
    }
    std::sort(woorden.begin(), woorden.end());
    QByteArray uit = "kind;woord;gevraagd;goed;fout;laatst;doos\n";
    for (const Klas::Kind& k : klas.kinderen) {
        const Kind kind = bereken(perKind.value(k.id));
        for (const QString& woord : std::as_const(woorden)) {
            // A word this child was never asked still gets a row, with zeros and an empty date.
            const Stand s = kind.stand(woord);
            uit += veld(k.naam) + ';' + veld(woord) + ';' + QByteArray::number(s.gevraagd) + ';' +
                   QByteArray::number(s.goed) + ';' + QByteArray::number(s.fout) + ';' +
                   s.laatst.toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + ';' + QByteArray::number(s.doos) + '\n';
        }
    }
    return uit;
}

} // namespace Voortgang
