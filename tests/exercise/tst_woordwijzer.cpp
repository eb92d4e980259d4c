// Exercise 1 after an answer, through the real screen and the recording
// sound fake: however the answer is given (a key, a click after a rest or at
// once, a tap, the time running out), the only word said is the right one; a
// word the pointer, the focus or a finger was about to ask for is dropped. A
// press held long enough asks for its word and answers nothing.
#include <QApplication>
#include <QEnterEvent>
#include <QtTest>

#include <algorithm>

#include "exercise/Woordwijzer.h"
#include "exercise/frmKwekelo1.h"
#include "media/frmMuziek.h"
#include "support/Invoer.h"
#include "support/SchermOpzet.h"
#include "toolkit/Controls.h"

class TestWoordwijzer : public QObject, protected SchermOpzet {
    Q_OBJECT

    frmOefening* open(int oefening)
    {
        // Keys and focus need an active window. A failure gives a warning, since QVERIFY returns
        // without a value and cannot be used in a function that returns the screen.
        frmOefening* s = maakOefening(oefening, env->environment, *muziek, geluid);
        s->showScreen();
        s->activateWindow();
        if (!QTest::qWaitForWindowActive(s))
            qWarning("window not active");
        return s;
    }

    // {juist} and {0} to {3}: the right word and the four choices.
    static QString vul(QString verwacht, frmKwekelo1* s)
    {
        // Works on its own copy of the text. With "cat" as answer 2, "zeg {2}" becomes "zeg cat".
        verwacht.replace(QLatin1String("{juist}"), s->lblOplossing->caption());
        for (int i = 0; i < 4; ++i)
            verwacht.replace(QStringLiteral("{%1}").arg(i), s->lblAntwoord[i]->caption());
        return verwacht;
    }

private Q_SLOTS:
    void initTestCase() { initTestApplication(); }

    void init()
    {
        // A new set-up for each data row, so no sound log or question carries over to the next.
        zetOp();
        QVERIFY(QDir(content->root()).mkpath(QStringLiteral("Geluid/Woorden")));
        content->schrijf(QStringLiteral("Geluid/Woorden/w1.wav"), FixtureContent::goedWav());
    }

    void cleanup() { closeAllScreens(); }

    // With the setting off, every press answers.
    void naHetAntwoord_data()
    {
        // The text is taken apart by its first and last words in the test: "binnen" puts the
        // pointer on the target first, a closing "woord" aims at the word instead of its button. A
        // new row has to fit one of those branches, or nothing is done at all.
        QTest::addColumn<QString>("handeling");
        // The expected sound log with reading aloud on, and with it off. In both, {f} is the wrong
        // answer that the test picks.
        QTest::addColumn<QStringList>("aan");
        QTest::addColumn<QStringList>("uit");

        // What an answer leaves in the log: the answer sound first, then the right word.
        const QStringList antwoord{QStringLiteral("geluid"), QStringLiteral("zeg {juist}")};
        const QStringList geluid{QStringLiteral("geluid")};
        QTest::newRow("toets, pointer net binnen") << "binnen toets" << antwoord << geluid;
        // The one row where the wrong word is rightly heard before the answer: the pointer rested
        // on it long enough.
        QTest::newRow("rust, dan klik") << "rust klik" << (QStringList{"zeg {f}"} + antwoord) << geluid;
        QTest::newRow("snelle klik op de knop") << "binnen klik" << antwoord << geluid;
        QTest::newRow("snelle klik op het woord") << "binnen klik woord" << antwoord << geluid;
        QTest::newRow("tijd om, pointer net binnen") << "binnen tijd om" << antwoord << geluid;
        QTest::newRow("focus, dan meteen een toets") << "tab toets" << antwoord << geluid;
        QTest::newRow("tik op de knop") << "tik" << antwoord << geluid;
        QTest::newRow("tik op het woord") << "tik woord" << antwoord << geluid;
        QTest::newRow("rust na het antwoord") << "klik, rust op een ander" << antwoord << geluid;
        // Held past the limit, the press turns into a question for the word, so the answer sound
        // is missing. With the setting off there is no word to ask for and the release answers.
        QTest::newRow("vinger houdt de knop vast") << "vinger vast" << QStringList{"zeg {f}"} << geluid;
        QTest::newRow("vinger houdt het woord vast") << "vinger vast woord" << QStringList{"zeg {f}"} << geluid;
        QTest::newRow("muis houdt de knop vast") << "muis vast" << QStringList{"zeg {f}"} << geluid;
        QTest::newRow("vinger te kort") << "vinger kort" << antwoord << geluid;
        // Moved: no word and no answer, with the setting on or off.
        QTest::newRow("vinger sleept over de knop") << "sleep" << QStringList() << QStringList();
        QTest::newRow("vinger sleept lang") << "sleep lang" << QStringList() << QStringList();
        // A second finger on another answer meanwhile: neither answers.
        QTest::newRow("tweede vinger") << "twee vingers" << QStringList() << QStringList();
    }
    void naHetAntwoord()
    {
        QFETCH(QString, handeling);
        QFETCH(QStringList, aan);
        QFETCH(QStringList, uit);
        QPointingDevice* scherm = aanraakscherm();

        // Both settings run within one row, each on a screen of its own, because the first pass
        // may have answered the question.
        for (const bool voorlezen : {true, false}) {
            frmOefening* s = open(1);
            s->chkVoorlezen->setChecked(voorlezen);
            klik(s->cmdStarten);
            auto* s1 = qobject_cast<frmKwekelo1*>(s);
            QVERIFY(s1);
            // With four different words this ends at 0, or at 1 when the right word stands at 0.
            int f = 0; // a wrong answer
            while (s1->lblAntwoord[f]->caption() == s1->lblOplossing->caption())
                ++f;
            const bool woord = handeling.endsWith(QLatin1String("woord"));
            QWidget* doel = woord ? static_cast<QWidget*>(s1->lblAntwoord[f]) : s->imgAntwoord[f];
            // On the capsule beside its word, or on the word.
            const QPoint midden = doel->mapTo(s, woord ? doel->rect().center() : QPoint(6, doel->height() / 2));
            // Starting the question may have sounded something; the log has to begin at the action
            // under test.
            geluid.verloop.clear();

            if (handeling.startsWith(QLatin1String("binnen")))
                binnen(doel);
            if (handeling == QLatin1String("binnen toets")) {
                toets(s, Qt::Key_1 + f);
            } else if (handeling.startsWith(QLatin1String("binnen klik"))) {
                klik(doel);
            } else if (handeling == QLatin1String("binnen tijd om")) {
                // The timer's handler is called directly, so the row does not wait for real time
                // to run out. It stops once the question is closed; the bound of 10 keeps a
                // question that stays open from looping for ever.
                for (int t = 0; t < 10 && s->reeks().MagAntwoorden(); ++t)
                    s->tmrTijd_Timer();
            } else if (handeling == QLatin1String("rust klik")) {
                binnen(doel);
                // Past the rest time, so the word has been said before the click comes.
                QTest::qWait(Woordwijzer::RustMs + 200);
                klik(doel);
            } else if (handeling == QLatin1String("tab toets")) {
                // Tabs until the first answer has the focus, at most 40 times; the comparison
                // after it catches a focus that did not get there. The key that follows is for
                // answer f, while the word about to be asked for by the focus is that of answer 0.
                for (int i = 0; i < 40 && QApplication::focusWidget() != s->imgAntwoord[0]; ++i)
                    toets(s, Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), s->imgAntwoord[0]);
                toets(s, Qt::Key_1 + f);
            } else if (handeling.startsWith(QLatin1String("tik"))) {
                QTest::touchEvent(s, scherm).press(0, midden, s);
                QTest::touchEvent(s, scherm).release(0, midden, s);
            } else if (handeling == QLatin1String("klik, rust op een ander")) {
                // The order matters: the question is already answered when the pointer comes to
                // rest on the other answer, so the wait further down must bring no extra word.
                klik(doel);
                binnen(s->imgAntwoord[(f + 1) % 4]);
            } else if (handeling.startsWith(QLatin1String("vinger"))) {
                QTest::touchEvent(s, scherm).press(0, midden, s);
                // A third of the hold time is still a tap and answers; 200 ms over it is a hold.
                QTest::qWait(handeling.contains(QLatin1String("kort")) ? Woordwijzer::HoudMs / 3
                                                                       : Woordwijzer::HoudMs + 200);
                QTest::touchEvent(s, scherm).release(0, midden, s);
            } else if (handeling.startsWith(QLatin1String("sleep"))) {
                // Out by a sixth and a third of the width, then back to where it began. The
                // release is at the point of the press, so comparing those two points is not
                // enough to recognise a drag: the movement in between has to be remembered.
                const QPoint ander = midden + QPoint(doel->width() / 3, 0);
                QTest::touchEvent(s, scherm).press(0, midden, s);
                QTest::touchEvent(s, scherm).move(0, midden + QPoint(doel->width() / 6, 0), s);
                QTest::touchEvent(s, scherm).move(0, ander, s);
                if (handeling.endsWith(QLatin1String("lang")))
                    QTest::qWait(Woordwijzer::HoudMs + 200);
                QTest::touchEvent(s, scherm).move(0, midden, s);
                QTest::touchEvent(s, scherm).release(0, midden, s);
            } else if (handeling == QLatin1String("twee vingers")) {
                QWidget* ander = s->imgAntwoord[(f + 1) % 4];
                const QPoint daar = ander->mapTo(s, QPoint(6, ander->height() / 2));
                QTest::touchEvent(s, scherm).press(0, midden, s);
                // A touch frame lists the fingers that are on the screen, so finger 0 is named as
                // stationary while finger 1 comes and goes. The second finger lifts first, and the
                // release of the first must not answer either.
                QTest::touchEvent(s, scherm).stationary(0).press(1, daar, s);
                QTest::touchEvent(s, scherm).stationary(0).release(1, daar, s);
                QTest::touchEvent(s, scherm).release(0, midden, s);
            } else if (handeling == QLatin1String("muis vast")) {
                // Mouse events go to the target itself, so the point is in its own coordinates,
                // unlike the touches above.
                QTest::mousePress(doel, Qt::LeftButton, Qt::NoModifier, doel->rect().center());
                QTest::qWait(Woordwijzer::HoudMs + 200);
                QTest::mouseRelease(doel, Qt::LeftButton, Qt::NoModifier, doel->rect().center());
            }
            // Whatever was waiting has had its time (with the setting off
            // nothing waits to be said).
            if (voorlezen)
                QTest::qWait(std::max(Woordwijzer::RustMs, Woordwijzer::HoudMs) + 100);

            QStringList verwacht;
            // Filled in two steps: with f at 1, "zeg {f}" becomes "zeg {1}" and vul() then puts in
            // the word of answer 1. The loop copies each text, which leaves the row's lists as
            // they were for the second setting.
            for (QString r : voorlezen ? aan : uit)
                verwacht << vul(r.replace(QLatin1String("{f}"), QStringLiteral("{%1}").arg(f)), s1);
            QCOMPARE(geluid.verloop, verwacht);
            // An answer was given, or the held press left the question open.
            const bool beantwoord = verwacht.contains(QStringLiteral("geluid"));
            QCOMPARE(s->reeks().Aantal(), beantwoord ? 1 : 0);
            QCOMPARE(s->reeks().MagAntwoorden(), !beantwoord);
            // When the time runs out nobody chose an answer, so the chosen word is not compared.
            if (beantwoord && !handeling.contains(QLatin1String("tijd")))
                QCOMPARE(s1->txtOplossing, s1->lblAntwoord[f]->caption());
            // The next pass opens a screen of its own; this one must not stay behind it with the
            // focus or a running timer.
            closeAllScreens();
        }
    }

    void plaatjesVanOefening2_data()
    {
        // In the expected log {woord} is the word of the question. The row on the word itself
        // lists nothing, because the test adds the word said at the press.
        QTest::addColumn<QString>("handeling");
        QTest::addColumn<bool>("beantwoord");
        QTest::addColumn<QStringList>("gezegd"); // after the question's own word
        QTest::newRow("tik") << "tik" << true << QStringList{QStringLiteral("geluid"), QStringLiteral("zeg {woord}")};
        QTest::newRow("vinger vast") << "vast" << false << QStringList{QStringLiteral("zeg {woord}")};
        QTest::newRow("vinger sleept") << "sleep" << false << QStringList();
        QTest::newRow("vinger op het woord") << "woord vast" << false << QStringList();
    }

    // Exercise 2: a tap on a picture answers; a finger held still on it says
    // the word asked again (not the picture's) and answers nothing, nor does
    // a drag; the word itself says itself and answers nothing.
    void plaatjesVanOefening2()
    {
        QFETCH(QString, handeling);
        QFETCH(bool, beantwoord);
        QFETCH(QStringList, gezegd);
        QPointingDevice* scherm = aanraakscherm();
        frmOefening* s = open(2);
        s->chkVoorlezen->setChecked(true);
        klik(s->cmdStarten);
        // Exercise 2 has one label with the word asked, against the four of exercise 1, so it is
        // looked up by its object name.
        auto* woordLabel = s->findChild<Label*>(QStringLiteral("lblAntwoord"));
        QVERIFY(woordLabel);
        // Gives the question time to say its own word, which is then wiped from the log.
        QTest::qWait(Woordwijzer::HoudMs);
        geluid.verloop.clear();
        // The third picture, right or wrong: a tap on it counts as an answer either way.
        QWidget* doel =
            handeling.startsWith(QLatin1String("woord")) ? static_cast<QWidget*>(woordLabel) : s->imgAntwoord[2];
        const QPoint midden = doel->mapTo(s, doel->rect().center());
        QTest::touchEvent(s, scherm).press(0, midden, s);
        if (handeling == QLatin1String("sleep")) {
            // Two moves, to the right and then below the starting point, each measured from the
            // press. The wait after it passes the hold time as well, so a finger that moved must
            // not get the word by resting afterwards.
            QTest::touchEvent(s, scherm).move(0, midden + QPoint(doel->width() / 4, 0), s);
            QTest::touchEvent(s, scherm).move(0, midden + QPoint(0, doel->height() / 4), s);
        }
        if (handeling != QLatin1String("tik"))
            QTest::qWait(Woordwijzer::HoudMs + 200);
        QTest::touchEvent(s, scherm).release(0, midden, s);
        // Also after the release, so that a word still waiting would land in the log and fail the
        // comparison.
        QTest::qWait(Woordwijzer::HoudMs + 100);
        QStringList verwacht;
        for (QString r : gezegd)
            verwacht << r.replace(QLatin1String("{woord}"), woordLabel->caption());
        // A word said at the press of the label itself comes first.
        if (handeling.startsWith(QLatin1String("woord")))
            verwacht.prepend(QStringLiteral("zeg ") + woordLabel->caption());
        // Joined into one text, so a failure shows both logs in full and not just the first entry
        // that differs. For the held word it also shows that holding does not say it a second
        // time.
        QCOMPARE(geluid.verloop.join(QLatin1Char('|')), verwacht.join(QLatin1Char('|')));
        QCOMPARE(s->reeks().Aantal(), beantwoord ? 1 : 0);
        QCOMPARE(s->reeks().MagAntwoorden(), !beantwoord);
    }
};

QTEST_MAIN(TestWoordwijzer)
#include "tst_woordwijzer.moc"
