// The question maker over many random lessons: every rule for the made lines
// holds, and every lesson it makes passes the content check.
#include <QImage>
#include <QSet>
#include <QtTest>

#include <random>

#include "controle/InhoudControle.h"
#include "exercise/Oefeningen.h"
#include "exercise/Vraagbestand.h"
#include "inhoud/Paden.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/Vragenmaker.h"

namespace {

constexpr int kGespeeld = Vraagbestand::kGespeeldeRegels;
using Soort = Vraagsoort;

// Joins one to four syllables, so words hold spaces and accented letters that must survive saving
// and checking. The same word can come out twice, and the caller has to drop it.
QString willekeurigWoord(std::mt19937& gen)
{
    static const QStringList lettergrepen{QStringLiteral("kool"), QStringLiteral("ra"),  QStringLiteral("bi"),
                                          QStringLiteral("maïs"), QStringLiteral("to"),  QStringLiteral("sla"),
                                          QStringLiteral("pe"),   QStringLiteral("crè"), QStringLiteral("me"),
                                          QStringLiteral("ui")};
    QString woord;
    const int n = std::uniform_int_distribution<int>(1, 4)(gen);
    for (int i = 0; i < n; ++i) {
        // No space before the first syllable, so a word never starts or ends with one: "kool" and
        // "ra" give "koolra" or "kool ra".
        if (i > 0 && gen() % 5 == 0)
            woord += QLatin1Char(' ');
        woord += lettergrepen.at(gen() % lettergrepen.size());
    }
    return woord;
}

// Four different words of the lesson, the right one at a random place.
QString eigenRegel(const Les& les, Soort soort, std::mt19937& gen)
{
    QList<int> keuze;
    // Ends only when the lesson has four or more words; callers draw at least 4. Look-alikes are
    // not avoided, since a teacher's own line may hold them.
    while (keuze.size() < 4) {
        const int i = int(gen() % les.woorden.size());
        if (!keuze.contains(i))
            keuze << i;
    }
    const int juist = keuze.at(gen() % 4);
    QStringList velden;
    const auto plaatje = [&](int i) { return Vragenmaker::plaatjeVeld(les.woorden.at(i).plaatje); };
    switch (soort) {
    case Soort::Plaatje:
        velden << plaatje(juist) << les.woorden.at(juist).woord;
        for (int i : keuze)
            velden << les.woorden.at(i).woord;
        break;
    case Soort::Woord:
        velden << les.woorden.at(juist).woord;
        for (int i : keuze)
            velden << plaatje(i);
        // The place counts from 1: with keuze 7, 2, 9, 4 and juist 9, indexOf gives 2 and the
        // field reads "3".
        velden << QString::number(keuze.indexOf(juist) + 1);
        break;
    }
    return velden.join(QLatin1Char('|'));
}

// True when some word has no three others that are alike neither to it nor
// to each other: then no lesson can be made.
bool onmogelijk(const Les& les)
{
    // Tries every trio a < b < c for each word and stops at the first that fits. It shares no code
    // with the maker, so it can judge a refusal independently.
    const int n = les.woorden.size();
    const auto lijkt = [&](int a, int b) { return les.lijktOp(les.woorden.at(a).woord, les.woorden.at(b).woord); };
    for (int w = 0; w < n; ++w) {
        bool gevonden = false;
        for (int a = 0; a < n && !gevonden; ++a) {
            for (int b = a + 1; b < n && !gevonden; ++b) {
                for (int c = b + 1; c < n && !gevonden; ++c) {
                    const QList<int> vier{w, a, b, c};
                    // The trio may include w itself; the set then has fewer than four members and
                    // the trio is dropped.
                    bool goed = QSet<int>(vier.begin(), vier.end()).size() == 4;
                    for (int x = 0; x < 4 && goed; ++x) {
                        for (int y = x + 1; y < 4 && goed; ++y)
                            goed = !lijkt(vier[x], vier[y]);
                    }
                    gevonden = goed;
                }
            }
        }
        // One word without a trio is enough, because every word of the lesson must be asked.
        if (!gevonden)
            return true;
    }
    return false;
}

} // namespace

// The test slots share one temporary folder. Qt Test runs initTestCase first, which fills it with
// pictures; each lesson made later is saved over the previous one.
class TestVragenmaker : public QObject {
    Q_OBJECT

    QTemporaryDir map_;

    // Checks the rules on the lines the maker made (not the teacher's own).
    void controleerRegels(const Les& les, const Oefeningen::Oefening& rij, const QStringList& regels)
    {
        const QMap<int, QString> eigen = les.eigen(rij.nummer);
        QVERIFY(regels.size() >= kGespeeld);
        QSet<QString> gezien;
        QSet<QString> gevraagdGespeeld, gevraagd;
        // plaatsen counts the right answer's place over all played lines, eigenPlaatsen over the
        // teacher's own among them. The second sets how uneven the first may be.
        int plaatsen[4] = {}, eigenPlaatsen[4] = {};
        int eigenGespeeld = 0;
        for (int nr = 1; nr <= regels.size(); ++nr) {
            const QString& regel = regels.at(nr - 1);
            // The teacher's own lines count here too, so a made line may not repeat one of them.
            QVERIFY2(!gezien.contains(regel), qPrintable(QStringLiteral("regel %1 staat er twee keer").arg(nr)));
            gezien.insert(regel);
            const QStringList v = Vraagbestand::splits(regel);
            QCOMPARE(v.size(), 6);
            const QString woord = Vragenmaker::gevraagd(rij.soort, regel);
            gevraagd.insert(woord);
            if (nr <= kGespeeld)
                gevraagdGespeeld.insert(woord);
            int plaats = -1;
            QStringList vier;
            switch (rij.soort) {
            case Soort::Plaatje:
                vier = v.mid(2, 4);
                plaats = int(vier.indexOf(v.at(1)));
                QCOMPARE(v.at(0), Vragenmaker::plaatjeVeld(les.woorden.value(les.index(woord)).plaatje));
                break;
            case Soort::Woord:
                // These lines show pictures, so each is turned back into its word for the shared
                // checks below. A picture of no word adds nothing, and vier then falls short of
                // four.
                for (int i = 1; i <= 4; ++i) {
                    for (const Les::Woord& w : les.woorden) {
                        if (Vragenmaker::plaatjeVeld(w.plaatje) == v.at(i))
                            vier << w.woord;
                    }
                }
                // Back to counting from 0. Text that is no number gives -1, for which value()
                // returns an empty string instead of reading outside the list.
                plaats = v.at(5).toInt() - 1;
                QCOMPARE(vier.value(plaats), woord);
                break;
            }
            // An own line must come back unchanged at its own number. It counts towards the
            // places, but skips the rules on four different words and look-alikes, which it may
            // break.
            if (eigen.contains(nr)) {
                QCOMPARE(regel, eigen.value(nr));
                if (nr <= kGespeeld) {
                    ++eigenGespeeld;
                    ++eigenPlaatsen[plaats];
                    ++plaatsen[plaats];
                }
                continue;
            }
            QCOMPARE(vier.size(), 4);
            QCOMPARE(QSet<QString>(vier.begin(), vier.end()).size(), 4);
            QVERIFY(plaats >= 0 && plaats < 4);
            for (int a = 0; a < 4; ++a) {
                for (int b = a + 1; b < 4; ++b)
                    QVERIFY2(!les.lijktOp(vier.at(a), vier.at(b)), qPrintable(regel));
            }
            if (nr <= kGespeeld)
                ++plaatsen[plaats];
        }
        // Every word is asked; in the played lines whenever they have room.
        for (const Les::Woord& w : les.woorden) {
            QVERIFY2(gevraagd.contains(w.woord), qPrintable(w.woord));
            // Own lines in the played part take up room and may ask any word, so only the
            // remaining lines are sure to fit the whole lesson.
            if (les.woorden.size() <= kGespeeld - eigenGespeeld)
                QVERIFY2(gevraagdGespeeld.contains(w.woord), qPrintable(w.woord));
        }
        // The right answer's place is spread evenly, as far as the teacher's
        // own lines allow.
        const auto spreiding = [](const int* t) { return *std::max_element(t, t + 4) - *std::min_element(t, t + 4); };
        // Without own lines the limit is 1, so 3 3 2 2 passes and 4 2 2 2 fails. Own lines that
        // already stand at 3 0 0 0 raise it to 3.
        QVERIFY2(
            spreiding(plaatsen) <= std::max(1, spreiding(eigenPlaatsen)),
            qPrintable(
                QStringLiteral("%1 %2 %3 %4").arg(plaatsen[0]).arg(plaatsen[1]).arg(plaatsen[2]).arg(plaatsen[3])));
    }

private Q_SLOTS:
    void initTestCase()
    {
        LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR));
        QString fout;
        QVERIFY2(LesMap::maak(map_.path(), &fout), qPrintable(fout));
        QImage plaatje(8, 8, QImage::Format_RGB32);
        // One picture for each word of the largest lesson, w0 to w59. The hues run from 0 to 354,
        // within the range fromHsv accepts, so each picture has its own colour.
        for (int i = 0; i < 60; ++i) {
            plaatje.fill(QColor::fromHsv(i * 6, 200, 200));
            QVERIFY(plaatje.save(map_.filePath(QStringLiteral("Beeld/w%1.png").arg(i))));
        }
        // controleer() is called without a folder, so the contents folder must be the one slaOp
        // writes to.
        Paden::zetInhoudsMap(map_.path());
    }

    void willekeurigeLessen()
    {
        int gemaakt = 0, geweigerd = 0;
        for (quint32 ronde = 1; ronde <= 250; ++ronde) {
            // Seeded with the round, so the round named in a failure message is enough to build
            // the same lesson again.
            std::mt19937 gen(ronde);
            Les les;
            les.zaad = ronde * 7919;
            const int n = std::uniform_int_distribution<int>(4, 60)(gen);
            while (les.woorden.size() < n) {
                const QString woord = willekeurigWoord(gen);
                // Skipping a known word keeps words unique and the picture numbers without gaps,
                // as the number is the list's size before adding.
                if (les.index(woord) < 0)
                    les.woorden.append({woord, QStringLiteral("w%1.png").arg(les.woorden.size())});
            }
            // Few look-alikes in most lessons, many in some.
            const int marks = int(gen() % (ronde % 5 == 0 ? 3 * n : n / 3 + 1));
            // With 30 words this is 0 to 10 marks in most rounds, and 0 to 89 in every fifth.
            for (int m = 0; m < marks; ++m)
                les.zetLijktOp(les.woorden.at(gen() % n).woord, les.woorden.at(gen() % n).woord, true);
            for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
                const int eigen = int(gen() % 5);
                for (int e = 0; e < eigen; ++e)
                    les.eigenRegels[rij.nummer].insert(int(gen() % 45) + 1, eigenRegel(les, rij.soort, gen));
            }

            const Vragenmaker::Vragen vragen = Vragenmaker::maak(les);
            const QString wie = QStringLiteral("ronde %1, %2 woorden").arg(ronde).arg(n);
            if (!vragen.ok()) {
                // A refusal is accepted only when the exhaustive search agrees that some word has
                // no fitting trio.
                QVERIFY2(onmogelijk(les), qPrintable(wie + QStringLiteral(": ") + vragen.fout));
                ++geweigerd;
                continue;
            }
            ++gemaakt;
            QCOMPARE(vragen.perOefening.keys().size(), qsizetype(Oefeningen::alle().size()));
            for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
                controleerRegels(les, rij, vragen.regels(rij.nummer));
                // A failed check inside controleerRegels returns only from that method, so the
                // round must be stopped here.
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(wie + QStringLiteral(", oefening %1").arg(rij.nummer)));
            }

            // The same lesson gives the same lines: reopening changes nothing.
            QCOMPARE(Vragenmaker::maak(les).perOefening, vragen.perOefening);

            QString fout;
            QVERIFY2(LesMap::slaOp(map_.path(), les, &fout), qPrintable(fout));
            const InhoudControle::Verslag verslag = InhoudControle::controleer();
            QVERIFY2(verslag.status() == InhoudControle::InOrde,
                     qPrintable(wie + QLatin1Char('\n') + verslag.regels().join(QLatin1Char('\n'))));
        }
        // Both ways through the maker were taken.
        QVERIFY(gemaakt > 150);
        QVERIFY(geweigerd > 0);
    }

    void teWeinigWoorden()
    {
        // Three words is one below the minimum. The message must name both the minimum and the
        // number found, and no exercise may get lines.
        Les les;
        for (int i = 0; i < 3; ++i)
            les.woorden.append({QStringLiteral("woord%1").arg(i), QStringLiteral("w%1.png").arg(i)});
        const Vragenmaker::Vragen vragen = Vragenmaker::maak(les);
        QVERIFY(vragen.perOefening.isEmpty());
        QVERIFY2(vragen.fout.contains(QStringLiteral("minstens 4 woorden")), qPrintable(vragen.fout));
        QVERIFY(vragen.fout.contains(QStringLiteral("er 3")));
    }
};

// Runs without a GUI application, which QImage does not need. The moc file is included because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestVragenmaker)
#include "tst_vragenmaker.moc"
