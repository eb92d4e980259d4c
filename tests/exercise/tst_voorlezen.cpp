// Words read aloud on both exercise screens, through the real screens and
// the recording sound fake: which trigger says which word, when the right
// word comes, that the countdown waits for the opening word, and that
// nothing at all is said with the setting off.
#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QtTest>

#include "exercise/Woordwijzer.h"
#include "exercise/frmKwekelo1.h"
#include "exercise/frmKwekelo2.h"
#include "media/frmMuziek.h"
#include "support/Invoer.h"
#include "support/SchermOpzet.h"

namespace {

// The event goes straight to the widget with sendEvent, so the leave has been handled before the
// next step of a row runs. sendEvent does not take ownership, which is why the event can live on
// the stack.
void buiten(QWidget* w)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

// Only what was said, not the answer sounds.
QStringList gezegd(const QStringList& verloop)
{
    QStringList uit;
    for (const QString& r : verloop) {
        // The prefix also matches a bare "zeg" without a word, the entry that verlatenZwijgt
        // expects.
        if (r.startsWith(QLatin1String("zeg")))
            uit << r;
    }
    return uit;
}

} // namespace

// Nearly all rows compare the whole of geluid.verloop, so an extra entry or a wrong order fails as
// well as a missing one. Every test gets a fresh set-up from init() and has its screens closed by
// cleanup().
class TestVoorlezen : public QObject, protected SchermOpzet {
    Q_OBJECT

    // The words a row's expectation names, as the open question holds them.
    static QString vul(QString verwacht, frmOefening* s)
    {
        // Screen 1 has four words and a separate solution label. With the captions ui, prei, sla
        // and kool, "zeg {alle}" becomes "zeg ui + prei + sla + kool" and "zeg {2}" becomes "zeg
        // sla".
        if (auto* s1 = qobject_cast<frmKwekelo1*>(s)) {
            QStringList alle;
            for (const Label* l : s1->lblAntwoord)
                alle << l->caption();
            verwacht.replace(QLatin1String("{juist}"), s1->lblOplossing->caption());
            verwacht.replace(QLatin1String("{alle}"), alle.join(QLatin1String(" + ")));
            for (int i = 0; i < 4; ++i)
                verwacht.replace(QStringLiteral("{%1}").arg(i), alle[i]);
        } else {
            // Screen 2 has one word, so only {juist} is filled in here; any other placeholder
            // would stay as it is and fail the comparison.
            verwacht.replace(QLatin1String("{juist}"), als<frmKwekelo2>(s)->lblAntwoord->caption());
        }
        return verwacht;
    }

private Q_SLOTS:
    void initTestCase() { initTestApplication(); }

    void init()
    {
        zetOp();
        QVERIFY(QDir(content->root()).mkpath(QStringLiteral("Geluid/Woorden")));
        // One voice file is enough for the screens to offer reading aloud. It has to be there
        // before a screen opens, and zonderStemmen takes it away again.
        content->schrijf(QStringLiteral("Geluid/Woorden/w1.wav"), FixtureContent::goedWav());
    }

    void cleanup() { closeAllScreens(); }

    void welkWoord_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QStringList>("verwacht"); // with the setting on; off, the same without "zeg"

        // The answer sound comes first and the right word after it, whether the answer was right,
        // wrong or too late.
        const QStringList goed{QStringLiteral("geluid"), QStringLiteral("zeg {juist}")};
        QTest::newRow("2: de vraag opent") << 2 << "openen" << QStringList{"zeg {juist}"};
        QTest::newRow("2: klik op het woord") << 2 << "klik woord" << QStringList{"zeg {juist}"};
        QTest::newRow("2: luidspreker") << 2 << "luidspreker" << QStringList{"zeg {juist}"};
        QTest::newRow("2: toets 0") << 2 << "toets 0" << QStringList{"zeg {juist}"};
        QTest::newRow("2: goed") << 2 << "goed" << goed;
        QTest::newRow("2: fout") << 2 << "fout" << goed;
        QTest::newRow("2: tijd om") << 2 << "tijd om" << goed;
        // The setting for sounds drops only "geluid"; the word is still said.
        QTest::newRow("2: goed zonder geluiden") << 2 << "goed stil" << QStringList{"zeg {juist}"};
        QTest::newRow("2: luidspreker na het oordeel") << 2 << "fout, luidspreker" << QStringList{"zeg {juist}"};

        // An empty list is a real expectation: the log must stay empty even with reading aloud on.
        QTest::newRow("1: de vraag opent") << 1 << "openen" << QStringList();
        QTest::newRow("1: pointer rust op een woord") << 1 << "rust 2" << QStringList{"zeg {2}"};
        QTest::newRow("1: pointer rust op een knop") << 1 << "rust knop 3" << QStringList{"zeg {3}"};
        QTest::newRow("1: van knop naar zijn woord") << 1 << "knop naar woord 1" << QStringList{"zeg {1}"};
        QTest::newRow("1: pointer te kort") << 1 << "kort 0" << QStringList();
        QTest::newRow("1: focus met Tab") << 1 << "tab" << QStringList{"zeg {0}"};
        QTest::newRow("1: luidspreker") << 1 << "luidspreker" << QStringList{"zeg {alle}"};
        QTest::newRow("1: toets 0") << 1 << "toets 0" << QStringList{"zeg {alle}"};
        QTest::newRow("1: goed") << 1 << "goed" << goed;
        QTest::newRow("1: fout") << 1 << "fout" << goed;
        QTest::newRow("1: tijd om") << 1 << "tijd om" << goed;
        QTest::newRow("1: luidspreker na het oordeel") << 1 << "fout, luidspreker" << QStringList{"zeg {juist}"};
    }
    void welkWoord()
    {
        QFETCH(int, oefening);
        QFETCH(QString, trigger);
        QFETCH(QStringList, verwacht);

        // Each row runs twice on a newly opened screen. The log is cleared first, or the second
        // round would still hold the entries of the first.
        for (const bool aan : {true, false}) {
            geluid.verloop.clear();
            frmOefening* s = openOefening(oefening, Opening::Actief);
            QVERIFY(s->chkVoorlezen && s->chkVoorlezen->isChecked());
            // This has to come before the start, because the opening word of screen 2 is said as
            // soon as the series starts.
            s->chkVoorlezen->setChecked(aan);
            klik(s->cmdStarten);
            QVERIFY(s->reeks().MagAntwoorden());
            QCOMPARE(s->cmdVoorlezen->isVisible(), aan);
            // For "openen" the entries made by the start are the result itself. For other triggers
            // they are dropped, so that the opening word is not counted as an answer to the
            // trigger.
            if (trigger != QLatin1String("openen"))
                geluid.verloop.clear();

            // The last character is the position of the answer: "rust knop 3" gives 3. A trigger
            // that ends in a letter gives -1, which its branch does not use.
            const int n = trigger.back().digitValue();
            auto antwoord = [&](bool juist) {
                // A wrong answer is position 0, unless that is the right one: with the right
                // answer at 2 it clicks 0, with the right answer at 0 it clicks 1.
                const int plek = juistePlek(*s);
                klik(s->imgAntwoord[juist ? plek : plek == 0 ? 1 : 0]);
            };
            if (trigger == QLatin1String("klik woord")) {
                klik(als<frmKwekelo2>(s)->lblAntwoord);
            } else if (trigger == QLatin1String("luidspreker")) {
                // With the setting off the loudspeaker is hidden, so there is nothing to click;
                // the log must then simply stay empty.
                if (aan)
                    klik(s->cmdVoorlezen);
            } else if (trigger == QLatin1String("toets 0")) {
                // The key is pressed with the setting off too, and must then say nothing.
                toets(s, Qt::Key_0);
            } else if (trigger == QLatin1String("goed")) {
                antwoord(true);
            } else if (trigger == QLatin1String("goed stil")) {
                s->chkGeluid->setChecked(false);
                antwoord(true);
            } else if (trigger == QLatin1String("fout")) {
                antwoord(false);
            } else if (trigger == QLatin1String("fout, luidspreker")) {
                antwoord(false);
                // Drops the sound and the word of the answer itself, so that only the repeats
                // asked for below remain.
                geluid.verloop.clear();
                if (aan)
                    klik(s->cmdVoorlezen);
                toets(s, Qt::Key_0);
                // The key says what the loudspeaker says.
                QCOMPARE(gezegd(geluid.verloop).size(), aan ? 2 : 0);
                // The loudspeaker and the key leave two equal entries, and one is removed because
                // the row expects a single "zeg {juist}". With the setting off the list is empty,
                // and first() and last() may not be called on it.
                if (aan) {
                    QCOMPARE(geluid.verloop.last(), geluid.verloop.first());
                    geluid.verloop.removeLast();
                }
            } else if (trigger == QLatin1String("tijd om")) {
                // Calling the tick directly uses up the ten seconds without waiting for them. This
                // needs geluid.klinkt to be false, as ticks during the opening word of screen 2
                // take nothing off.
                for (int t = 0; t < 10; ++t)
                    s->tmrTijd_Timer();
            } else if (trigger.startsWith(QLatin1String("rust knop"))) {
                binnen(s->imgAntwoord[n]);
                // qWait keeps the event loop running, so timers can fire; the 200 ms is slack on
                // top of the rest time.
                QTest::qWait(Woordwijzer::RustMs + 200);
            } else if (trigger.startsWith(QLatin1String("rust"))) {
                binnen(als<frmKwekelo1>(s)->lblAntwoord[n]);
                QTest::qWait(Woordwijzer::RustMs + 200);
            } else if (trigger.startsWith(QLatin1String("knop naar woord"))) {
                binnen(s->imgAntwoord[n]);
                // Half a rest on the button, then a full one on its word. Just one entry is
                // expected, so the two together may not say the word twice.
                QTest::qWait(Woordwijzer::RustMs / 2);
                buiten(s->imgAntwoord[n]);
                binnen(als<frmKwekelo1>(s)->lblAntwoord[n]);
                QTest::qWait(Woordwijzer::RustMs + 200);
            } else if (trigger.startsWith(QLatin1String("kort"))) {
                binnen(als<frmKwekelo1>(s)->lblAntwoord[n]);
                QTest::qWait(Woordwijzer::RustMs / 2);
                buiten(als<frmKwekelo1>(s)->lblAntwoord[n]);
                // Waits past the full rest time after the pointer has left, so that a word said
                // too late would show up as well.
                QTest::qWait(Woordwijzer::RustMs + 200);
            } else if (trigger == QLatin1String("tab")) {
                // The limit of 40 makes the test fail on the comparison below, instead of hanging,
                // when Tab does not reach the first answer.
                for (int i = 0; i < 40 && QApplication::focusWidget() != s->imgAntwoord[0]; ++i)
                    toets(s, Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), s->imgAntwoord[0]);
                QTest::qWait(10);
                // Only what the answer said: the controls passed on the way have no word.
            }

            // With the setting off the "zeg" entries are left out: "geluid", "zeg {juist}" shrinks
            // to "geluid". The placeholders must be filled in before the screen closes, because
            // vul reads them from its labels.
            QStringList verwachtHier;
            for (const QString& r : verwacht) {
                if (aan || !r.startsWith(QLatin1String("zeg")))
                    verwachtHier << vul(r, s);
            }
            QCOMPARE(geluid.verloop, verwachtHier);
            closeAllScreens();
        }
    }

    // The countdown waits while the opening word is being said, and only
    // for that word.
    void aftellenWacht_data()
    {
        QTest::addColumn<bool>("aan");
        QTest::addColumn<bool>("klinktBijOpenen");
        QTest::addColumn<int>("tijdNaDrieTikken");
        // Three ticks take 10 to 7, unless the opening word still sounds. In the last row a sound
        // is playing too, but with reading aloud off it does not hold up the time.
        QTest::newRow("het woord klinkt") << true << true << 10;
        QTest::newRow("het woord is uit") << true << false << 7;
        QTest::newRow("voorlezen uit") << false << true << 7;
    }
    void aftellenWacht()
    {
        QFETCH(bool, aan);
        QFETCH(bool, klinktBijOpenen);
        QFETCH(int, tijdNaDrieTikken);
        frmOefening* s = openOefening(2, Opening::Actief);
        s->chkVoorlezen->setChecked(aan);
        // Set before the start, so that the opening word already counts as sounding at the first
        // tick.
        geluid.klinkt = klinktBijOpenen;
        klik(s->cmdStarten);
        for (int t = 0; t < 3; ++t)
            s->tmrTijd_Timer();
        QCOMPARE(s->reeks().Tijd(), std::int16_t(tijdNaDrieTikken));
        QCOMPARE(s->lblTijd->caption(), QString::number(tijdNaDrieTikken));
        // Once it has ended, a word the child asks for costs time as before.
        geluid.klinkt = false;
        // The silent tick ends the waiting and costs a second; the next one costs a second
        // although a word sounds again. From 10 the time goes to 9 and then 8, from 7 to 6 and
        // then 5.
        s->tmrTijd_Timer();
        geluid.klinkt = true;
        s->tmrTijd_Timer();
        QCOMPARE(s->reeks().Tijd(), std::int16_t(tijdNaDrieTikken - 2));
    }

    // The third setting: there when there are voices, ticked, and it holds
    // for the screen's life; the loudspeaker is a push button in Tab order.
    void instelling()
    {
        frmOefening* s = openOefening(2, Opening::Actief);
        klik(s->imgInstellen);
        QVERIFY(s->fraVoorlezen->isVisible());
        QCOMPARE(s->fraVoorlezen->title(), QStringLiteral("voorlezen ?"));
        QCOMPARE(s->chkVoorlezen->text(), QStringLiteral("aan / uit"));
        klik(s->chkVoorlezen);
        QVERIFY(!s->chkVoorlezen->isChecked());
        klik(s->cmdInstellen);
        QVERIFY(!s->fraVoorlezen->isVisible());
        QVERIFY(!s->chkVoorlezen->isChecked());
        klik(s->cmdStarten);
        QVERIFY(!s->cmdVoorlezen->isVisible());
        // Starting screen 2 normally says its word at once, so an empty list shows that the
        // unticked box was obeyed.
        QVERIFY(geluid.gezegd.isEmpty());

        // Ticks the box again on the same screen and starts once more: the change must work
        // without reopening the screen.
        klik(s->imgInstellen);
        klik(s->chkVoorlezen);
        klik(s->cmdInstellen);
        klik(s->cmdStarten);
        QVERIFY(s->cmdVoorlezen->isVisible());
        QAccessibleInterface* knop = QAccessible::queryAccessibleInterface(s->cmdVoorlezen);
        QCOMPARE(knop->role(), QAccessible::Button);
        QCOMPARE(knop->text(QAccessible::Name), QStringLiteral("woord voorlezen"));
        bool bereikt = false;
        for (int i = 0; i < 40 && !bereikt; ++i) {
            toets(s, Qt::Key_Tab);
            bereikt = QApplication::focusWidget() == s->cmdVoorlezen;
        }
        QVERIFY(bereikt);
        // The start has just said the opening word; without clearing, the word asked for with the
        // space bar would be the second entry.
        geluid.verloop.clear();
        toets(s, Qt::Key_Space);
        QCOMPARE(geluid.verloop, QStringList{QStringLiteral("zeg ") + als<frmKwekelo2>(s)->lblAntwoord->caption()});
    }

    // Without a single voice there is nothing to read aloud: no setting, no
    // loudspeaker, and the screens are exactly as they were.
    void zonderStemmen_data() { elkeOefening(); }
    void zonderStemmen()
    {
        QFETCH(int, oefening);
        content->verwijder(QStringLiteral("Geluid/Woorden/w1.wav"));
        frmOefening* s = openOefening(oefening, Opening::Actief);
        // The three controls are null here, not merely hidden, so code that uses them has to check
        // for that first.
        QVERIFY(!s->fraVoorlezen && !s->chkVoorlezen && !s->cmdVoorlezen);
        klik(s->cmdStarten);
        toets(s, Qt::Key_0);
        // Whether answer 0 is right or wrong does not matter, since both give one "geluid". The
        // key pressed before it must leave no trace.
        klik(s->imgAntwoord[0]);
        QCOMPARE(geluid.verloop, QStringList{QStringLiteral("geluid")});
    }

    // Leaving the screen silences a word that is still being said.
    void verlatenZwijgt()
    {
        frmOefening* s = openOefening(2, Opening::Actief);
        klik(s->cmdStarten);
        geluid.verloop.clear();
        klik(s->imgSluiten);
        // A bare "zeg" is how silencing appears in the log. The opening word was cleared away
        // above, so this entry can only come from closing.
        QCOMPARE(geluid.verloop, QStringList{QStringLiteral("zeg")});
    }
};

// The tests need real widgets, focus and events, so this main makes a full QApplication. The moc
// file is included below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestVoorlezen)
#include "tst_voorlezen.moc"
