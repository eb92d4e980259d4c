// The scrolling titles, the order of the steps where the flow shows one
// screen and leaves another, and the program's real dialogs answered as a
// player would: with the mouse, or with Escape.
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "exercise/frmKwekelo1.h"
#include "exercise/frmKwekelo2.h"
#include "media/frmMuziek.h"
#include "shell/Verloop.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "state/Algemeen.h"
#include "support/SchermOpzet.h"

namespace {

// Records the shows and hides of top-level screens, in order, and what the
// music player had been told when each happened.
class SchermLog : public QObject {
public:
    // An event filter on qApp sees the events of all objects in the main thread, so screens built
    // after this log are recorded too. Without a speler only `log` is filled.
    explicit SchermLog(const FakeMediaPlayer* speler = nullptr) : speler_(speler) { qApp->installEventFilter(this); }
    ~SchermLog() override { qApp->removeEventFilter(this); }
    QStringList log;
    // Gets one entry for each show and none for a hide, so its index counts shows, not lines of
    // `log`. Each entry is a copy, so later music calls do not change it.
    QList<QStringList> spelerBijTonen;

protected:
    // Runs before the screen itself handles the event, so the player's log is taken as it stood
    // before the screen's own show code.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* screen = qobject_cast<Screen*>(watched);
        if (screen && screen->isWindow()) {
            if (event->type() == QEvent::Show) {
                log << QStringLiteral("show ") + screen->objectName();
                if (speler_)
                    spelerBijTonen << speler_->log;
            } else if (event->type() == QEvent::Hide) {
                log << QStringLiteral("hide ") + screen->objectName();
            }
        }
        // Returning true would swallow the event, and the screens would no longer receive it.
        return false;
    }

private:
    const FakeMediaPlayer* speler_;
};

// Answers the next modal dialog that opens: `antwoord` gets it once it is
// on the screen. Start it before the step that opens the dialog.
class Beantwoord : public QObject {
public:
    // A modal dialog blocks its caller in an event loop of its own, but timers still fire there.
    // That is how the answer gets in while the step under test is waiting. The object must stay in
    // scope until that step returns.
    explicit Beantwoord(std::function<void(QWidget*)> antwoord) : antwoord_(std::move(antwoord))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* dialoog = QApplication::activeModalWidget();
            // No dialog yet, or one not yet on the screen: the timer keeps running and looks again
            // 20 ms later.
            if (!dialoog || !dialoog->isVisible())
                return;
            // Stopped before the answer is given, because an answer that lets events run could
            // otherwise bring a second tick and a second answer.
            timer_.stop();
            gezien = true;
            antwoord_(dialoog);
        });
        timer_.start(20);
    }
    // Stays false when no dialog came up, so a test checks it before the texts it collected.
    bool gezien = false;

private:
    QTimer timer_;
    std::function<void(QWidget*)> antwoord_;
};

// Clicks the dialog's button with this text; without one the dialog is
// closed all the same, so a failing test cannot hang in it.
void klikKnop(QWidget* dialoog, const QString& tekst)
{
    // The search goes down through all levels, so buttons inside a button box are found as well.
    for (QPushButton* k : dialoog->findChildren<QPushButton*>()) {
        if (k->text() == tekst) {
            k->click();
            // The click may end the dialog, so the loop must not go on over its buttons.
            return;
        }
    }
    dialoog->close();
}

QStringList knopTeksten(QWidget* dialoog)
{
    QStringList teksten;
    for (QPushButton* k : dialoog->findChildren<QPushButton*>())
        teksten << k->text();
    // Sorted, because the order in which a dialog lays out its buttons depends on the platform
    // style.
    teksten.sort();
    return teksten;
}

void sluitAlles()
{
    closeAllScreens();
}

} // namespace

class TestGedrag : public QObject, protected SchermOpzet {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestApplication(); }

    void init()
    {
        zetOp();
        Algemeen::Naam.clear();
    }

    // Also runs after a failed check, which leaves the test function early with its screens still
    // open.
    void cleanup() { sluitAlles(); }

    void titel_data()
    {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("omloop");
        QTest::newRow("menu") << "frmMenu"
                              << "  KWEKELO" << 39;
        for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
            QTest::addRow("oefening %d", rij.nummer) << QStringLiteral("frmKwekelo%1").arg(rij.nummer)
                                                     << QStringLiteral("  KWEKELO  %1").arg(rij.nummer) << 42;
        }
    }

    void titel()
    {
        QFETCH(QString, scherm);
        QFETCH(QString, titel);
        QFETCH(int, omloop);
        Screen* s = nullptr;
        TitelMarquee* marquee = nullptr;
        frmOefening* oefening = nullptr;
        if (scherm == QLatin1String("frmMenu")) {
            auto* m = new frmMenu(env->environment, *muziek);
            marquee = &m->titel();
            s = m;
        } else {
            oefening = maakOefening(schermNummer(scherm), env->environment, *muziek, geluid);
            marquee = &oefening->titel();
            s = oefening;
        }
        QVERIFY(s->showScreen());
        QCOMPARE(marquee->tmrTitel->interval(), 600);
        QVERIFY(marquee->tmrTitel->isActive());
        marquee->tmrTitel->stop(); // the ticks below are the test's
        QCOMPARE(s->caption(), titel);

        const QString start = QString(30, QLatin1Char(' ')) + titel;
        const QString naEen = QString(29, QLatin1Char(' ')) + titel + QLatin1Char(' ');
        QCOMPARE(int(start.size()), omloop);
        marquee->tmrTitel_Timer();
        QCOMPARE(s->caption(), naEen);
        for (int tik = 1; tik < omloop; ++tik) {
            if (tik == 30)
                QCOMPARE(s->caption(), titel + QString(30, QLatin1Char(' ')));
            marquee->tmrTitel_Timer();
        }
        QCOMPARE(s->caption(), start);

        if (oefening) {
            // The set-up starts it afresh, wherever it stood.
            for (int tik = 0; tik < 7; ++tik)
                marquee->tmrTitel_Timer();
            oefening->imgInstellen_Click();
            oefening->cmdInstellen_Click();
            marquee->tmrTitel_Timer();
            QCOMPARE(s->caption(), naEen);
        }
    }

    void volgordeVanDeStappen()
    {
        // T2: the music has started before the menu is shown.
        Verloop verloop(env->dialogs, env->platform, env->random, speler, geluid);
        // Must be ready before Timer1_Timer runs, since that step asks for the name.
        env->dialogs.invoer = {QStringLiteral("Tom")};
        verloop.start();
        {
            // Made after verloop.start(), so the splash's own show is not in it and the first
            // entry must be the menu. The block ends this log before the next one begins.
            SchermLog start(&speler);
            verloop.intro()->Timer1_Timer();
            QCOMPARE(start.log.first(), QStringLiteral("show frmMenu"));
            // The first entry of the log is a show, so the first copy of the player's log belongs
            // to that same moment.
            QVERIFY2(start.spelerBijTonen.first().contains(QStringLiteral("play")),
                     qPrintable(start.spelerBijTonen.first().join(QLatin1Char(' '))));
        }
        frmMenu* menu = verloop.menu();
        QVERIFY(menu);

        // T5 and T12: the next screen is shown before the one left is hidden or closed.
        SchermLog log;
        menu->imgInfo_Click();
        // The whole list is compared, so an extra show or hide fails as well as a wrong order.
        QCOMPARE(log.log, QStringList() << QStringLiteral("show frmGebruik") << QStringLiteral("hide frmMenu"));
        frmGebruik* info = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // A closed screen can still be among the top-level widgets until it is deleted, hence
            // the test on isClosed().
            if (auto* g = qobject_cast<frmGebruik*>(w); g && !g->isClosed())
                info = g;
        }
        QVERIFY(info);
        // Emptied so that the next comparison holds only the way back.
        log.log.clear();
        info->cmdSluit->click();
        QCOMPARE(log.log, QStringList() << QStringLiteral("show frmMenu") << QStringLiteral("hide frmGebruik"));
        // A hide in the log does not tell a closed screen from one that is only hidden, as the
        // menu was just now.
        QVERIFY(info->isClosed());
    }

    void naamVraag_data()
    {
        QTest::addColumn<QString>("antwoord"); // typed text, then how the dialog is left
        QTest::addColumn<QString>("naam");
        // Split at the bar: "Tom|Escape" types Tom and then presses Escape, while "|OK" types
        // nothing. Typed text counts only when the dialog is left with OK; otherwise the name
        // becomes "vriendje".
        QTest::newRow("OK met een leeg veld") << "|OK"
                                              << "vriendje";
        QTest::newRow("Annuleren") << "Tom|Annuleren"
                                   << "vriendje";
        QTest::newRow("Escape") << "Tom|Escape"
                                << "vriendje";
        QTest::newRow("OK met een naam") << "Tom|OK"
                                         << "Tom";
    }

    // The real input box, answered with the mouse or the keyboard.
    void naamVraag()
    {
        QFETCH(QString, antwoord);
        QFETCH(QString, naam);
        const QString getypt = antwoord.section(QLatin1Char('|'), 0, 0);
        const QString uitweg = antwoord.section(QLatin1Char('|'), 1);
        Verloop verloop(defaultDialogs(), env->platform, env->random, speler, geluid);
        verloop.start();
        QString titel, tekst;
        QStringList knoppen;
        bool veldLeeg = false;
        // Set up before Timer1_Timer, which does not return until the dialog is answered. The
        // lambda only collects values, because a failing QCOMPARE inside it would leave the lambda
        // and not the test.
        Beantwoord beantwoord([&](QWidget* dialoog) {
            auto* vraag = qobject_cast<QInputDialog*>(dialoog);
            if (!vraag) {
                dialoog->close();
                return;
            }
            titel = vraag->windowTitle();
            tekst = vraag->labelText();
            knoppen = knopTeksten(vraag);
            auto* veld = vraag->findChild<QLineEdit*>();
            // Read before any typing, since it is the field's opening state that is checked.
            veldLeeg = veld && veld->text().isEmpty();
            if (veld)
                QTest::keyClicks(veld, getypt);
            // The line edit does not use Escape itself, so the key passes on to the dialog, which
            // then cancels.
            if (uitweg == QLatin1String("Escape"))
                QTest::keyClick(veld ? static_cast<QWidget*>(veld) : vraag, Qt::Key_Escape);
            else
                klikKnop(vraag, uitweg);
        });
        verloop.intro()->Timer1_Timer();
        QVERIFY(beantwoord.gezien);
        QCOMPARE(titel, QStringLiteral("JE NAAM IS ..."));
        QCOMPARE(tekst, Verloop::naamVraag());
        QCOMPARE(knoppen, QStringList({QStringLiteral("Annuleren"), QStringLiteral("OK")}));
        QVERIFY(veldLeeg);
        QCOMPARE(Algemeen::Naam, naam);
        QVERIFY(verloop.intro() == nullptr || verloop.intro()->isClosed());
    }

    void eindeVanDeReeks_data()
    {
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<bool>("opnieuw");
        QTest::newRow("Ja") << "Ja" << true;
        QTest::newRow("Nee") << "Nee" << false;
        QTest::newRow("Escape is Nee") << "Escape" << false;
    }

    // The real series-end message.
    void eindeVanDeReeks()
    {
        QFETCH(QString, antwoord);
        QFETCH(bool, opnieuw);
        Environment echt{env->navigator, defaultDialogs(), env->platform, env->random};
        auto* s = static_cast<frmKwekelo2*>(maakOefening(2, echt, *muziek, geluid));
        QVERIFY(s->showScreen());
        s->chkGeluid->setChecked(false);
        s->cmdStarten_Click();
        for (int vraag = 0; vraag < 9; ++vraag) {
            s->imgAntwoord_Click(0);
            s->cmdVolgende_Click();
        }
        QString titel, tekst;
        QStringList knoppen;
        QMessageBox::Icon icoon = QMessageBox::NoIcon;
        Beantwoord beantwoord([&](QWidget* dialoog) {
            auto* box = qobject_cast<QMessageBox*>(dialoog);
            if (!box) {
                dialoog->close();
                return;
            }
            titel = box->windowTitle();
            tekst = box->text();
            icoon = box->icon();
            knoppen = knopTeksten(box);
            if (antwoord == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else
                klikKnop(box, antwoord);
        });
        s->imgAntwoord_Click(0);
        QVERIFY(beantwoord.gezien);
        QCOMPARE(titel, QStringLiteral("EINDE !"));
        QVERIFY2(tekst.startsWith(QStringLiteral("Deze oefeningenreeks is ten einde.")), qPrintable(tekst));
        QVERIFY2(tekst.endsWith(QStringLiteral("Wil je nog eens oefenen ?")), qPrintable(tekst));
        QCOMPARE(icoon, QMessageBox::Information);
        QCOMPARE(knoppen, QStringList({QStringLiteral("Ja"), QStringLiteral("Nee")}));
        QCOMPARE(s->isClosed(), !opnieuw);
        QCOMPARE(env->navigator.log, opnieuw ? QStringList() : QStringList{QStringLiteral("verlaat")});
        if (opnieuw) {
            QVERIFY(s->cmdStarten->isVisible());
            QCOMPARE(s->lblMaxScore->caption(), QStringLiteral("0"));
        }
    }

    // The real message about broken content: it names the file, has one OK,
    // and the exercise goes back to the menu.
    void kapotteInhoud()
    {
        content->verwijder(QStringLiteral("Data/kwekelo1.txt"));
        Environment echt{env->navigator, defaultDialogs(), env->platform, env->random};
        auto* s = static_cast<frmKwekelo1*>(maakOefening(1, echt, *muziek, geluid));
        QVERIFY(s->showScreen());
        QString tekst;
        QStringList knoppen;
        Beantwoord beantwoord([&](QWidget* dialoog) {
            auto* box = qobject_cast<QMessageBox*>(dialoog);
            if (!box) {
                dialoog->close();
                return;
            }
            tekst = box->text();
            knoppen = knopTeksten(box);
            klikKnop(box, QStringLiteral("OK"));
        });
        s->cmdStarten_Click();
        QVERIFY(beantwoord.gezien);
        QVERIFY2(tekst.contains(QStringLiteral("Data/kwekelo1.txt")), qPrintable(tekst));
        QCOMPARE(knoppen, QStringList{QStringLiteral("OK")});
        QCOMPARE(env->navigator.log, QStringList{QStringLiteral("verlaat")});
        QVERIFY(s->isClosed());
    }
};

QTEST_MAIN(TestGedrag)
#include "tst_gedrag.moc"
