// A question line as rows of words: read and changed through its kind's row
// of kVraagvelden, for every kind; a change touches only its own fields; the
// problems a teacher sees, alike to what the content check finds.
#include <QtTest>

#include <random>

#include "exercise/Oefeningen.h"
#include "exercise/Vraagbestand.h"
#include "lesmaker/Vraagregel.h"
#include "lesmaker/Vragenmaker.h"

namespace {

using Soort = Vraagregel::Probleem::Soort;

Les fruit()
{
    Les les;
    les.naam = QStringLiteral("Fruit");
    for (const char* w : {"appel", "peer", "banaan", "kers", "pruim", "rode bes"})
        les.woorden.append({QLatin1String(w), QLatin1String(w).toString().replace(' ', '_') + QStringLiteral(".png")});
    return les;
}

QList<Soort> soorten(const QList<Vraagregel::Probleem>& problemen)
{
    QList<Soort> uit;
    for (const Vraagregel::Probleem& p : problemen)
        uit << p.soort;
    return uit;
}

QString tekst(const QList<Vraagregel::Probleem>& problemen)
{
    QStringList uit;
    for (const Vraagregel::Probleem& p : problemen)
        uit << p.tekst;
    return uit.join(QLatin1Char('\n'));
}

// The fields of the line that differ from those of the other.
QList<int> anders(const QString& a, const QString& b)
{
    const QStringList x = Vraagbestand::splits(a);
    const QStringList y = Vraagbestand::splits(b);
    QList<int> uit;
    for (int i = 0; i < std::max(x.size(), y.size()); ++i) {
        if (x.value(i) != y.value(i))
            uit << i;
    }
    return uit;
}

// A place that is not the right one, and another.
std::pair<int, int> tweeFout(int goed)
{
    QList<int> fout;
    for (int i = 0; i < Vraagvelden::kKeuzes; ++i) {
        if (i != goed)
            fout << i;
    }
    return {fout.at(0), fout.at(1)};
}

// The field of a choice that shows a word of the lesson the line does not show.
QString vrijeKeuze(const Les& les, Vraagsoort soort, const Vraagregel::Rij& rij)
{
    for (int i = 0; i < les.woorden.size(); ++i) {
        if (i != rij.vraag.index &&
            std::none_of(rij.keuzes.begin(), rij.keuzes.end(), [i](const auto& k) { return k.index == i; }))
            return vraagvelden(soort).keuzes() == Veld::Plaatje ? Vragenmaker::plaatjeVeld(les.woorden.at(i).plaatje)
                                                                : les.woorden.at(i).woord;
    }
    return {};
}

} // namespace

class TestVraagregel : public QObject {
    Q_OBJECT

    // The first exercise asked in this kind.
    static int oefening(Vraagsoort soort)
    {
        for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
            if (rij.soort == soort)
                return rij.nummer;
        }
        return 0;
    }
    // A line of this kind, made by the question maker.
    static QString regel(Vraagsoort soort) { return Vragenmaker::maak(fruit()).regels(oefening(soort)).value(0); }

private Q_SLOTS:
    void soort_data()
    {
        QTest::addColumn<int>("soort");
        for (const Vraagvelden& v : kVraagvelden)
            QTest::addRow("soort %d (%s)", int(v.soort), v.velden) << int(v.soort);
    }

    // Every line the question maker makes reads as its word, four different
    // words of the lesson and the right one where the line says, with nothing wrong.
    void gemaakteRegelsLezen_data() { soort_data(); }
    void gemaakteRegelsLezen()
    {
        QFETCH(int, soort);
        const Vraagsoort s = Vraagsoort(soort);
        const Vraagvelden& v = vraagvelden(s);
        std::mt19937 gen(7);
        for (int keer = 0; keer < 20; ++keer) {
            Les les = fruit();
            les.zaad = gen();
            les.zetLijktOp(QStringLiteral("appel"), QStringLiteral("peer"), true);
            const QStringList regels = Vragenmaker::maak(les).regels(oefening(s));
            QVERIFY(!regels.isEmpty());
            for (const QString& r : regels) {
                const Vraagregel::Rij rij = Vraagregel::lees(les, s, r);
                QVERIFY2(rij.volledig && rij.goed >= 0, qPrintable(r));
                QCOMPARE(rij.vraag.tekst, Vragenmaker::gevraagd(s, r));
                QCOMPARE(rij.keuzes[rij.goed].index, rij.vraag.index);
                QSet<int> vier;
                for (const Vraagregel::Woord& k : rij.keuzes) {
                    QVERIFY2(k.index >= 0, qPrintable(r));
                    vier.insert(k.index);
                }
                QCOMPARE(vier.size(), Vraagvelden::kKeuzes);
                // The right one's field as the line names it.
                const QString antwoord = Vraagbestand::splits(r).at(v.antwoord);
                QCOMPARE(v.veld(v.antwoord) == Veld::Nummer ? QString::number(rij.goed + 1)
                                                            : rij.keuzes[rij.goed].tekst,
                         antwoord);
                QVERIFY2(Vraagregel::problemen(les, s, r).isEmpty(), qPrintable(r));
            }
        }
    }

    // A wrong choice changed: that field only, shown as that word. The word
    // asked put in another place: the right answer moves there, the word that
    // stood there to the old place. Another word asked: every field of the
    // line's word and the right choice, nothing else.
    void veranderen_data() { soort_data(); }
    void veranderen()
    {
        QFETCH(int, soort);
        const Vraagsoort s = Vraagsoort(soort);
        const Vraagvelden& v = vraagvelden(s);
        const Les les = fruit();
        const QString r = regel(s);
        QVERIFY(!r.isEmpty());
        const Vraagregel::Rij voor = Vraagregel::lees(les, s, r);
        const auto [fout, ander] = tweeFout(voor.goed);

        // A word no choice shows yet.
        int vrij = -1;
        for (int i = 0; i < les.woorden.size() && vrij < 0; ++i) {
            bool gebruikt = false;
            for (const Vraagregel::Woord& k : voor.keuzes)
                gebruikt = gebruikt || k.index == i;
            if (!gebruikt)
                vrij = i;
        }
        QVERIFY(vrij >= 0);
        const QString keuze = Vraagregel::metKeuze(les, s, r, fout, vrij);
        QCOMPARE(anders(r, keuze), QList<int>{v.keuze(fout)});
        const Vraagregel::Rij na = Vraagregel::lees(les, s, keuze);
        QCOMPARE(na.keuzes[fout].index, vrij);
        QCOMPARE(na.goed, voor.goed);
        QCOMPARE(na.vraag, voor.vraag);
        QVERIFY2(Vraagregel::problemen(les, s, keuze).isEmpty(),
                 qPrintable(tekst(Vraagregel::problemen(les, s, keuze))));

        const QString verplaatst = Vraagregel::metKeuze(les, s, r, fout, voor.vraag.index);
        const Vraagregel::Rij daar = Vraagregel::lees(les, s, verplaatst);
        QCOMPARE(daar.goed, fout);
        QCOMPARE(daar.keuzes[fout].index, voor.vraag.index);
        QCOMPARE(daar.keuzes[voor.goed], voor.keuzes[fout]);
        QCOMPARE(daar.keuzes[ander], voor.keuzes[ander]);
        QVERIFY(Vraagregel::problemen(les, s, verplaatst).isEmpty());

        const QString gevraagd = Vraagregel::metVraag(les, s, r, vrij);
        const Vraagregel::Rij nu = Vraagregel::lees(les, s, gevraagd);
        QCOMPARE(nu.vraag.index, vrij);
        QCOMPARE(nu.goed, voor.goed);
        QCOMPARE(nu.keuzes[voor.goed].index, vrij);
        for (int i = 0; i < Vraagvelden::kKeuzes; ++i) {
            if (i != voor.goed)
                QCOMPARE(nu.keuzes[i], voor.keuzes[i]);
        }
        for (const int f : anders(r, gevraagd))
            QVERIFY2(v.veld(f) != Veld::Nummer && (f == v.keuze(voor.goed) || f < v.keuze(0) || f >= v.keuze(4)),
                     qPrintable(QString::number(f)));
        QVERIFY(Vraagregel::problemen(les, s, gevraagd).isEmpty());
        // The right choice changed is another word asked.
        QCOMPARE(Vraagregel::metKeuze(les, s, r, voor.goed, vrij), gevraagd);
        // Nothing changed: the very same line.
        QCOMPARE(Vraagregel::metKeuze(les, s, r, fout, voor.keuzes[fout].index), r);
        QCOMPARE(Vraagregel::metVraag(les, s, r, voor.vraag.index), r);
    }

    // What is wrong with a line, said for the choice it is about.
    void problemen_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("geval");
        QTest::addColumn<QList<Soort>>("verwacht");
        QTest::addColumn<int>("keuze"); // the first problem's choice: -1 the line, -2 a wrong choice
        QTest::addColumn<QString>("woorden");
        for (const Vraagvelden& v : kVraagvelden) {
            const int s = int(v.soort);
            const auto rij = [&](const char* geval, QList<Soort> verwacht, int keuze, const char* woorden) {
                QTest::addRow("%s, soort %d", geval, s)
                    << s << QString::fromLatin1(geval) << verwacht << keuze << QString::fromUtf8(woorden);
            };
            rij("dubbel", {Soort::Dubbel}, -2, "staat twee keer");
            rij("goed ook fout", {Soort::DubbelGoed}, -2, "is het goede antwoord en staat ook bij de foute keuzes");
            rij("woord weg", {Soort::GeenWoord}, -2, "geen woord van deze les");
            rij("gevraagd weg", {Soort::GeenWoord}, -1, "geen woord van deze les (meer)");
            rij("lijkt op", {Soort::LijktOp}, -2, "lijken op elkaar");
            rij("te kort", {Soort::TeWeinigVelden}, -1, "niet af");
            rij("goed weg", {Soort::GoedOntbreekt}, -1, "goed");
        }
    }
    void problemen()
    {
        QFETCH(int, soort);
        QFETCH(QString, geval);
        QFETCH(QList<Soort>, verwacht);
        QFETCH(int, keuze);
        QFETCH(QString, woorden);
        const Vraagsoort s = Vraagsoort(soort);
        const Vraagvelden& v = vraagvelden(s);
        Les les = fruit();
        const QString r = regel(s);
        const Vraagregel::Rij rij = Vraagregel::lees(les, s, r);
        const auto [fout, ander] = tweeFout(rij.goed);
        QStringList velden = Vraagbestand::splits(r);
        if (geval == QLatin1String("dubbel")) {
            velden[v.keuze(ander)] = velden.at(v.keuze(fout));
        } else if (geval == QLatin1String("goed ook fout")) {
            velden[v.keuze(fout)] = velden.at(v.keuze(rij.goed));
        } else if (geval == QLatin1String("woord weg")) {
            les.verwijder(rij.keuzes[fout].index);
        } else if (geval == QLatin1String("gevraagd weg")) {
            les.hernoem(rij.vraag.index, QStringLiteral("stoofpeer"));
        } else if (geval == QLatin1String("lijkt op")) {
            les.zetLijktOp(rij.keuzes[fout].tekst, rij.keuzes[ander].tekst, true);
        } else if (geval == QLatin1String("te kort")) {
            velden.removeLast();
        } else if (geval == QLatin1String("goed weg")) {
            // No choice is the right one: its number is none of the four, or
            // the right word's choice shows a word of the lesson not asked.
            if (v.veld(v.antwoord) == Veld::Nummer)
                velden[v.antwoord] = QStringLiteral("5");
            else
                velden[v.keuze(rij.goed)] = vrijeKeuze(les, s, rij);
        }
        const QString kapot = velden.join(QLatin1Char('|'));
        QList<Vraagregel::Probleem> gevonden = Vraagregel::problemen(les, s, kapot);
        // A word of the line's own gone leaves every field of it without its word.
        if (geval == QLatin1String("gevraagd weg")) {
            QVERIFY(!gevonden.isEmpty());
            QVERIFY(std::all_of(gevonden.begin(), gevonden.end(),
                                [](const auto& p) { return p.soort == Soort::GeenWoord; }));
            gevonden = gevonden.mid(0, 1);
        }
        QCOMPARE(soorten(gevonden), verwacht);
        const Vraagregel::Probleem& p = gevonden.first();
        QVERIFY2(p.tekst.contains(woorden), qPrintable(p.tekst));
        QVERIFY2(!p.tekst.contains(QLatin1String(".png")) && !p.tekst.contains(QLatin1Char('|')), qPrintable(p.tekst));
        QCOMPARE(p.fout, p.soort != Soort::LijktOp);
        if (keuze == -2)
            QVERIFY2(p.keuze >= 0 && p.keuze != Vraagregel::lees(les, s, kapot).goed,
                     qPrintable(QString::number(p.keuze)));
        else
            QCOMPARE(p.keuze, keuze);
        // What the content check finds in the line, these find as well, and only those.
        const bool controle = !Vraagbestand::regelProblemen(s, Vraagbestand::splits(kapot)).isEmpty();
        QCOMPARE(controle, Vraagregel::doorControle(p.soort));
    }

    // A word renamed, or given another picture, is followed in the
    // teacher's own lines of every exercise; the lines of an exercise this
    // build does not know are left as they are.
    void woordVolgt()
    {
        Les les = fruit();
        const Vragenmaker::Vragen vragen = Vragenmaker::maak(les);
        for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
            for (int nr = 1; nr <= Vraagbestand::kGespeeldeRegels; ++nr)
                les.eigenRegels[rij.nummer].insert(nr, vragen.regels(rij.nummer).at(nr - 1));
        }
        les.eigenRegels[99].insert(1, QStringLiteral("peer|\\Beeld\\peer.png|peer"));
        const int peer = les.index(QStringLiteral("peer"));
        Les na = les;
        Vraagregel::hernoem(na, peer, QStringLiteral("stoofpeer"));
        Vraagregel::zetPlaatje(na, peer, QStringLiteral("stoofpeer.png"));
        QCOMPARE(na.woorden.at(peer), (Les::Woord{QStringLiteral("stoofpeer"), QStringLiteral("stoofpeer.png")}));
        QCOMPARE(na.eigenRegels.value(99), les.eigenRegels.value(99));
        int gevonden = 0;
        for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
            for (int nr = 1; nr <= Vraagbestand::kGespeeldeRegels; ++nr) {
                const QString voor = les.eigenRegels[rij.nummer].value(nr);
                const QString nu = na.eigenRegels[rij.nummer].value(nr);
                QVERIFY2(Vraagregel::problemen(na, rij.soort, nu).isEmpty(), qPrintable(nu));
                const Vraagregel::Rij a = Vraagregel::lees(les, rij.soort, voor);
                const Vraagregel::Rij b = Vraagregel::lees(na, rij.soort, nu);
                QCOMPARE(b.vraag.index, a.vraag.index);
                QCOMPARE(b.goed, a.goed);
                for (int i = 0; i < Vraagvelden::kKeuzes; ++i)
                    QCOMPARE(b.keuzes[i].index, a.keuzes[i].index);
                gevonden += nu != voor ? 1 : 0;
                QVERIFY(!Vraagbestand::splits(nu).contains(QStringLiteral("peer")));
                QVERIFY(!nu.contains(QStringLiteral("\\peer.png")));
            }
        }
        QVERIFY(gevonden > 0);
    }

    // A new line: the word least asked, three others not alike, the right
    // one at the place least used, and nothing wrong with it.
    void nieuweRegel_data() { soort_data(); }
    void nieuweRegel()
    {
        QFETCH(int, soort);
        const Vraagsoort s = Vraagsoort(soort);
        Les les = fruit();
        les.zetLijktOp(QStringLiteral("kers"), QStringLiteral("appel"), true);
        QStringList regels;
        for (int keer = 0; keer < 12; ++keer) {
            const QString r = Vraagregel::nieuw(les, s, regels);
            QVERIFY(!r.isEmpty());
            QVERIFY2(Vraagregel::problemen(les, s, r).isEmpty(), qPrintable(tekst(Vraagregel::problemen(les, s, r))));
            regels << r;
        }
        QMap<int, int> gevraagd;
        QMap<int, int> plaatsen;
        for (const QString& r : std::as_const(regels)) {
            const Vraagregel::Rij rij = Vraagregel::lees(les, s, r);
            ++gevraagd[rij.vraag.index];
            ++plaatsen[rij.goed];
        }
        QCOMPARE(gevraagd.size(), les.woorden.size());
        for (const int keer : gevraagd)
            QCOMPARE(keer, 2);
        for (const int keer : plaatsen)
            QCOMPARE(keer, 3);
        QVERIFY(Vraagregel::nieuw(Les{}, s, {}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVraagregel)
#include "tst_vraagregel.moc"
