// The judging compares texts exactly, the fields of a line land on the
// buttons in their order, the sound comes before the mark, and the set-up
// leaves nothing of a question behind, on both exercise screens.
#include <QApplication>
#include <QtTest>

#include "anim/Ogen.h"
#include "exercise/frmKwekelo1.h"
#include "exercise/frmKwekelo2.h"
#include "media/frmMuziek.h"
#include "support/Getoond.h"
#include "support/Invoer.h"
#include "support/SchermOpzet.h"

namespace {

// A question file whose every line is the given one, so the walk can pick
// any of them.
QByteArray alleRegels(const QByteArray& regel)
{
    // Ends every copy with CRLF. As all forty lines are equal, a test knows the question on the
    // screen whichever line the exercise picks.
    QByteArray out;
    for (int n = 0; n < 40; ++n)
        out += regel + "\r\n";
    return out;
}

} // namespace

class TestOordeel : public QObject, protected SchermOpzet {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestApplication(); }

    void init() { zetOp(); }

    // Also runs when a check has ended the test early, so no screen is still open when the next
    // init replaces the objects it was built from.
    void cleanup() { closeAllScreens(); }

    void exactOordeel_data()
    {
        QTest::addColumn<int>("knop");
        QTest::addColumn<bool>("juist");
        // The right word "wortel" on the buttons as "Wortel", "wortel ",
        // "wortel" and "wortel".
        QTest::newRow("hoofdletter") << 0 << false;
        QTest::newRow("spatie achteraan") << 1 << false;
        QTest::newRow("eerste van twee juiste") << 2 << true;
        QTest::newRow("tweede van twee juiste") << 3 << true;
    }

    void exactOordeel()
    {
        QFETCH(int, knop);
        QFETCH(bool, juist);
        content->schrijf(QStringLiteral("Data/kwekelo1.txt"),
                         alleRegels("\\Beeld\\p1.gif|wortel|Wortel|wortel |wortel|wortel"));
        auto* s = static_cast<frmKwekelo1*>(openOefening(1));
        klik(s->cmdStarten);
        QCOMPARE(s->lblAntwoord[1]->caption(), QStringLiteral("wortel "));
        klik(s->lblAntwoord[knop]);
        QCOMPARE(s->reeks().Score(), juist ? 1 : 0);
        QCOMPARE(geluid.gespeeld, QList<QByteArray>{juist ? FixtureContent::goedWav() : FixtureContent::foutWav()});
        QCOMPARE(s->imgControle->picture().cacheKey(), (juist ? s->imgGoed : s->imgFout).cacheKey());
        // Only the clicked button is marked.
        for (int i = 0; i < 4; ++i) {
            const QPixmap& verwacht = i != knop ? s->imgStart : juist ? s->imgJuist : s->imgFout2;
            QCOMPARE(s->imgAntwoord[i]->picture().cacheKey(), verwacht.cacheKey());
        }
    }

    void veldenOpDeKnoppen_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QByteArray>("regel");
        // A line of each exercise's kind whose right choice is the second.
        for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
            switch (rij.soort) {
            case Vraagsoort::Plaatje:
                QTest::addRow("oefening %d: woorden", rij.nummer)
                    << rij.nummer << QByteArray("\\Beeld\\p1.gif|twee|een|twee|drie|vier");
                break;
            case Vraagsoort::Woord:
                QTest::addRow("oefening %d: plaatjes", rij.nummer)
                    << rij.nummer
                    << QByteArray("twee|\\Beeld\\p5.gif|\\Beeld\\p6.gif|\\Beeld\\p7.gif|\\Beeld\\p8.gif|2");
                break;
            }
        }
    }

    // The four choices of a line go to buttons 0 to 3 in their order.
    void veldenOpDeKnoppen()
    {
        QFETCH(int, oefening);
        QFETCH(QByteArray, regel);
        content->schrijf(vraagBestand(oefening), alleRegels(regel));
        frmOefening* s = openOefening(oefening);
        klik(s->cmdStarten);
        QVERIFY(s->reeks().MagAntwoorden());
        const QStringList velden = QString::fromLatin1(regel).split(QLatin1Char('|'));
        for (int i = 0; i < 4; ++i) {
            if (auto* s1 = qobject_cast<frmKwekelo1*>(s)) {
                QCOMPARE(s1->lblAntwoord[i]->caption(), velden.at(2 + i));
            } else {
                QVERIFY(toontBestand(s->imgAntwoord[i], content->pad(QStringLiteral("Beeld/p%1.gif").arg(5 + i))));
            }
        }
        // The right one is the second on both.
        klik(s->imgAntwoord[1]);
        QCOMPARE(s->reeks().Score(), 1);
    }

    void geluidVoorHetMerkteken_data()
    {
        QTest::addColumn<bool>("juist");
        QTest::newRow("goed") << true;
        QTest::newRow("fout") << false;
    }

    // The button keeps its cyan capsule while the sound plays, and turns
    // green or red after it.
    void geluidVoorHetMerkteken()
    {
        QFETCH(bool, juist);
        auto* s = static_cast<frmKwekelo1*>(openOefening(1));
        klik(s->cmdStarten);
        int knop = 0;
        while (knop < 4 && (s->lblAntwoord[knop]->caption() == s->lblOplossing->caption()) != juist)
            ++knop;
        QVERIFY(knop < 4);
        qint64 tijdensGeluid = 0;
        geluid.tijdensSpelen = [&] { tijdensGeluid = s->imgAntwoord[knop]->picture().cacheKey(); };
        klik(s->imgAntwoord[knop]);
        QCOMPARE(geluid.gespeeld.size(), 1);
        QCOMPARE(tijdensGeluid, s->imgStart.cacheKey());
        QCOMPARE(s->imgAntwoord[knop]->picture().cacheKey(), (juist ? s->imgJuist : s->imgFout2).cacheKey());
    }

    void opzetWistDeVraag_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QString>("via");
        for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
            for (const char* via : {"Ja", "Sluiten"})
                QTest::addRow("oefening %d, %s", rij.nummer, via) << rij.nummer << QString::fromLatin1(via);
        }
    }

    // After Ja at the end of a series and after "Sluiten" in the settings
    // panel the start screen shows no trace of the last question.
    void opzetWistDeVraag()
    {
        QFETCH(int, oefening);
        QFETCH(QString, via);
        frmOefening* s = openOefening(oefening);
        env->dialogs.janee = {true};
        klik(s->cmdStarten);
        const int vragen = via == QLatin1String("Ja") ? 10 : 1;
        for (int vraag = 0; vraag < vragen; ++vraag) {
            if (vraag > 0)
                klik(s->cmdVolgende);
            // Right once, then wrong, so a solution stands on the screen.
            klik(s->imgAntwoord[vraag == 0 ? 0 : 3]);
        }
        if (via == QLatin1String("Sluiten")) {
            QVERIFY(s->imgControle->isVisible() && s->lblOplossing2->isVisible());
            klik(s->imgInstellen);
            klik(s->cmdInstellen);
        } else {
            QCOMPARE(env->dialogs.gevraagd.size(), 1);
        }
        QVERIFY(!s->isClosed());
        QVERIFY(!s->reeks().MagAntwoorden());

        QList<QWidget*> verborgen = {s->imgControle, s->lblVraag1,   s->lblVraag2,    s->lblOplossing2,
                                     s->lbl1,        s->lbl2,        s->lblScore,     s->lblMaxScore,
                                     s->lblTijd,     s->lblTijd2,    s->lblTijd3,     s->ogen().fraOgen,
                                     s->img02,       s->cmdVolgende, s->fraInstellen, s->fraInstellen3};
        for (ImageControl* antwoord : s->imgAntwoord) {
            verborgen << antwoord;
            QVERIFY2(!antwoord->isEnabled(), qPrintable(antwoord->objectName()));
        }
        if (auto* s1 = qobject_cast<frmKwekelo1*>(s)) {
            verborgen << s1->imgAfbeelding << s1->lblOplossing;
            QCOMPARE(s1->lblOplossing->caption(), QString());
            for (Label* woord : s1->lblAntwoord) {
                verborgen << woord;
                QVERIFY(!woord->isEnabled());
            }
        } else {
            auto* s2 = als<frmKwekelo2>(s);
            verborgen << s2->imgOplossing << s2->lblAntwoord;
            QVERIFY(s2->imgOplossing->picture().isNull());
        }
        for (QWidget* w : verborgen)
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        QVERIFY(!s->cmdVolgende->isEnabled());
        QVERIFY(!s->img01->isHidden());
        QVERIFY(!s->cmdStarten->isHidden() && s->cmdStarten->isEnabled());
        QCOMPARE(s->lblScore->caption() + s->lblMaxScore->caption(), QStringLiteral("00"));
    }
};

QTEST_MAIN(TestOordeel)
#include "tst_oordeel.moc"
