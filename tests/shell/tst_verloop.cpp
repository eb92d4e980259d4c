// The screen flow: every transition with the order of its steps, the
// lifetimes of the screens, the name rules and the addresses handed out.
#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "KwekeloConfig.h"

#include "exercise/frmKwekelo1.h"
#include "exercise/frmKwekelo2.h"
#include "help/frmHelp.h"
#include "media/MuziekBediening.h"
#include "media/frmMuziek.h"
#include "shell/Verloop.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "state/Algemeen.h"
#include "support/TestSupport.h"

namespace {

// Records the shows and hides of top-level screens, in order.
class SchermLog : public QObject {
public:
    // The filter sits on the application object, so it also sees screens that are created after
    // the log itself. A test makes its log just before the transition it checks, which keeps the
    // start-up shows out of the list.
    SchermLog() { qApp->installEventFilter(this); }
    ~SchermLog() override { qApp->removeEventFilter(this); }
    QStringList log;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The same show also reaches the native QWindow behind a widget and the child widgets. The
        // cast and isWindow() drop those, so a transition leaves one entry per screen.
        auto* screen = qobject_cast<Screen*>(watched);
        if (screen && screen->isWindow()) {
            if (event->type() == QEvent::Show)
                log << QStringLiteral("show ") + screen->objectName();
            else if (event->type() == QEvent::Hide)
                log << QStringLiteral("hide ") + screen->objectName();
        }
        // Only listens: returning true would swallow the event, and the screen under test would
        // never get its own show or hide.
        return false;
    }
};

// The one T that is not closed, or null when there is none or more than one, so a check for
// non-null proves that exactly one is open. A hidden screen still counts, since only isClosed() is
// asked. With a base class such as frmOefening the cast accepts whichever exercise is open.
template <typename T> T* enigeOpen()
{
    T* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* s = qobject_cast<T*>(w);
        if (s && !s->isClosed()) {
            if (found)
                return nullptr; // more than one
            found = s;
        }
    }
    return found;
}

} // namespace

// Plays the flow with fakes in place of dialogs, platform, random numbers, player and sounds. The
// tests mostly call the screens' handlers directly and then read what the fakes recorded. Each
// test and each data row gets a new Verloop from init().
class TestVerloop : public QObject {
    Q_OBJECT

private:
    // The flow works with these very objects: tests script answers and read logs after it has been
    // built. They are declared before verloop, so they are destroyed after it.
    ScriptedDialogs dialogs;
    FakePlatform platform;
    ScriptedRandom toeval;
    FakeMediaPlayer speler;
    RecordingGeluid geluid;
    std::unique_ptr<FixtureContent> content;
    std::unique_ptr<Verloop> verloop;

    // Runs T1 and T2 with the given answer at the name prompt.
    void opstarten(const QString& naam)
    {
        // The answer has to be ready before the timer handler runs, because the name prompt is
        // asked and answered inside that call. Calling the handler directly saves waiting for the
        // splash interval; when it returns, the menu exists and the name is set.
        dialogs.invoer = {naam};
        verloop->start();
        verloop->intro()->Timer1_Timer();
    }

private Q_SLOTS:
    void initTestCase() { initTestApplication(); }

    void init()
    {
        content = std::make_unique<FixtureContent>();
        // The fakes are emptied by assignment, so they keep their addresses. That is possible here
        // because cleanup() has already removed the previous flow that used them.
        dialogs = ScriptedDialogs();
        platform = FakePlatform();
        speler = FakeMediaPlayer();
        // The name is global state and would otherwise carry over from the previous test.
        Algemeen::Naam.clear();
        verloop = std::make_unique<Verloop>(dialogs, platform, toeval, speler, geluid);
    }

    // Qt Test also runs this after a failed test, so screens left open by an early return cannot
    // be counted by enigeOpen() in the next one.
    void cleanup()
    {
        verloop.reset();
        closeAllScreens();
    }

    void startVolgordeInDeJuisteVolgorde()
    {
        verloop->start();
        QVERIFY(verloop->intro()->isVisible());
        QVERIFY(!verloop->menu());
        QVERIFY(speler.log.isEmpty());

        bool menuZichtbaarTijdensVraag = false;
        bool introNogOpen = false;
        bool timerGestopt = false;
        dialogs.invoer = {QStringLiteral("Tom")};
        // Runs while the prompt is open. It only notes what it sees and the checks follow later: a
        // failing QVERIFY in here would return from the lambda, not from the test.
        dialogs.tijdensDialoog = [&] {
            menuZichtbaarTijdensVraag = verloop->menu() && verloop->menu()->isVisible();
            introNogOpen = verloop->intro() && !verloop->intro()->isClosed();
            timerGestopt = !verloop->intro()->Timer1->isActive();
        };
        // Taken before the call, which closes the splash screen; the QPointer becomes null should
        // the screen be deleted.
        QPointer<frmIntro> intro = verloop->intro();
        intro->Timer1_Timer();

        // The host's Load and the splash screen each run start, switch, switch.
        const QStringList groep = {QStringLiteral("file:cooleys.mid"), QStringLiteral("play"), QStringLiteral("stop"),
                                   QStringLiteral("play")};
        // Nine entries in all: the repeat setting once, then the group of four twice.
        QCOMPARE(speler.log, QStringList() << QStringLiteral("repeat:20") << groep << groep);
        QCOMPARE(speler.state(), int(IMediaPlayer::Playing));
        QCOMPARE(verloop->muziek()->txtMuziek, QStringLiteral("7"));

        QCOMPARE(dialogs.gevraagd.size(), 1);
        QCOMPARE(dialogs.gevraagd[0].titel, QStringLiteral("JE NAAM IS ..."));
        QCOMPARE(dialogs.gevraagd[0].tekst,
                 QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\nGebruik in dit scherm even de "
                                "knop 'HELP'\r\nvoor iets meer uitleg bij dit programma."));
        // Together these fix the order: the splash timer stops and the menu is shown first, then
        // comes the prompt, and the splash screen closes only after the answer.
        QVERIFY(menuZichtbaarTijdensVraag);
        QVERIFY(introNogOpen);
        QVERIFY(timerGestopt);
        QVERIFY(intro->isClosed());
        QCOMPARE(Algemeen::Naam, QStringLiteral("Tom"));
    }

    void naamRegels_data()
    {
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<QString>("naam");
        // An empty answer becomes "vriendje", but a single space counts as a name and is not
        // trimmed. The 30 characters show that the maximum of 15 in the prompt's text is a
        // request: nothing is cut off.
        QTest::newRow("leeg of Annuleren") << QString() << QStringLiteral("vriendje");
        QTest::newRow("een spatie") << QStringLiteral(" ") << QStringLiteral(" ");
        QTest::newRow("30 tekens") << QStringLiteral("Maximiliaan Alexander Jansens!")
                                   << QStringLiteral("Maximiliaan Alexander Jansens!");
    }

    void naamRegels()
    {
        QFETCH(QString, antwoord);
        QFETCH(QString, naam);
        opstarten(antwoord);
        QCOMPARE(Algemeen::Naam, naam);
    }

    void splashTimerWerktEenKeer()
    {
        // The prompt stays open longer than the splash interval: still one menu and one prompt.
        dialogs.invoer = {QStringLiteral("An")};
        // qWait keeps handling events, so a splash timer that was still running would fire again
        // inside the prompt.
        dialogs.tijdensDialoog = [] { QTest::qWait(3300); };
        verloop->start();
        // Here the real timer starts the transition, unlike in opstarten().
        QTRY_VERIFY_WITH_TIMEOUT(verloop->menu() != nullptr, 5000);
        QTest::qWait(100);
        QCOMPARE(dialogs.gevraagd.size(), 1);
        // One pass through the transition loads the tune twice, so a second pass would make this
        // four.
        QCOMPARE(speler.log.count(QStringLiteral("file:cooleys.mid")), 2);
        QVERIFY(enigeOpen<frmMenu>() != nullptr);
    }

    void oefeningHeenEnTerug_data() { elkeOefening(); }

    void oefeningHeenEnTerug()
    {
        QFETCH(int, oefening);
        opstarten(QStringLiteral("Tom"));
        frmMenu* menu = verloop->menu();
        SchermLog log;
        menu->cmdOefening(oefening)->click();
        const QString naam = QStringLiteral("frmKwekelo%1").arg(oefening);
        // The next screen is shown before the previous one is hidden, so there is no moment
        // without a screen. The way back keeps the same order.
        QCOMPARE(log.log, QStringList() << QStringLiteral("show ") + naam << QStringLiteral("hide frmMenu"));
        auto* scherm = enigeOpen<frmOefening>();
        QVERIFY(scherm);
        QVERIFY(scherm->isVisible() && !menu->isVisible());

        log.log.clear();
        QTest::mouseClick(scherm->imgSluiten, Qt::LeftButton);
        QCOMPARE(log.log, QStringList() << QStringLiteral("show frmMenu") << QStringLiteral("hide ") + naam);
        // The exercise is really closed, while the menu was only hidden and comes back as the same
        // object.
        QVERIFY(scherm->isClosed());
        QCOMPARE(verloop->menu(), menu); // the same menu object, loaded once
    }

    void helpVenstersGaanMeeDicht_data()
    {
        QTest::addColumn<QString>("uitweg");
        QTest::newRow("sluiticoon") << QStringLiteral("sluiten");
        QTest::newRow("Nee aan het einde") << QStringLiteral("nee");
    }

    void helpVenstersGaanMeeDicht()
    {
        QFETCH(QString, uitweg);
        opstarten(QStringLiteral("Tom"));
        verloop->menu()->cmdOefening(2)->click();
        auto* oefening = enigeOpen<frmKwekelo2>();
        QVERIFY(oefening);
        oefening->imgHelp_Click();
        oefening->imgHelp_Click();
        // Each click opens another help window; an open one is not reused.
        QCOMPARE(verloop->openHelpVensters().size(), 2);
        // Closing one with its own button leaves the exercise alone.
        oefening->imgHelp_Click();
        // New windows are added at the end of the list, so the last is the one just opened.
        QPointer<frmHelp> derde = verloop->openHelpVensters().last();
        derde->cmdEinde_Click();
        QVERIFY(derde->isClosed());
        QVERIFY(!oefening->isClosed());
        QCOMPARE(verloop->openHelpVensters().size(), 2);
        // A copy, because the flow's own list is empty once the exercise has closed, and these two
        // windows must still be checked one by one.
        const QList<QPointer<frmHelp>> open = {verloop->openHelpVensters()[0], verloop->openHelpVensters()[1]};

        if (uitweg == QLatin1String("sluiten")) {
            oefening->imgSluiten_Click();
        } else {
            // Ja keeps the screen and its help windows; Nee closes them all.
            dialogs.janee = {true, false};
            oefening->chkGeluid->setChecked(false);
            // Two series of ten questions. The tenth answer ends the series and brings the
            // question, so there is no cmdVolgende after it. The first series gets Ja and the
            // exercise goes on; the second gets Nee and closes it.
            for (int reeks = 0; reeks < 2; ++reeks) {
                oefening->cmdStarten_Click();
                for (int vraag = 0; vraag < 10; ++vraag) {
                    oefening->imgAntwoord_Click(0);
                    if (vraag < 9)
                        oefening->cmdVolgende_Click();
                }
                if (reeks == 0)
                    QCOMPARE(verloop->openHelpVensters().size(), 2);
            }
        }
        QVERIFY(oefening->isClosed());
        // A null pointer is a window already deleted, which is as good as closed.
        for (const QPointer<frmHelp>& help : open)
            QVERIFY(!help || help->isClosed());
        QVERIFY(verloop->openHelpVensters().isEmpty());
        QVERIFY(verloop->menu()->isVisible());
    }

    void menuBlijftZoalsHetWas()
    {
        opstarten(QStringLiteral("Tom"));
        frmMenu* menu = verloop->menu();
        QVERIFY(!menu->img01->picture().isNull());
        QVERIFY(!menu->img02->picture().isNull());
        QVERIFY(menu->img01->isVisible());
        const QImage img01 = menu->img01->picture().toImage();
        const qsizetype img01Bytes = menu->img01->pictureBytes();
        QVERIFY(img01Bytes > 0);
        // One step on, so that a title put back to its starting text would be noticed after the
        // return.
        menu->titel().tmrTitel_Timer();
        const QString titel = menu->caption();
        // A tune panel left open, with a tune selected.
        menu->muziekBediening()->imgMuziek2_Click();
        menu->muziekBediening()->optMuziek[2]->click();

        menu->imgInfo_Click();
        auto* info = enigeOpen<frmGebruik>();
        QVERIFY(info && info->isVisible() && !menu->isVisible());
        menu->titel().tmrTitel_Timer(); // the hidden menu's marquee goes on
        info->cmdSluit->click();
        QVERIFY(info->isClosed());
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->img01->pictureBytes(), img01Bytes);
        QCOMPARE(menu->img01->picture().toImage(), img01);
        // Exactly one step past the remembered title: the single tick given while the menu was
        // hidden.
        QCOMPARE(menu->caption(), TitelMarquee::rotated(titel));
        QVERIFY(menu->muziekBediening()->fraMuziek->isVisible());
        QVERIFY(!menu->muziekBediening()->imgMuziek2->isEnabled());
        QVERIFY(menu->muziekBediening()->optMuziek[2]->isChecked());

        // "oefening 1" with the panel open opens the exercise all the same.
        menu->cmdOefening(1)->click();
        QVERIFY(enigeOpen<frmKwekelo1>() != nullptr);
        QVERIFY(!menu->isVisible());
    }

    void infoScherm()
    {
        opstarten(QStringLiteral("Tom"));
        verloop->menu()->imgInfo_Click();
        auto* info = enigeOpen<frmGebruik>();
        QVERIFY(info);
        QCOMPARE(info->caption(), QStringLiteral("   VELORIX - Uw partner in educatieve software"));
        QVERIFY(info->Text2->isReadOnly());
        QVERIFY(info->Text2->toPlainText().contains(QStringLiteral("VELORIX")));
        QTest::keyClicks(info->Text2, QStringLiteral("xyz"));
        QVERIFY(!info->Text2->toPlainText().contains(QStringLiteral("xyz")));

        QTest::mouseClick(info->lblMail, Qt::LeftButton);
        QTest::mouseClick(info->lblURL, Qt::LeftButton);
        QCOMPARE(platform.urls.size(), 2);
        QCOMPARE(platform.urls[0].scheme(), QStringLiteral("mailto"));
        QCOMPARE(platform.urls[0].toString(QUrl::FullyEncoded),
                 QStringLiteral("mailto:") + QStringLiteral(KWEKELO_MAIL) +
                     QStringLiteral("?subject=Een%20bedenking,%20een%20vraagje,%20...%20voor%20VELORIX."));
        // The encoded address above is decoded again, to show that the commas and spaces of the
        // subject survive as one query value.
        QCOMPARE(QUrlQuery(platform.urls[0]).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Een bedenking, een vraagje, ... voor VELORIX."));
        QCOMPARE(platform.urls[1].toString(), QStringLiteral(KWEKELO_WEBSITE) + QLatin1Char('/'));
        QVERIFY(info->isVisible()); // the addresses leave the screen open

        // Alt+A is the button's access key.
        QCOMPARE(info->cmdSluit->shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));
        info->cmdSluit->click();
        QVERIFY(info->isClosed());
        QVERIFY(verloop->menu()->isVisible());
    }

    void afscheidEindigtHetProces()
    {
        // Without a name the farewell must greet with the replacement, "vriendje".
        opstarten(QString());
        SchermLog log;
        verloop->menu()->imgSluiten_Click();
        QCOMPARE(log.log, QStringList() << QStringLiteral("show frmEinde") << QStringLiteral("hide frmMenu"));
        auto* einde = enigeOpen<frmEinde>();
        QVERIFY(einde);
        QCOMPARE(einde->lblNaam->caption(), QStringLiteral("vriendje"));
        QCOMPARE(einde->Label2->caption(), QStringLiteral("Bedankt,"));
        QVERIFY(einde->Timer1->isActive());
        QCOMPARE(einde->Timer1->interval(), 3500);
        QVERIFY(platform.beeindigd.isEmpty());
        QTest::mouseClick(einde, Qt::LeftButton); // nothing reacts to the player
        // Called by hand instead of waiting 3.5 seconds. The fake platform only records the exit
        // code, so the test program itself goes on.
        einde->Timer1_Timer();
        QCOMPARE(platform.beeindigd, QList<int>{0});
    }

    void sluitverzoekenVanHetVenstersysteem()
    {
        opstarten(QStringLiteral("Tom"));
        // Closed screens are deleted by the event loop that QTRY runs: watch them with QPointer.
        QPointer<frmMenu> menu = verloop->menu();
        menu->cmdOefening(1)->click();
        QPointer<frmKwekelo1> oefening = enigeOpen<frmKwekelo1>();
        QVERIFY(oefening);
        oefening->close(); // as the window manager asks
        // The closed exercise may already be deleted when the condition is tried, hence the null
        // check first.
        QTRY_VERIFY(!oefening || oefening->isClosed());
        QVERIFY(menu->isVisible());

        menu->close();
        // Closing the menu window does not end the program at once: it leads to the farewell, just
        // as its own close icon does.
        QTRY_VERIFY(enigeOpen<frmEinde>() != nullptr);
        QVERIFY(!menu || menu->isClosed());
    }

    void schaalVanHetOntwerpveld_data()
    {
        QTest::addColumn<QSize>("venster");
        QTest::addColumn<double>("twipsPerPixel");
        QTest::addColumn<QPoint>("veld"); // the field's top left in the window
        // The field is 12000 x 8400 twips, and the tighter side sets the scale. For 2000 x 1120
        // that is the height: 8400 / 1120 = 7.5, the field is 1600 pixels wide and 400 / 2 = 200
        // remains on the left.
        QTest::newRow("800 x 560") << QSize(800, 560) << 15.0 << QPoint(0, 0);
        QTest::newRow("800 x 581") << QSize(800, 581) << 15.0 << QPoint(0, 0);
        QTest::newRow("1600 x 1120") << QSize(1600, 1120) << 7.5 << QPoint(0, 0);
        // Centred across; a landscape window keeps the field at its top.
        QTest::newRow("breder dan hoog") << QSize(2000, 1120) << 7.5 << QPoint(200, 0);
        // Portrait centres the field downwards: 1080 pixels wide makes it 756 high, and (1920 -
        // 756) / 2 = 582. A square window does not count as portrait and keeps the field at the
        // top.
        QTest::newRow("hoger dan breed") << QSize(1080, 1920) << 12000.0 / 1080 << QPoint(0, 582);
        QTest::newRow("vierkant") << QSize(800, 800) << 15.0 << QPoint(0, 0);
    }

    void schaalVanHetOntwerpveld()
    {
        QFETCH(QSize, venster);
        QFETCH(double, twipsPerPixel);
        QFETCH(QPoint, veld);
        opstarten(QStringLiteral("Tom"));
        frmMenu* menu = verloop->menu();
        // A maximised or full-screen window need not follow resize(), so it goes back to normal
        // first. The new size may arrive later, hence the waiting compare.
        menu->showNormal();
        menu->resize(venster);
        QTRY_COMPARE(menu->size(), venster);
        // cmdOefening1: 240, 1920, 2295 x 855 twips; Arial 21.75 pt.
        const QRect verwacht(qRound(240 / twipsPerPixel), qRound(1920 / twipsPerPixel),
                             qRound((240 + 2295) / twipsPerPixel) - qRound(240 / twipsPerPixel),
                             qRound((1920 + 855) / twipsPerPixel) - qRound(1920 / twipsPerPixel));
        QCOMPARE(menu->cmdOefening(1)->geometry(), verwacht.translated(veld));
        // 21.75 points are 29 pixels at 96 dpi, the size at 15 twips per pixel; at 7.5 it becomes
        // 58.
        QCOMPARE(menu->cmdOefening(1)->font().pixelSize(), qRound(21.75 * 96 / 72 * 15 / twipsPerPixel));
        QCOMPARE(menu->imgSluiten->geometry().topLeft(),
                 QPoint(qRound(2520 / twipsPerPixel), qRound(7560 / twipsPerPixel)) + veld);
    }
};

// Makes a QApplication, which the widgets of these screens need.
QTEST_MAIN(TestVerloop)
#include "tst_verloop.moc"
