// The logic of a series without a screen: reading and checking question
// files, the walk through the lines, and the texts of the score.
#include <QtTest>

#include "exercise/Reeks.h"
#include "exercise/Vraagbestand.h"
#include "exercise/Vraagvolgorde.h"
#include "support/TestSupport.h"

// The tests share no state: each builds its own content folder, scripted draws or Vraagvolgorde,
// so they can run in any order or alone.
class TestVragen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splitsen_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<QStringList>("velden");
        QTest::newRow("gewoon") << QStringLiteral("a|b|c") << QStringList{"a", "b", "c"};
        // Spaces belong to the field. Trimming here would change the words and paths that the
        // other checks compare exactly.
        QTest::newRow("niets getrimd") << QStringLiteral(" a | b") << QStringList{" a ", " b"};
        // Empty fields count, also the one behind the last bar: "a||b|" has four fields. The check
        // on the number of fields relies on this.
        QTest::newRow("leeg veld") << QStringLiteral("a||b|") << QStringList{"a", "", "b", ""};
        // An empty line gives one empty field, not zero fields, which is why lezen expects "1 veld
        // in plaats van 6" for it.
        QTest::newRow("lege regel") << QString() << QStringList{""};
    }
    void splitsen()
    {
        QFETCH(QString, regel);
        QFETCH(QStringList, velden);
        QCOMPARE(Vraagbestand::splits(regel), velden);
    }

    // The word a line is about and the picture that shows it, which the
    // lesson maker takes from a content folder's lines.
    void woordEnPlaatje_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("regel");
        QTest::addColumn<QString>("woord");
        QTest::addColumn<QString>("plaatje");
        // The kinds travel through the table as int and are cast back in the test, so the enum
        // need not be known to the meta-type system.
        const int plaatje = int(Vraagsoort::Plaatje);
        const int woord = int(Vraagsoort::Woord);
        // In this kind the picture is the first field and the right word the second, followed by
        // the four choices.
        QTest::newRow("plaatje gevraagd") << plaatje << QStringLiteral("\\Beeld\\ui.gif|ui|prei|ui|sla|kool")
                                          << QStringLiteral("ui") << QStringLiteral("\\Beeld\\ui.gif");
        // In this kind the word comes first, then four pictures and a number that counts from 1.
        // Number 3 picks the third picture, which is also field 3 because the word is field 0.
        QTest::newRow("het derde plaatje")
            << woord << QStringLiteral("ui|\\Beeld\\prei.gif|\\Beeld\\sla.gif|\\Beeld\\ui.gif|\\Beeld\\kool.gif|3")
            << QStringLiteral("ui") << QStringLiteral("\\Beeld\\ui.gif");
        QTest::newRow("het eerste plaatje")
            << woord << QStringLiteral("ui|\\Beeld\\ui.gif|\\Beeld\\sla.gif|\\Beeld\\prei.gif|\\Beeld\\kool.gif|1")
            << QStringLiteral("ui") << QStringLiteral("\\Beeld\\ui.gif");
        // Used blindly as an index, 5 would return the number field itself. The picture must be
        // empty instead, while the word is still found.
        QTest::newRow("nummer buiten de vier")
            << woord << QStringLiteral("ui|\\Beeld\\prei.gif|\\Beeld\\sla.gif|\\Beeld\\ui.gif|\\Beeld\\kool.gif|5")
            << QStringLiteral("ui") << QString();
        // The closing bar makes a sixth, empty field, so the line has the right length but no
        // usable number.
        QTest::newRow("geen nummer") << woord
                                     << QStringLiteral(
                                            "ui|\\Beeld\\prei.gif|\\Beeld\\sla.gif|\\Beeld\\ui.gif|\\Beeld\\kool.gif|")
                                     << QStringLiteral("ui") << QString();
    }
    void woordEnPlaatje()
    {
        QFETCH(int, soort);
        QFETCH(QString, regel);
        QFETCH(QString, woord);
        QFETCH(QString, plaatje);
        const QStringList velden = Vraagbestand::splits(regel);
        QCOMPARE(Vraagbestand::woord(Vraagsoort(soort), velden), woord);
        QCOMPARE(Vraagbestand::woordPlaatje(Vraagsoort(soort), velden), plaatje);
    }

    void lezen_data()
    {
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<int>("regelNr");
        QTest::addColumn<QString>("veld1"); // empty: not ok
        QTest::addColumn<QString>("probleem");
        // Fields beyond the sixth are no fault; they are cut off, as the size check in the test
        // demands.
        const QByteArray zeven = "a|b1|c|d|e|f|EXTRA\r\n";
        QByteArray r37;
        // Each line carries its own number in the second field, w1 to w37, so a reader that is one
        // line off returns a different word.
        for (int i = 1; i <= 37; ++i)
            r37 += QStringLiteral("p|w%1|a|b|c|d\r\n").arg(i).toUtf8();
        QTest::newRow("regel 1") << QByteArray("p|een|a|b|c|d\r\np|twee|a|b|c|d\r\n") << 1 << "een"
                                 << "";
        QTest::newRow("regel 37 met einde") << r37 << 37 << "w37"
                                            << "";
        // Chopping two bytes removes the last CR LF; a last line without an ending still counts as
        // a line.
        QTest::newRow("regel 37 zonder einde") << r37.chopped(2) << 37 << "w37"
                                               << "";
        QTest::newRow("zeven velden") << zeven << 1 << "b1"
                                      << "";
        QTest::newRow("lf-regels") << QByteArray("p|een|a|b|c|d\np|twee|a|b|c|d\n") << 2 << "twee"
                                   << "";
        // A lone CR ends a line too, so all three kinds of line ending are accepted.
        QTest::newRow("cr-regels") << QByteArray("p|een|a|b|c|d\rp|twee|a|b|c|d") << 2 << "twee"
                                   << "";
        QTest::newRow("te kort") << QByteArray("p|een|a|b|c|d\r\n") << 2 << ""
                                 << "heeft maar 1 regel";
        QTest::newRow("vijf velden") << QByteArray("p|een|a|b|c\r\n") << 1 << ""
                                     << "5 velden";
        QTest::newRow("lege regel") << QByteArray("\r\n") << 1 << ""
                                    << "1 veld in plaats van 6";
    }
    void lezen()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(int, regelNr);
        QFETCH(QString, veld1);
        QFETCH(QString, probleem);
        FixtureContent content;
        content.schrijf(QStringLiteral("Data/x.txt"), bestand);
        const auto vraag = Vraagbestand::lees(content.pad(QStringLiteral("Data/x.txt")), regelNr);
        // An empty veld1 in the table stands for a line that has to be refused.
        QCOMPARE(vraag.ok, !veld1.isEmpty());
        if (vraag.ok) {
            QCOMPARE(vraag.velden.size(), 6);
            QCOMPARE(vraag.velden.at(1), veld1);
        } else {
            // Whole words: "1 regel" is not found in "1 regels".
            const QRegularExpression woorden(QRegularExpression::escape(probleem) + QStringLiteral("\\b"));
            QVERIFY2(vraag.probleem.melding().contains(woorden), qPrintable(vraag.probleem.melding()));
            // The problem names the file relative to the content folder, with forward slashes.
            QCOMPARE(vraag.probleem.bestand, QStringLiteral("Data/x.txt"));
        }
    }

    void ontbrekendBestand()
    {
        FixtureContent content;
        const auto vraag = Vraagbestand::lees(content.pad(QStringLiteral("Data/weg.txt")), 1);
        QVERIFY(!vraag.ok);
        QCOMPARE(vraag.probleem.bestand, QStringLiteral("Data/weg.txt"));
        // A missing file has its own kind, so it can be told apart without searching the message
        // text.
        QCOMPARE(vraag.probleem.soort, Probleem::Soort::Ontbreekt);
    }

    void controle_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<int>("regel"); // line to replace; 0: none
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("verwacht"); // empty: no problem
        QTest::newRow("goed 1") << 1 << 0 << QByteArray() << "";
        QTest::newRow("goed 2") << 2 << 0 << QByteArray() << "";
        QTest::newRow("vijf velden") << 1 << 4 << QByteArray("\\Beeld\\p1.gif|a|a|b|c")
                                     << "regel 4: de regel heeft 5 velden";
        QTest::newRow("onbekend plaatje") << 1 << 7 << QByteArray("\\Beeld\\weg.gif|a|a|b|c|d")
                                          << "regel 7: het plaatje \"\\Beeld\\weg.gif\" bestaat niet";
        // The right word must match a choice exactly, capitals included: "Wortel" is not found
        // among the choices although "wortel" is there.
        QTest::newRow("woord niet bij keuzes") << 1 << 9 << QByteArray("\\Beeld\\p1.gif|Wortel|wortel|b|c|d")
                                               << "regel 9: het juiste woord \"Wortel\" staat niet";
        // A path that climbs out of the folder is reported as lying outside it, not as a missing
        // picture. The absolute path in the next row gets the same message.
        QTest::newRow("klimmend pad") << 1 << 2 << QByteArray("\\..\\..\\p1.gif|a|a|b|c|d")
                                      << "regel 2: het plaatje \"\\..\\..\\p1.gif\" ligt niet in de map";
        QTest::newRow("absoluut pad") << 2 << 3
                                      << QByteArray("w|C:\\p1.gif|\\Beeld\\p2.gif|\\Beeld\\p3.gif|\\Beeld\\p4.gif|1")
                                      << "regel 3: het plaatje \"C:\\p1.gif\" ligt niet in de map";
        // Here "03" is refused, although Reeks::waarde reads " 03" as 3: the check wants the bare
        // digit.
        QTest::newRow("veld 5 met nul") << 2 << 5
                                        << QByteArray(
                                               "w|\\Beeld\\p1.gif|\\Beeld\\p2.gif|\\Beeld\\p3.gif|\\Beeld\\p4.gif|03")
                                        << "regel 5: het nummer van het juiste plaatje is \"03\"";
        QTest::newRow("geen plaatje") << 2 << 37
                                      << QByteArray(
                                             "w|\\Data\\kwekelo1.txt|\\Beeld\\p2.gif|\\Beeld\\p3.gif|\\Beeld\\p4.gif|1")
                                      << "regel 37: \"\\Data\\kwekelo1.txt\" is geen plaatje";
        QTest::newRow("na regel 37 telt niet") << 1 << 38 << QByteArray("kapot") << "";
        QTest::newRow("leeg plaatjesveld")
            << 1 << 6 << QByteArray("|a|a|b|c|d") << "regel 6: in veld 1 ontbreekt het plaatje: het veld is leeg";
        // A field of nothing but spaces counts as empty. Fields are numbered from 1 in the
        // messages, so the one at index 3 is called "veld 4".
        QTest::newRow("plaatjesveld van spaties")
            << 2 << 8 << QByteArray("w|\\Beeld\\p1.gif|\\Beeld\\p2.gif|  |\\Beeld\\p4.gif|1")
            << "regel 8: in veld 4 ontbreekt het plaatje: het veld is leeg";
    }
    void controle()
    {
        QFETCH(int, oefening);
        QFETCH(int, regel);
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, verwacht);
        FixtureContent content;
        // Splitting at the line feed leaves the CR on every piece, so the replaced line gets one
        // too and the join gives back CR LF endings. Line numbers count from 1, hence the minus 1
        // on the index.
        QList<QByteArray> regels = FixtureContent::vragen(oefening).split('\n');
        if (regel > 0)
            regels[regel - 1] = inhoud + '\r';
        const QString naam = vraagBestand(oefening);
        content.schrijf(naam, regels.join('\n'));
        const Problemen problemen = Vraagbestand::controleer(content.pad(naam), vraagSoort(oefening));
        if (verwacht.isEmpty()) {
            // value() gives a default Probleem when the list is shorter, where an index would run
            // past the end. Below, value(1) shows the surplus problem when there is more than one.
            QVERIFY2(problemen.isEmpty(), qPrintable(problemen.value(0).melding()));
        } else {
            QVERIFY2(problemen.size() == 1, qPrintable(problemen.value(1).melding()));
            // Only the start is compared, so the message may go on with an explanation after the
            // expected words.
            QVERIFY2(problemen[0].melding().startsWith(naam + QStringLiteral(", ") + verwacht),
                     qPrintable(problemen[0].melding()));
            // The data says the same as the words: the file and line.
            QCOMPARE(problemen[0].bestand, naam);
            QCOMPARE(problemen[0].regel, regel);
        }
    }

    void controleVanHetHeleBestand()
    {
        FixtureContent content;
        content.schrijf(QStringLiteral("Data/kwekelo1.txt"), FixtureContent::vragen1(36));
        const Problemen kort =
            Vraagbestand::controleer(content.pad(QStringLiteral("Data/kwekelo1.txt")), Vraagsoort::Plaatje);
        // One line too few is a single problem of the file as a whole. It belongs to no line,
        // which regel 0 expresses.
        QCOMPARE(kort.size(), 1);
        QVERIFY(kort[0].tekst.contains(QStringLiteral("maar 36 regels")));
        QCOMPARE(kort[0].regel, 0);
        const Problemen weg =
            Vraagbestand::controleer(content.pad(QStringLiteral("Data/weg.txt")), Vraagsoort::Plaatje);
        QCOMPARE(weg.size(), 1);
        QVERIFY(weg[0].tekst.contains(QStringLiteral("ontbreekt")));
        // Many faults: the message names a dozen and counts the rest.
        const QString tekst =
            Vraagbestand::bericht(Problemen(20, Probleem{QStringLiteral("Data/x.txt"), 1, -1,
                                                         Probleem::Soort::TeWeinigVelden, QStringLiteral("fout")}));
        // Of the 20 problems 12 are written out and 8 counted. Each one contributes "fout" once,
        // so the closing sentence about the rest may not contain that word.
        QCOMPARE(tekst.count(QStringLiteral("fout")), 12);
        QVERIFY(tekst.contains(QStringLiteral("nog 8 andere problemen")));
    }

    void eersteRegelEnStap_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("regel");
        QTest::addColumn<int>("stap");
        QTest::newRow("r 0") << 0.0 << 1 << 2;
        QTest::newRow("r net onder 1") << 0.99999 << 37 << 5;
        QTest::newRow("r 0.5") << 0.5 << 19 << 4;
        QTest::newRow("r 0.26") << 0.26 << 10 << 3;
    }
    void eersteRegelEnStap()
    {
        QFETCH(double, r);
        QFETCH(int, regel);
        QFETCH(int, stap);
        ScriptedRandom toeval;
        // One draw for the step and one for the line, in that order; both are the same, so a row
        // needs only one r.
        toeval.trekkingen = {r, r};
        Vraagvolgorde v;
        v.trekStap(toeval);
        QCOMPARE(toeval.herzaaid, 0); // the step is drawn without a reseed
        v.kiesRegel(toeval);
        QCOMPARE(int(v.Stap), stap);
        QCOMPARE(int(v.RegelNr), regel);
        QCOMPARE(toeval.herzaaid, 1);
    }

    void wandeling_data()
    {
        QTest::addColumn<int>("eerste");
        QTest::addColumn<int>("stap");
        QTest::addColumn<QList<double>>("sprongen"); // draws used at each wrap
        QTest::addColumn<QList<int>>("regels");
        // From 34 a step of 4 would reach 38, past the last line, so a new start is drawn. The
        // rows fit 1 plus the whole part of 10r, which gives 6 for 0.55. Lines may come back
        // within a series, as 30 and 34 do here.
        QTest::newRow("voorbeeld 30 stap 4")
            << 30 << 4 << QList<double>{0.55} << QList<int>{30, 34, 6, 10, 14, 18, 22, 26, 30, 34};
        QTest::newRow("herhalingen 9 stap 5")
            << 9 << 5 << QList<double>{0.35} << QList<int>{9, 14, 19, 24, 29, 34, 4, 9, 14, 19};
        QTest::newRow("35 stap 2 leest 37")
            << 35 << 2 << QList<double>{0.0} << QList<int>{35, 37, 1, 3, 5, 7, 9, 11, 13, 15};
        QTest::newRow("twee keer terug") << 33 << 5 << QList<double>{0.9, 0.95}
                                         << QList<int>{33, 10, 15, 20, 25, 30, 35, 10, 15, 20};
    }
    void wandeling()
    {
        QFETCH(int, eerste);
        QFETCH(int, stap);
        QFETCH(QList<double>, sprongen);
        QFETCH(QList<int>, regels);
        ScriptedRandom toeval;
        toeval.trekkingen = {(eerste - 1 + 0.5) / 37.0};
        for (double r : sprongen)
            toeval.trekkingen.push_back(r);
        Vraagvolgorde v;
        // The step is set by hand instead of with trekStap, which would use up the first of the
        // scripted draws.
        v.Stap = static_cast<std::int16_t>(stap);
        QList<int> gelezen;
        for (int i = 0; i < 10; ++i) {
            v.kiesRegel(toeval);
            gelezen << v.RegelNr;
            // From the second question on, kiesRegel has to walk on from the last line. Without
            // this it would reseed and draw a first line again.
            v.Vervolg = true;
        }
        QCOMPARE(gelezen, regels);
        QCOMPARE(toeval.herzaaid, 1); // only the first question of a series reseeds
        // Every scripted draw must be used: one for the first line and one for each wrap. A draw
        // left over means a wrap was missed.
        QVERIFY(toeval.trekkingen.empty());
    }

    void eindBericht_data()
    {
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("regel4");
        // Only a score of 1 takes the singular; 0 is plural like the rest.
        QTest::newRow("0") << QStringLiteral("0") << QStringLiteral("Je hebt 0 punten behaald.");
        QTest::newRow("1") << QStringLiteral("1") << QStringLiteral("Je hebt 1 punt behaald.");
        QTest::newRow("7") << QStringLiteral("7") << QStringLiteral("Je hebt 7 punten behaald.");
        QTest::newRow("10") << QStringLiteral("10") << QStringLiteral("Je hebt 10 punten behaald.");
    }
    void eindBericht()
    {
        QFETCH(QString, score);
        QFETCH(QString, regel4);
        // The message is one text with CR LF between its lines. Comparing the split list also pins
        // down the two empty lines around the score.
        const QStringList regels = Reeks::eindBericht(QStringLiteral("10"), score).split(QStringLiteral("\r\n"));
        QCOMPARE(regels, QStringList({QStringLiteral("Deze oefeningenreeks is ten einde."),
                                      QStringLiteral("Je hebt 10 oefeningen gemaakt."), QString(), regel4, QString(),
                                      QStringLiteral("Wil je nog eens oefenen ?")}));
    }

    void tijdEnWaarde()
    {
        QCOMPARE(Reeks::tijdTekst(1), QStringLiteral("seconde over"));
        QCOMPARE(Reeks::tijdTekst(2), QStringLiteral("seconden over"));
        QCOMPARE(Reeks::tijdTekst(0), QStringLiteral("seconden over"));
        // Leading spaces and zeros are skipped and reading stops at the first character that is no
        // digit. Text without a number gives 0, so the result alone does not tell it from a real
        // zero.
        QCOMPARE(Reeks::waarde(QStringLiteral(" 03")), 3);
        QCOMPARE(Reeks::waarde(QStringLiteral("7x")), 7);
        QCOMPARE(Reeks::waarde(QStringLiteral("x")), 0);
    }
};

// This main makes only a QCoreApplication, so the tests run without a display; a widget created in
// this file would abort the run.
QTEST_GUILESS_MAIN(TestVragen)
#include "tst_vragen.moc"
