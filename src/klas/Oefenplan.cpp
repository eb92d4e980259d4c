/*
 * Chooses the lines a child gets in one series. The distinct words are split into four groups by
 * the child's box and by whether they are due, each group is shuffled, and the groups are joined
 * into one order of preference. Rounds over that order take one line per word until there are
 * enough, and a last shuffle hides the order. Chance comes in through the IRandom alone, so the
 * order of the draws is part of the result.
 */
#include "klas/Oefenplan.h"

#include <QSet>

#include <algorithm>

#include "toolkit/Random.h"

namespace Oefenplan {
namespace {

int trek(IRandom& toeval, int n)
{
    // The cap keeps the index below n even if the product reaches n; n must be at least 1.
    return std::min(n - 1, int(toeval.next() * n));
}

template <typename T> void schud(QList<T>& lijst, IRandom& toeval)
{
    for (qsizetype i = lijst.size() - 1; i > 0; --i)
        lijst.swapItemsAt(i, trek(toeval, int(i + 1)));
}

} // namespace

std::vector<int> kies(const QList<Regel>& regels, const Voortgang::Kind& kind, const QDate& vandaag, int aantal,
                      IRandom& toeval)
{
    QStringList woorden;
    QSet<QString> gezien;
    for (const Regel& r : regels) {
        if (!gezien.contains(r.woord)) {
            gezien.insert(r.woord);
            woorden << r.woord;
        }
    }
    QStringList fout, nieuw, bekendDue, bekendRust;
    for (const QString& w : std::as_const(woorden)) {
        // Boxes 0 and 1 must be tested before aanDeBeurt, which calls both of them due.
        const int doos = kind.stand(w).doos;
        if (doos == 0)
            nieuw << w;
        else if (doos == 1)
            fout << w;
        else if (kind.aanDeBeurt(w, vandaag))
            bekendDue << w;
        else
            bekendRust << w;
    }
    schud(fout, toeval);
    schud(nieuw, toeval);
    schud(bekendDue, toeval);
    // Shuffled before the stable sort below, so that words in the same box stay in random order.
    schud(bekendRust, toeval);
    // The best known of those that rest come back first as successes.
    std::stable_sort(bekendRust.begin(), bekendRust.end(),
                     [&](const QString& a, const QString& b) { return kind.stand(a).doos > kind.stand(b).doos; });
    const QStringList bekend = bekendDue + bekendRust;

    // Two or three known words go in front, fewer if fewer are known. With 5 known, 1 wrong, 4 new
    // and 2 drawn, the order is 2 known, 1 wrong, 4 new, 3 known.
    const int successen = std::min(int(bekend.size()), 2 + trek(toeval, 2));
    QStringList volgorde = bekend.mid(0, successen) + fout + nieuw + bekend.mid(successen);

    // Each word's lines, drawn in a random order; a word comes back with
    // another line only once every word has had one.
    QMap<QString, QList<int>> lijnen;
    for (const Regel& r : regels)
        lijnen[r.woord].append(r.nummer);
    for (QList<int>& l : lijnen)
        schud(l, toeval);

    QList<int> gekozen;
    QSet<int> gebruikt;
    while (gekozen.size() < aantal) {
        bool iets = false;
        for (const QString& w : std::as_const(volgorde)) {
            if (gekozen.size() >= aantal)
                break;
            QList<int>& l = lijnen[w];
            // A number listed under two words is used once: the second word drops it and tries its
            // next line.
            while (!l.isEmpty() && gebruikt.contains(l.constFirst()))
                l.removeFirst();
            if (l.isEmpty())
                continue;
            gebruikt.insert(l.constFirst());
            gekozen << l.takeFirst();
            iets = true;
        }
        // A round that adds nothing means the lines have run out; without this stop the loop would
        // not end.
        if (!iets)
            break;
    }
    // The successes spread through the series, not all at its start.
    schud(gekozen, toeval);
    return {gekozen.begin(), gekozen.end()};
}

} // namespace Oefenplan
