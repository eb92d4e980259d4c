/*
 * Puts the music controls on a screen, sends them mouse and key events, and checks the fake player
 * and the number in the host's txtMuziek. A click on an option stores its number at once; the
 * player gets the new tune only when cmdMuziekKeuze is clicked. Before each test init makes a new
 * host, loads it and clears the log, so the log holds just what the test's own clicks cause. The
 * controls are found by object name, so renaming one breaks the tests that look for it.
 */
#include "inhoud/Paden.h"
#include "media/MuziekBediening.h"
#include "media/frmMuziek.h"
#include "support/TestSupport.h"
#include "toolkit/Controls.h"
#include "toolkit/Screen.h"

#include <QTest>
#include <QUrl>

namespace {

// A screen at scale 1 carrying the controls, on a host whose start sequence
// has run: the start tune sounds.
struct Scherm {
    // Must stay above scherm: members are built in the order they are declared, and scherm is
    // built from env.
    FakeEnvironment env;
    Screen scherm{env.environment, Screen::Kind::Fixed};
    MuziekBediening* bediening;

    Scherm(frmMuziek& host, MuziekBediening::Plek plek)
    {
        scherm.setDesignSize(Screen::kFieldWidth, Screen::kFieldHeight);
        bediening = new MuziekBediening(scherm, host, plek);
        // A child widget counts as visible only when its window is shown, so the isVisible checks
        // on the panel need this.
        scherm.show();
    }

    // Gives null when no child has both this name and type T.
    template <typename T> T* find(const QString& name) { return scherm.findChild<T*>(name); }
};

void click(QWidget* control)
{
    QVERIFY(control);
    // A radio button reacts on its mark and text, not on empty space to the right of them.
    // Clicking near the left edge hits it whatever the length of the caption.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
}

// The index is that of the control, 0 to 6, not the tune number: index 0 stores "5".
void clickOption(Scherm& s, int index)
{
    click(s.find<QRadioButton>(indexedName("optMuziek", index)));
}

} // namespace

class tst_MuziekBediening : public QObject {
    Q_OBJECT

    FakeMediaPlayer speler_;
    // Made in init and deleted in cleanup, once for each test. It works on speler_, which outlives
    // it.
    frmMuziek* host_ = nullptr;

private Q_SLOTS:
    void initTestCase() { Paden::zetInhoudsMap(QStringLiteral("/inhoud")); }

    void init()
    {
        // Replaces the contents of the same player object, so no log, file or state carries over
        // from the previous test.
        speler_ = FakeMediaPlayer();
        host_ = new frmMuziek(speler_);
        host_->Load();
        // The tune each test starts from. It differs from what "7" selects, so a change of tune
        // can be seen.
        QCOMPARE(speler_.fileName(), QStringLiteral("cooleys.mid"));
        speler_.log.clear();
    }

    // Runs after the test function has returned, when its local Scherm, built on this host, is
    // already gone.
    void cleanup() { delete host_; }

    void okWithoutChoicePlaysTuneSeven()
    {
        Scherm s(*host_, MuziekBediening::Plek::Menu);
        auto* panel = s.find<QWidget>(QStringLiteral("fraMuziek"));
        auto* notes = s.find<QWidget>(QStringLiteral("imgMuziek2"));
        QVERIFY(panel && notes);
        QVERIFY(!panel->isVisible());

        click(notes);
        QVERIFY(panel->isVisible());
        QVERIFY(!notes->isEnabled());
        // Opening the panel leaves the sounding tune alone.
        QVERIFY(speler_.log.isEmpty());

        // No option was clicked, so txtMuziek still holds the "7" from Load, and pipeswed.mid
        // replaces cooleys.mid.
        click(s.find<QWidget>(QStringLiteral("cmdMuziekKeuze")));
        QVERIFY(!panel->isVisible());
        QVERIFY(notes->isEnabled());
        QCOMPARE(speler_.fileName(), QStringLiteral("pipeswed.mid"));
        QCOMPARE(speler_.herhalingen, 20);
        QCOMPARE(speler_.state(), int(IMediaPlayer::Playing));
    }

    // The numbers do not follow the indexes: index 3 stores "7" and index 5 stores "3". No button
    // stores "8", the number of the start tune.
    void tuneButtonStoresItsNumber_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("nummer");
        QTest::newRow("0") << 0 << "even dansen ?"
                           << "5";
        QTest::newRow("1") << 1 << "Iers deuntje 1"
                           << "1";
        QTest::newRow("2") << 2 << "kleine symfonie"
                           << "2";
        QTest::newRow("3") << 3 << "Iers deuntje 2"
                           << "7";
        QTest::newRow("4") << 4 << "piano-muziek"
                           << "4";
        QTest::newRow("5") << 5 << "Iers deuntje 3"
                           << "3";
        QTest::newRow("6") << 6 << "regendansje"
                           << "6";
    }

    // The number is stored at once; the music changes only on O.K.
    void tuneButtonStoresItsNumber()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, nummer);
        Scherm s(*host_, MuziekBediening::Plek::Oefening);
        click(s.find<QWidget>(QStringLiteral("imgMuziek2")));
        // Another option goes first, so the second click has to overwrite a number and clear a
        // mark. For index 6 that other one is 0, since 7 % 7 is 0.
        clickOption(s, (index + 1) % 7);
        clickOption(s, index);

        auto* option = s.find<QRadioButton>(indexedName("optMuziek", index));
        QCOMPARE(option->text(), caption);
        QCOMPARE(host_->txtMuziek, nummer);
        for (QRadioButton* other : s.scherm.findChildren<QRadioButton*>())
            QCOMPARE(other->isChecked(), other == option);
        QVERIFY(speler_.log.isEmpty());
    }

    void keyboardChoiceStoresItsNumber()
    {
        Scherm s(*host_, MuziekBediening::Plek::Menu);
        // A widget gets the keyboard focus only in an active window, so the test waits for that
        // before it sends keys.
        s.scherm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.scherm));
        click(s.find<QWidget>(QStringLiteral("imgMuziek2")));
        // Stores "2" first. Without it the "7" expected below could be the one left by Load.
        clickOption(s, 2);
        auto* option = s.find<QRadioButton>(indexedName("optMuziek", 2));
        option->setFocus();
        // Down moves to the next option and selects it as a click would: from index 2 to 3, which
        // stores "7", and then to 4, which stores "4".
        QTest::keyClick(option, Qt::Key_Down);
        QVERIFY(s.find<QRadioButton>(indexedName("optMuziek", 3))->isChecked());
        QCOMPARE(host_->txtMuziek, QStringLiteral("7"));
        QTest::keyClick(s.find<QRadioButton>(indexedName("optMuziek", 3)), Qt::Key_Down);
        QCOMPARE(host_->txtMuziek, QStringLiteral("4"));
    }

    // The loudspeaker keeps working while the panel is open; the notes icon
    // does not react until O.K.
    void panelOpenLeavesOnlyTheLoudspeaker()
    {
        Scherm s(*host_, MuziekBediening::Plek::Menu);
        auto* notes = s.find<QWidget>(QStringLiteral("imgMuziek2"));
        auto* speaker = s.find<QWidget>(QStringLiteral("imgMuziek"));
        click(notes);
        // The first click has disabled the icon, so this one must change nothing.
        click(notes);
        QVERIFY(!notes->isEnabled());
        QVERIFY(s.find<QWidget>(QStringLiteral("fraMuziek"))->isVisible());

        click(speaker);
        QCOMPARE(speler_.state(), int(IMediaPlayer::Stopped));
        click(speaker);
        QCOMPARE(speler_.state(), int(IMediaPlayer::Playing));
        // Just the two loudspeaker clicks appear; neither click on the notes icon reached the
        // player.
        QCOMPARE(speler_.log, (QStringList{QStringLiteral("stop"), QStringLiteral("play")}));
    }

    void choiceWhileMusicIsOffStartsIt()
    {
        Scherm s(*host_, MuziekBediening::Plek::Oefening);
        click(s.find<QWidget>(QStringLiteral("imgMuziek")));
        QCOMPARE(speler_.state(), int(IMediaPlayer::Stopped));

        click(s.find<QWidget>(QStringLiteral("imgMuziek2")));
        // Index 6 stores "6", which O.K. turns into singingrain.mid.
        clickOption(s, 6);
        click(s.find<QWidget>(QStringLiteral("cmdMuziekKeuze")));
        QCOMPARE(speler_.fileName(), QStringLiteral("singingrain.mid"));
        QCOMPARE(speler_.state(), int(IMediaPlayer::Playing));
    }

    // A button chosen on one screen, even left without O.K., is what O.K. on
    // another screen plays; no button shows as chosen there.
    void tuneNumberIsSharedBetweenScreens()
    {
        Scherm menu(*host_, MuziekBediening::Plek::Menu);
        Scherm oefening(*host_, MuziekBediening::Plek::Oefening);
        click(menu.find<QWidget>(QStringLiteral("imgMuziek2")));
        // Stores "4" in the host that both screens share, and the menu's panel stays open without
        // O.K.
        clickOption(menu, 4);

        click(oefening.find<QWidget>(QStringLiteral("imgMuziek2")));
        // O.K. reads the number from the host, not from this screen's own buttons, so
        // furelise2.mid plays though none is selected here.
        click(oefening.find<QWidget>(QStringLiteral("cmdMuziekKeuze")));
        QCOMPARE(speler_.fileName(), QStringLiteral("furelise2.mid"));
        for (QRadioButton* option : oefening.scherm.findChildren<QRadioButton*>())
            QVERIFY(!option->isChecked());
    }

    void layoutOfEachScreen_data()
    {
        QTest::addColumn<MuziekBediening::Plek>("plek");
        QTest::addColumn<int>("speakerLeft");
        QTest::addColumn<int>("panelLeft");
        QTest::addColumn<QStringList>("topToBottom");
        // The first five captions are the same on both screens; the last two change places. Only
        // their position differs: index 5 is "Iers deuntje 3" on the exercise screen as well.
        const QStringList first{"even dansen ?", "Iers deuntje 1", "kleine symfonie", "Iers deuntje 2", "piano-muziek"};
        QTest::newRow("menu") << MuziekBediening::Plek::Menu << 1080 << 240
                              << first + QStringList{"Iers deuntje 3", "regendansje"};
        QTest::newRow("exercise") << MuziekBediening::Plek::Oefening << 240 << 120
                                  << first + QStringList{"regendansje", "Iers deuntje 3"};
    }

    void layoutOfEachScreen()
    {
        QFETCH(MuziekBediening::Plek, plek);
        QFETCH(int, speakerLeft);
        QFETCH(int, panelLeft);
        QFETCH(QStringList, topToBottom);
        Scherm s(*host_, plek);

        auto* speaker = s.find<QWidget>(QStringLiteral("imgMuziek"));
        auto* notes = s.find<QWidget>(QStringLiteral("imgMuziek2"));
        QCOMPARE(s.scherm.twipsOf(speaker), QRectF(speakerLeft, 7560, 630, 630));
        // The notes icon starts 720 twips further right; with a width of 630 that leaves 90
        // between the two. On the menu it stands at 1800.
        QCOMPARE(s.scherm.twipsOf(notes), QRectF(speakerLeft + 720, 7560, 630, 630));
        QCOMPARE(speaker->accessibleName(), QStringLiteral("MUZIEK : aan / uit"));
        QCOMPARE(notes->accessibleName(), QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"));
        QCOMPARE(speaker->accessibleName(), speaker->toolTip());
        QCOMPARE(notes->accessibleName(), notes->toolTip());
        QCOMPARE(s.scherm.twipsOf(s.find<QWidget>(QStringLiteral("fraMuziek"))), QRectF(panelLeft, 3840, 2295, 3495));

        QList<QRadioButton*> options = s.scherm.findChildren<QRadioButton*>();
        QCOMPARE(options.size(), 7);
        // findChildren follows the widget tree, not the place on the screen, so the buttons are
        // sorted by height first. y is relative to the parent, so this holds for buttons within
        // one parent.
        std::sort(options.begin(), options.end(), [](QRadioButton* a, QRadioButton* b) { return a->y() < b->y(); });
        QStringList captions;
        for (QRadioButton* option : options)
            captions << option->text();
        QCOMPARE(captions, topToBottom);
    }
};

// Widgets need a QApplication, which the guiless variant does not make.
QTEST_MAIN(tst_MuziekBediening)
#include "tst_muziekbediening.moc"
