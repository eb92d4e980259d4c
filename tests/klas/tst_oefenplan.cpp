// Each child's own series: the Leitner boxes its answers put the words in,
// when a word is due again, and the ten lines chosen from them.
#include <QSet>
#include <QtTest>

#include "klas/Oefenplan.h"
#include "toolkit/Random.h"

using Antwoorden::Antwoord;
using Antwoorden::Uitkomst;

namespace {

// The same draws for the same seed, every run.
class VasteToeval final : public IRandom {
public:
    // Multiplying by a large odd constant sets neighbouring seeds far apart, so seeds 1 and 2 do
    // not start with nearly the same draws. The product is unsigned and wraps at 32 bits, as
    // intended.
    explicit VasteToeval(quint32 zaad) : staat_(zaad * 2654435761u + 1) {}
    double next() override
    {
        // A linear congruential step: the state wraps modulo 2^32, so the whole run of draws
        // follows from the seed alone.
        staat_ = staat_ * 1664525u + 1013904223u;
        // The low 8 bits of such a generator repeat quickly and are dropped. The 24 bits left,
        // divided by 2^24, give 0 up to but not including 1, so an index scaled from a draw stays
        // below its count.
        return double(staat_ >> 8) / double(1u << 24);
    }
    // Does nothing, so that a call to it cannot break the fixed run of draws.
    void reseed() override {}

private:
    quint32 staat_;
};

// Day 0 for the whole test: every other day is this date plus a number of days.
const QDate kDag1(2027, 1, 4);

// One answer of the same child in the same exercise. `seconde` counts from ten o'clock and sets
// answers of one day apart in time.
Antwoord antwoord(const QString& woord, const QDate& dag, Uitkomst uitkomst, int seconde = 0)
{
    Antwoord a;
    a.kind = QStringLiteral("kind-1");
    a.tijd = QDateTime(dag, QTime(10, 0).addSecs(seconde));
    a.oefening = 1;
    a.woord = woord;
    a.uitkomst = uitkomst;
    return a;
}

// Answers from "g" (right), "f" (wrong), "t" (time out), one a day from kDag1.
QList<Antwoord> reeks(const QString& woord, const QString& uitkomsten)
{
    QList<Antwoord> uit;
    for (qsizetype i = 0; i < uitkomsten.size(); ++i) {
        const QChar c = uitkomsten.at(i);
        // A character other than 'g' or 't' counts as wrong. "gf" gives a right answer on day 0
        // and a wrong one on day 1.
        uit << antwoord(woord, kDag1.addDays(i),
                        c == QLatin1Char('g')   ? Uitkomst::Goed
                        : c == QLatin1Char('t') ? Uitkomst::TijdOm
                                                : Uitkomst::Fout);
    }
    return uit;
}

// Padded to two digits, so woord(3) is "woord03"; the "eerder" strings below count from woord00 in
// the same way.
QString woord(int i)
{
    return QStringLiteral("woord%1").arg(i, 2, 10, QLatin1Char('0'));
}

// A question file's 37 lines over `woorden` words, as a lesson's are.
QList<Oefenplan::Regel> regels(int woorden)
{
    QList<Oefenplan::Regel> uit;
    for (int n = 1; n <= 37; ++n)
        uit.append({n, woord((n * 7) % woorden)});
    return uit;
}

// An unknown number gives an empty string, which would pass for a word never asked; reeksen()
// therefore checks the number's range first.
QString woordVan(const QList<Oefenplan::Regel>& lijst, int nummer)
{
    for (const Oefenplan::Regel& r : lijst) {
        if (r.nummer == nummer)
            return r.woord;
    }
    return {};
}

} // namespace

class tst_oefenplan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dozen_data();
    void dozen();
    void aanDeBeurt_data();
    void aanDeBeurt();
    void reeksen_data();
    void reeksen();
    void zelfdeZaadZelfdeReeks();
};

// A first right answer skips box 1 and lands in box 2, each further one moves the word up a box,
// and a wrong one sends it to box 1. So "gggfg" goes 2, 3, 4, 1, 2.
void tst_oefenplan::dozen_data()
{
    QTest::addColumn<QString>("uitkomsten");
    QTest::addColumn<int>("doos");
    // No answers at all: the word is unknown to the progress, and its state must still read as box
    // 0 with all counts zero.
    QTest::newRow("nooit gevraagd") << "" << 0;
    QTest::newRow("eerste keer fout") << "f" << 1;
    QTest::newRow("eerste keer tijd om") << "t" << 1;
    QTest::newRow("eerste keer goed") << "g" << 2;
    QTest::newRow("twee keer goed") << "gg" << 3;
    QTest::newRow("vier keer goed") << "gggg" << 5;
    // Seven right answers would lead to box 8 if the boxes did not end at 5.
    QTest::newRow("niet hoger dan vijf") << "ggggggg" << 5;
    QTest::newRow("fout terug naar een") << "ggggf" << 1;
    QTest::newRow("daarna weer omhoog") << "gggfg" << 2;
    QTest::newRow("fout dan goed") << "fg" << 2;
}

void tst_oefenplan::dozen()
{
    QFETCH(QString, uitkomsten);
    QFETCH(int, doos);
    const Voortgang::Kind kind = Voortgang::bereken(reeks(QStringLiteral("ui"), uitkomsten));
    const Voortgang::Stand s = kind.stand(QStringLiteral("ui"));
    QCOMPARE(s.doos, doos);
    QCOMPARE(s.gevraagd, int(uitkomsten.size()));
    QCOMPARE(s.goed, int(uitkomsten.count(QLatin1Char('g'))));
    // A time out is counted with the wrong answers, so right and wrong together make up the number
    // of times asked.
    QCOMPARE(s.fout, int(uitkomsten.size() - uitkomsten.count(QLatin1Char('g'))));
}

// Box 1 is due at once; boxes 2 to 5 wait 1, 3, 7 and 14 played days after the word's last answer.
// Today counts as a played day even without an answer yet.
void tst_oefenplan::aanDeBeurt_data()
{
    // Days are counted from kDag1; only days the child played count.
    QTest::addColumn<QString>("uitkomsten");  // the word's answers, one a day from day 0
    QTest::addColumn<QList<int>>("gespeeld"); // other days the child played
    QTest::addColumn<int>("vandaag");
    QTest::addColumn<bool>("beurt");
    QTest::newRow("doos 1 meteen weer") << "f" << QList<int>{} << 0 << true;
    QTest::newRow("doos 2 niet dezelfde dag") << "g" << QList<int>{} << 0 << false;
    QTest::newRow("doos 2 de volgende speeldag") << "g" << QList<int>{} << 1 << true;
    QTest::newRow("doos 3 na twee speeldagen nog niet") << "gg" << QList<int>{2} << 3 << false;
    // Last answered on day 1; days 2 and 3 and today, day 4, make the three days box 3 needs.
    QTest::newRow("doos 3 na drie speeldagen") << "gg" << QList<int>{2, 3} << 4 << true;
    // Of the 29 days since the last answer only today counts, so a holiday does not make words
    // due.
    QTest::newRow("doos 3 vakantie telt niet") << "gg" << QList<int>{} << 30 << false;
    QTest::newRow("doos 4 na zeven speeldagen") << "ggg" << QList<int>{3, 4, 5, 6, 7, 8} << 9 << true;
    QTest::newRow("doos 4 na zes speeldagen niet") << "ggg" << QList<int>{3, 4, 5, 6, 7} << 8 << false;
    // Last answered on day 3: the 13 days from 4 to 16 and today make 14. The next row has one day
    // less.
    QTest::newRow("doos 5 na veertien speeldagen")
        << "gggg" << QList<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16} << 17 << true;
    QTest::newRow("doos 5 na dertien speeldagen niet")
        << "gggg" << QList<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15} << 16 << false;
}

void tst_oefenplan::aanDeBeurt()
{
    QFETCH(QString, uitkomsten);
    QFETCH(QList<int>, gespeeld);
    QFETCH(int, vandaag);
    QFETCH(bool, beurt);
    QList<Antwoord> alle = reeks(QStringLiteral("ui"), uitkomsten);
    // Another word marks these days as played, so the box of "ui" is left alone.
    for (int dag : gespeeld)
        alle << antwoord(QStringLiteral("prei"), kDag1.addDays(dag), Uitkomst::Goed);
    // Puts both words' answers on one time line, whatever days a row names.
    std::stable_sort(alle.begin(), alle.end(), [](const Antwoord& a, const Antwoord& b) { return a.tijd < b.tijd; });
    const Voortgang::Kind kind = Voortgang::bereken(alle);
    QCOMPARE(kind.aanDeBeurt(QStringLiteral("ui"), kDag1.addDays(vandaag)), beurt);
}

void tst_oefenplan::reeksen_data()
{
    QTest::addColumn<int>("woorden");    // in the lesson
    QTest::addColumn<QString>("eerder"); // the last series, per word from woord00: g, f, or - (not asked)
    QTest::addColumn<int>("dagLater");   // the next series that many days later (0: the same day)
    QTest::addColumn<int>("minFout");    // at least so many of the words wrong come back
    QTest::addColumn<int>("minNieuw");   // at least so many words never asked
    QTest::addColumn<int>("minBekend");
    QTest::addColumn<int>("maxBekend"); // words answered right before
    QTest::newRow("zeven fout, dezelfde dag") << 12 << "fffffffggg--" << 0 << 5 << 0 << 2 << 3;
    QTest::newRow("zeven fout, de dag erna") << 12 << "fggfffgffg--" << 1 << 5 << 0 << 2 << 3;
    // Both unasked words must come, which leaves at most 10 - 2 = 8 places for known ones.
    QTest::newRow("niets fout: ook nieuwe woorden") << 12 << "gggggggggg--" << 0 << 0 << 2 << 2 << 8;
    // Twenty words were never asked; at least 7 of them come, with 2 or 3 known ones beside them.
    QTest::newRow("niets fout, grote les") << 30 << "gggggggggg" << 0 << 0 << 7 << 2 << 3;
    QTest::newRow("alles nieuw") << 12 << "" << 0 << 0 << 10 << 0 << 0;
    // The ten wrong words fill the series, so the two unasked ones have to wait.
    QTest::newRow("alles fout") << 12 << "ffffffffff--" << 0 << 10 << 0 << 0 << 0;
    QTest::newRow("twee bekend") << 12 << "ffffffffgg--" << 0 << 8 << 0 << 2 << 2;
    // Four words for ten places: words must repeat, lines may not. Words are counted once each
    // below, so no more than three known ones can be found.
    QTest::newRow("kleine les, geen regel twee keer") << 4 << "fggg" << 0 << 1 << 0 << 2 << 9;
}

void tst_oefenplan::reeksen()
{
    QFETCH(int, woorden);
    QFETCH(QString, eerder);
    QFETCH(int, dagLater);
    QFETCH(int, minFout);
    QFETCH(int, minNieuw);
    QFETCH(int, minBekend);
    QFETCH(int, maxBekend);
    QList<Antwoord> gegeven;
    QSet<QString> fout, bekend;
    // The position in the string is both the word's number and the second of its answer. A '-'
    // leaves no answer, so that word stays new.
    for (int i = 0; i < eerder.size(); ++i) {
        if (eerder.at(i) == QLatin1Char('-'))
            continue;
        const bool goed = eerder.at(i) == QLatin1Char('g');
        gegeven << antwoord(woord(i), kDag1, goed ? Uitkomst::Goed : Uitkomst::Fout, i);
        (goed ? bekend : fout).insert(woord(i));
    }
    const Voortgang::Kind kind = Voortgang::bereken(gegeven);
    const QList<Oefenplan::Regel> lijst = regels(woorden);
    // Whatever the draws: every seed keeps the rules.
    for (quint32 zaad = 1; zaad <= 40; ++zaad) {
        VasteToeval toeval(zaad);
        const std::vector<int> gekozen = Oefenplan::kies(lijst, kind, kDag1.addDays(dagLater), 10, toeval);
        // The lesson has 37 lines, so a series is full even when it has only four words.
        QCOMPARE(int(gekozen.size()), 10);
        QSet<int> lijnen;
        int terugFout = 0, nieuw = 0, oudBekend = 0;
        QSet<QString> gevraagd;
        for (int nummer : gekozen) {
            QVERIFY2(nummer >= 1 && nummer <= 37, qPrintable(QString::number(nummer)));
            QVERIFY2(!lijnen.contains(nummer), "a line asked twice in a series");
            lijnen.insert(nummer);
            const QString w = woordVan(lijst, nummer);
            // A word may return on another line only in a lesson with fewer words than the series
            // has places.
            if (gevraagd.contains(w))
                QVERIFY2(woorden < 10, "a word asked twice while others were left");
            gevraagd.insert(w);
        }
        // Counts different words, not lines: a word asked twice adds one.
        for (const QString& w : std::as_const(gevraagd)) {
            terugFout += fout.contains(w);
            oudBekend += bekend.contains(w);
            nieuw += !fout.contains(w) && !bekend.contains(w);
        }
        // Names the seed, so that a failing draw can be repeated on its own.
        const QString waar =
            QStringLiteral("zaad %1: %2 fout, %3 nieuw, %4 bekend").arg(zaad).arg(terugFout).arg(nieuw).arg(oudBekend);
        QVERIFY2(terugFout >= minFout, qPrintable(waar));
        QVERIFY2(nieuw >= minNieuw, qPrintable(waar));
        QVERIFY2(oudBekend >= minBekend && oudBekend <= maxBekend, qPrintable(waar));
    }
}

void tst_oefenplan::zelfdeZaadZelfdeReeks()
{
    const QList<Oefenplan::Regel> lijst = regels(12);
    const Voortgang::Kind kind = Voortgang::bereken(reeks(woord(3), QStringLiteral("gf")));
    // Each call gets its own generator, because drawing moves the state on: sharing one between
    // the first two calls would compare different draws.
    VasteToeval a(7), b(7), c(8);
    const std::vector<int> een = Oefenplan::kies(lijst, kind, kDag1.addDays(2), 10, a);
    QCOMPARE(Oefenplan::kies(lijst, kind, kDag1.addDays(2), 10, b), een);
    QVERIFY(Oefenplan::kies(lijst, kind, kDag1.addDays(2), 10, c) != een);
    // A series asked for more questions than there are lines asks each line once.
    const QList<Oefenplan::Regel> kort = lijst.mid(0, 6);
    VasteToeval d(3);
    // Ten asked of six lines gives six, not repeats to fill the series.
    QCOMPARE(int(Oefenplan::kies(kort, kind, kDag1, 10, d).size()), 6);
}

QTEST_GUILESS_MAIN(tst_oefenplan)
#include "tst_oefenplan.moc"
