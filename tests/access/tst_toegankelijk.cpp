// The program without a mouse: what a screen reader sees of every screen
// (role, name, state, the press action) and the keys: 1 to 4, Enter and
// Space on the exercises, 1 and 2 on the menu, Tab with its focus mark, F11,
// and the two dialogs.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QStyleOption>
#include <QTimer>
#include <QtTest>

#include "KwekeloConfig.h"
#include "exercise/frmKwekelo1.h"
#include "exercise/frmKwekelo2.h"
#include "help/frmHelp.h"
#include "media/MuziekBediening.h"
#include "media/frmMuziek.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "support/Invoer.h"
#include "support/SchermOpzet.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Screen.h"

namespace {

// Qt owns the interface and keeps it for the widget, so nobody here deletes it. naam() and uit()
// use the result unchecked and therefore need a widget that has one.
QAccessibleInterface* iface(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

QString naam(QWidget* w)
{
    return iface(w)->text(QAccessible::Name);
}

bool uit(QWidget* w)
{
    return iface(w)->state().disabled;
}

void drukAT(QWidget* w)
{
    // A QVERIFY that fails in a helper returns from the helper alone: the test is marked as
    // failed, but its caller goes on with the next line.
    QAccessibleActionInterface* acties = iface(w)->actionInterface();
    QVERIFY(acties);
    QVERIFY(acties->actionNames().contains(QAccessibleActionInterface::pressAction()));
    acties->doAction(QAccessibleActionInterface::pressAction());
}

// A key as the keyboard gives it: to the focus widget, or to the window.
// What a screen reader may try on any control, offered or not.
void probeerDruk(QWidget* w)
{
    // Unlike drukAT, this does not ask first whether the press is offered. It shows that a control
    // refuses the action itself and does not merely leave it off its list.
    iface(w)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Tabs (at least once) until the control has the focus.
bool tabNaar(QWidget* scherm, QWidget* control)
{
    // The bound ends the walk when the control cannot be reached. Tab comes before the check, so a
    // control that already has the focus is found only once the focus has gone round to it again.
    for (int i = 0; i < 40; ++i) {
        toets(scherm, Qt::Key_Tab);
        if (QApplication::focusWidget() == control)
            return true;
    }
    return false;
}

// One name for each Tab, with "-" where nothing has the focus, so the list always has `stappen`
// entries and can be compared place by place.
QStringList tabRondje(QWidget* scherm, int stappen)
{
    QStringList namen;
    for (int i = 0; i < stappen; ++i) {
        toets(scherm, Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        namen << (f ? f->objectName() : QStringLiteral("-"));
    }
    return namen;
}

} // namespace

// A test opens a screen with open() or openScherm(), acts on it with keys, clicks or the
// accessible press action, and then reads what happened from the screen itself or from the
// recorders of SchermOpzet: the navigator's log, the questions asked, the sounds played. QObject
// has to stay the first base class, as moc requires.
class TestToegankelijk : public QObject, protected SchermOpzet {
    Q_OBJECT

    template <typename T> T* open()
    {
        // An exercise is opened by the number that belongs to its class name, the other screens by
        // their constructor. The branch not taken is discarded at compile time, so an exercise
        // class needs no constructor of the form used there.
        if constexpr (std::is_base_of_v<frmOefening, T>) {
            return static_cast<T*>(
                openOefening(schermNummer(QLatin1String(T::staticMetaObject.className())), Opening::Actief));
        } else {
            T* s = nullptr;
            if constexpr (std::is_same_v<T, frmMenu>)
                s = new T(env->environment, *muziek);
            else
                s = new T(env->environment);
            s->showScreen();
            s->activateWindow();
            // A warning and no failure: the test goes on and its own checks decide.
            if (!QTest::qWaitForWindowActive(s))
                qWarning("window not active");
            return s;
        }
    }

    // Opens a screen by the word used in the data tables. The digits after the eight letters of
    // "oefening" are the number, so "oefening2" gives 2; anything after the digits would make
    // toInt() return 0. An unknown word gives null.
    Screen* openScherm(const QString& soort)
    {
        if (soort == QLatin1String("menu"))
            return open<frmMenu>();
        if (soort == QLatin1String("info"))
            return open<frmGebruik>();
        if (soort.startsWith(QLatin1String("oefening")))
            return openOefening(soort.mid(8).toInt(), Opening::Actief);
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        initTestApplication();
        // No screen reader runs during the tests; this makes Qt behave as if one did.
        QAccessible::setActive(true);
    }

    // Qt Test calls init and cleanup around every data row, not just around every test function,
    // so no row sees the screens or logs of the row before.
    void init() { zetOp(); }

    void cleanup()
    {
        // A failed F11 check must not leave the tests after it full screen.
        if (Screen::isFullScreen())
            toets(open<frmMenu>(), Qt::Key_F11);
        // Comes last, because the F11 step above may have opened a menu that has to be closed too.
        closeAllScreens();
    }

    // One row for each control: its screen, its object name (empty for the screen itself), and the
    // role, name and press action a screen reader should find.
    void tabel_data()
    {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("rol");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("drukbaar");

        // A value must have exactly the type of its column, so the roles are turned into int here
        // and in the rows.
        const int knop = QAccessible::Button;
        const int tekst = QAccessible::StaticText;
        const QString menu = QStringLiteral("menu");
        QTest::newRow("menu") << menu << QString() << int(QAccessible::Window) << "KWEKELO" << false;
        QTest::newRow("menu oefening 1") << menu << "cmdOefening1" << knop << "oefening 1" << true;
        QTest::newRow("menu oefening 2") << menu << "cmdOefening2" << knop << "oefening 2" << true;
        QTest::newRow("menu info") << menu << "imgInfo" << knop << "Over VELORIX" << true;
        QTest::newRow("menu muziek") << menu << "imgMuziek" << knop << "MUZIEK : aan / uit" << true;
        QTest::newRow("menu muziekkeuze")
            << menu << "imgMuziek2" << knop << "ACHTERGRONDMUZIEK : maak je keuze" << true;
        QTest::newRow("menu sluiten") << menu << "imgSluiten" << knop << "AFSLUITEN" << true;
        QTest::newRow("menu label") << menu << "Label11" << tekst
                                    << "Kies een oefening door op een knop te klikken :" << false;
        QTest::newRow("menu vraag") << menu << "lblVraag2" << tekst << "Ken je de groenten ?" << false;
        // Names are compared to the letter: the space in front belongs to the caption.
        QTest::newRow("menu paneel") << menu << "fraMuziek" << int(QAccessible::Grouping)
                                     << " Kies de muziek :" << false;
        // tabel() does not open the tune panel for these rows. A control is found by its object
        // name and read whether it shows or not.
        QTest::newRow("menu deuntje") << menu << "optMuziek(3)" << int(QAccessible::RadioButton) << "Iers deuntje 2"
                                      << true;
        QTest::newRow("menu ok") << menu << "cmdMuziekKeuze" << knop << "O.K." << true;
        // The scenery is a graphic with an empty name, so there is nothing to read out for it.
        QTest::newRow("menu groenten") << menu << "img01" << int(QAccessible::Graphic) << "" << false;

        // Both exercises get the same rows. The prefix `o` keeps the row names apart, as in
        // "oefening1 help" and "oefening2 help".
        for (const QString& oef : {QStringLiteral("oefening1"), QStringLiteral("oefening2")}) {
            const QByteArray o = oef.toLatin1() + ' ';
            QTest::newRow(o + "scherm") << oef << QString() << int(QAccessible::Window)
                                        << (oef.endsWith(QLatin1Char('1')) ? "KWEKELO  1" : "KWEKELO  2") << false;
            QTest::newRow(o + "starten") << oef << "cmdStarten" << knop << "Starten" << true;
            // Disabled during a question: no press, as for any Qt button.
            QTest::newRow(o + "volgende") << oef << "cmdVolgende" << knop << "Volgende" << false;
            QTest::newRow(o + "help") << oef << "imgHelp" << knop << "HELP : Uitleg" << true;
            QTest::newRow(o + "instellen") << oef << "imgInstellen" << knop << "INSTELLINGEN" << true;
            QTest::newRow(o + "sluiten") << oef << "imgSluiten" << knop << "AFSLUITEN" << true;
            QTest::newRow(o + "muziek") << oef << "imgMuziek" << knop << "MUZIEK : aan / uit" << true;
            // A check box may offer toggle instead of press; tabel() accepts either one as
            // pressable.
            QTest::newRow(o + "tijd") << oef << "chkTijd" << int(QAccessible::CheckBox) << "10 seconden" << true;
            QTest::newRow(o + "geluid") << oef << "chkGeluid" << int(QAccessible::CheckBox) << "aan / uit" << true;
            QTest::newRow(o + "paneel") << oef << "fraInstellen" << int(QAccessible::Grouping)
                                        << "oplossen binnen de tijd ? " << false;
            QTest::newRow(o + "sluit paneel") << oef << "cmdInstellen" << knop << "Sluiten" << true;
            QTest::newRow(o + "score") << oef << "lbl1" << tekst << "JE SCORE IS" << false;
            QTest::newRow(o + "landschap") << oef << "img01" << int(QAccessible::Graphic) << "" << false;
        }
        // The words and pictures of a question: after "Starten".
        const QString oef1 = QStringLiteral("oefening1");
        QTest::newRow("oefening1 vraag") << oef1 << "lblVraag1" << tekst << "Welke groente is dit ?" << false;
        QTest::newRow("oefening1 plaatje")
            << oef1 << "imgAfbeelding" << int(QAccessible::Graphic) << "plaatje" << false;
        // The words follow from the index: 0 gives w1, 1 gives x1a (u'a' + 1 - 1), 2 gives x1b and
        // 3 gives x1c. The label and the button of one answer must carry the same name.
        for (int i = 0; i < 4; ++i) {
            // Fixture line 1: the right word w1 stands first, then x1a, x1b, x1c.
            const QString woord = i == 0 ? QStringLiteral("w1") : QStringLiteral("x1%1").arg(QChar(u'a' + i - 1));
            QTest::newRow(qPrintable(QStringLiteral("oefening1 woord %1").arg(i)))
                << oef1 << indexedName("lblAntwoord", i) << knop << woord << true;
            QTest::newRow(qPrintable(QStringLiteral("oefening1 knop %1").arg(i)))
                << oef1 << indexedName("imgAntwoord", i) << knop << woord << true;
        }
        const QString oef2 = QStringLiteral("oefening2");
        QTest::newRow("oefening2 woord") << oef2 << "lblAntwoord" << tekst << "w1" << false;
        // The pictures are named by their position, counted from 1: imgAntwoord(0) is "plaatje 1".
        // The name does not tell which word the picture belongs to.
        for (int i = 0; i < 4; ++i) {
            QTest::newRow(qPrintable(QStringLiteral("oefening2 plaatje %1").arg(i)))
                << oef2 << indexedName("imgAntwoord", i) << knop << QStringLiteral("plaatje %1").arg(i + 1) << true;
        }

        const QString info = QStringLiteral("info");
        QTest::newRow("info") << info << QString() << int(QAccessible::Window)
                              << "VELORIX - Uw partner in educatieve software" << false;
        // These two names come from the configuration macros, so another address there needs no
        // change here.
        QTest::newRow("info mail") << info << "lblMail" << knop << QString::fromUtf8(KWEKELO_MAIL) << true;
        QTest::newRow("info website") << info << "lblURL" << knop << QString::fromUtf8(KWEKELO_WEBSITE) << true;
        QTest::newRow("info akkoord") << info << "cmdSluit" << knop << "Ik heb de overeenkomst gelezen en ga akkoord"
                                      << true;
        QTest::newRow("info kop") << info << "lblGebruik" << tekst << "GEBRUIKSOVEREENKOMST" << false;
    }
    void tabel()
    {
        QFETCH(QString, scherm);
        QFETCH(QString, control);
        QFETCH(int, rol);
        QFETCH(QString, naam);
        QFETCH(bool, drukbaar);

        Screen* s = openScherm(scherm);
        // The question's controls are read during a question.
        static const QRegularExpression vraag(QStringLiteral("Antwoord|Vraag|Afbeelding|lbl1|Volgende"));
        // The pattern may match anywhere in the name, so "imgAntwoord(2)" and "cmdVolgende" both
        // start a question, while "cmdStarten" is read on the start screen. The menu's lblVraag2
        // matches as well, but the cast gives null there and nothing is started.
        if (auto* oef = qobject_cast<frmOefening*>(s); oef && vraag.match(control).hasMatch())
            oef->cmdStarten_Click();
        QWidget* w = control.isEmpty() ? s : s->findChild<QWidget*>(control);
        QVERIFY2(w, qPrintable(control));
        QAccessibleInterface* i = iface(w);
        QVERIFY(i);
        QCOMPARE(int(i->role()), rol);
        QCOMPARE(i->text(QAccessible::Name), naam);
        // A control without actions may have no action interface at all; it then counts as one
        // with an empty list.
        const QStringList acties = i->actionInterface() ? i->actionInterface()->actionNames() : QStringList();
        const bool kanDrukken = acties.contains(QAccessibleActionInterface::pressAction()) ||
                                acties.contains(QAccessibleActionInterface::toggleAction());
        QCOMPARE(kanDrukken, drukbaar);
        // The tree reaches every control from its screen.
        QAccessibleInterface* ouder = i->parent();
        // Climbs until it meets the screen or runs out of parents. For the row of the screen
        // itself the climb starts above it and ends at null, which is why the check below lets an
        // empty control name pass.
        while (ouder && ouder->object() != s)
            ouder = ouder->parent();
        QVERIFY(control.isEmpty() || ouder);
    }

    void schermLeestInLeesvolgorde()
    {
        // A screen reader meets the menu's words, then its buttons, then
        // the icons from left to right, whatever their stacking.
        auto* s = open<frmMenu>();
        QAccessibleInterface* scherm = iface(s);
        // The place of each control among the screen's children, in the order in which they should
        // be read.
        QList<int> plekken;
        for (QWidget* w :
             {static_cast<QWidget*>(s->lblVraag2), static_cast<QWidget*>(s->Label11),
              static_cast<QWidget*>(s->cmdOefening(1)), static_cast<QWidget*>(s->cmdOefening(2)),
              static_cast<QWidget*>(s->imgInfo), static_cast<QWidget*>(s->muziekBediening()->imgMuziek),
              static_cast<QWidget*>(s->muziekBediening()->imgMuziek2), static_cast<QWidget*>(s->imgSluiten)}) {
            // indexOfChild() gives -1 for a control that is not a direct child. The two
            // comparisons after it check that child() and parent() agree with the index, since a
            // screen reader may walk the tree either way.
            const int plek = scherm->indexOfChild(iface(w));
            QVERIFY2(plek >= 0, qPrintable(w->objectName()));
            QCOMPARE(scherm->child(plek)->object(), w);
            QCOMPARE(iface(w)->parent()->object(), s);
            plekken << plek;
        }
        // Only the order counts, not the exact places: other children may stand in between. 0, 2,
        // 5 passes and 0, 5, 2 fails.
        QVERIFY2(std::is_sorted(plekken.begin(), plekken.end()), qPrintable(QDebug::toString(plekken)));
    }

    // `verwacht` is the first word the navigator should log for the transition, such as
    // "oefening1" after cmdOefening1.
    void drukActie_data()
    {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("verwacht");
        for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
            QTest::addRow("oefening %d", rij.nummer) << "menu" << QStringLiteral("cmdOefening%1").arg(rij.nummer)
                                                     << QStringLiteral("oefening%1").arg(rij.nummer);
        }
        QTest::newRow("info") << "menu"
                              << "imgInfo"
                              << "info";
        QTest::newRow("afsluiten") << "menu"
                                   << "imgSluiten"
                                   << "afsluiten";
        QTest::newRow("help") << "oefening1"
                              << "imgHelp"
                              << "help";
        QTest::newRow("oefening verlaten") << "oefening2"
                                           << "imgSluiten"
                                           << "verlaat";
    }
    void drukActie()
    {
        // The press action does what the click does: the same transition.
        QFETCH(QString, scherm);
        QFETCH(QString, control);
        QFETCH(QString, verwacht);
        Screen* s = openScherm(scherm);
        // The press may take effect a little later. log.value(0) gives an empty string as long as
        // the log is empty, so the comparison can be retried without reading past its end.
        drukAT(s->findChild<QWidget*>(control));
        // Qt's own buttons press with a short animation.
        QTRY_COMPARE(env->navigator.log.value(0), verwacht);
    }

    // The notes icon opens the panel and must be disabled as long as the panel is open, then
    // enabled again after O.K.
    void muziekIcoonUitTerwijlPaneelOpen()
    {
        auto* s = open<frmMenu>();
        ImageControl* noten = s->muziekBediening()->imgMuziek2;
        QVERIFY(!uit(noten));
        drukAT(noten);
        QVERIFY(s->muziekBediening()->fraMuziek->isVisible());
        QVERIFY(uit(noten));
        drukAT(s->muziekBediening()->cmdMuziekKeuze);
        // Waits, because the accessible press of a Qt button runs its animation before the click.
        QTRY_VERIFY(!s->muziekBediening()->fraMuziek->isVisible());
        QVERIFY(!uit(noten));
        // The loudspeaker switches the music, as its click does.
        const int voor = speler.toestand;
        drukAT(s->muziekBediening()->imgMuziek);
        // Tests that the state changed, not which one it became, so the test does not depend on
        // whether the music was on at first.
        QVERIFY(speler.toestand != voor);
    }

    void antwoordenAlleenBijOpenHek_data() { elkeOefening(); }
    // Takes the gate through its states: closed on the start screen, open during a question,
    // closed after the answer, open again with the next question and closed by the settings panel.
    void antwoordenAlleenBijOpenHek()
    {
        // Answers report themselves disabled whenever the gate is closed, and
        // their press action then does nothing, like their click.
        QFETCH(int, oefening);
        frmOefening* s = openOefening(oefening, Opening::Actief);
        // Exercise 1 has a word beside each picture button, and both answer: eight controls there,
        // four on exercise 2. With the words added at the end, last() is a word on exercise 1 and
        // a picture on exercise 2.
        QList<QWidget*> antwoorden(s->imgAntwoord.begin(), s->imgAntwoord.end());
        if (auto* s1 = qobject_cast<frmKwekelo1*>(s))
            antwoorden << QList<QWidget*>(s1->lblAntwoord.begin(), s1->lblAntwoord.end());

        for (QWidget* a : antwoorden)
            QVERIFY(uit(a));
        s->cmdStarten_Click();
        for (QWidget* a : antwoorden)
            QVERIFY2(!uit(a), qPrintable(a->objectName()));
        // One accepted answer brings the count to 1. It must still be 1 after the presses that
        // follow, also after those with the settings open.
        drukAT(antwoorden.at(1));
        QCOMPARE(s->reeks().Aantal(), 1);
        for (QWidget* a : antwoorden)
            QVERIFY2(uit(a), qPrintable(a->objectName()));
        // probeerDruk and not drukAT, since a disabled control need not offer the press action.
        probeerDruk(antwoorden.at(2));
        probeerDruk(antwoorden.last());
        QCOMPARE(s->reeks().Aantal(), 1);

        // The settings panel closes the gate and leaves the pictures enabled.
        s->cmdVolgende_Click();
        s->imgInstellen_Click();
        for (QWidget* a : antwoorden)
            QVERIFY2(uit(a), qPrintable(a->objectName()));
        probeerDruk(antwoorden.first());
        probeerDruk(antwoorden.last());
        QCOMPARE(s->reeks().Aantal(), 1);
    }

    void gezicht()
    {
        // The face of the judgment says what it shows.
        auto* s = open<frmKwekelo2>();
        s->cmdStarten_Click();
        s->imgAntwoord_Click(0); // line 1: picture 1 is right
        QCOMPARE(naam(s->imgControle), QStringLiteral("goed"));
        s->cmdVolgende_Click();
        // txtAntwoord holds the number of the right picture, counted from 1, while the click takes
        // an index from 0. If picture 1 is right, index 1 (picture 2) is wrong; for any other
        // number index 0 (picture 1) is.
        const int fout = s->txtAntwoord == QLatin1String("1") ? 1 : 0;
        s->imgAntwoord_Click(fout);
        QCOMPARE(naam(s->imgControle), QStringLiteral("fout"));
    }

    void cijfers_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("index");
        // On both screens the answers stand top left, top right, bottom
        // left, bottom right as index 0 to 3.
        for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
            // The digit keys of Qt are numbered in sequence, so Qt::Key_0 + 3 is Qt::Key_3, which
            // belongs to index 2.
            for (int n = 1; n <= 4; ++n)
                QTest::addRow("oefening %d toets %d", rij.nummer, n) << rij.nummer << int(Qt::Key_0 + n) << n - 1;
        }
    }
    void cijfers()
    {
        QFETCH(int, oefening);
        // This variable hides the helper function of the same name, which is therefore called as
        // ::toets here and in the other tests that fetch a key.
        QFETCH(int, toets);
        QFETCH(int, index);
        frmOefening* s = openOefening(oefening, Opening::Actief);
        ::toets(s, Qt::Key_Return);
        // Return has pressed "Starten", so a question is waiting for an answer.
        QVERIFY(s->reeks().MagAntwoorden());
        ::toets(s, toets);
        QCOMPARE(s->reeks().Aantal(), 1);
        if (auto* s1 = qobject_cast<frmKwekelo1*>(s)) {
            // Exercise 1 keeps the index of the button and the word on it; exercise 2 keeps the
            // tag of the picture.
            QCOMPARE(s1->txtKnop, QString::number(index));
            QCOMPARE(s1->txtOplossing, s1->lblAntwoord[index]->caption());
        } else {
            QCOMPARE(s->txtOplossing, s->imgAntwoord[index]->tag());
        }
        // A second key finds the gate closed.
        ::toets(s, Qt::Key_1 + (index + 1) % 4);
        // The second key is another answer than the first: index 0 (key 1) is followed by key 2,
        // and index 3 by key 1, because of the remainder. Neither the count nor the number of
        // sounds may go up.
        QCOMPARE(s->reeks().Aantal(), 1);
        QCOMPARE(geluid.gespeeld.size(), 1);
    }

    void toetsenBijGeslotenHek()
    {
        auto* s = open<frmKwekelo1>();
        // Start screen: no answer.
        ::toets(s, Qt::Key_2);
        QCOMPARE(s->reeks().Aantal(), 0);
        // Still the start screen: the digit has not begun a question either.
        QVERIFY(s->cmdStarten->isVisible());
        // Settings open: the answers still stand, the keys do nothing, and
        // Enter has no button to press.
        ::toets(s, Qt::Key_Enter);
        s->imgInstellen_Click();
        ::toets(s, Qt::Key_3);
        ::toets(s, Qt::Key_Return);
        ::toets(s, Qt::Key_Space);
        QCOMPARE(s->reeks().Aantal(), 0);
        // With both buttons hidden, Return and Space have nothing to press. This is what makes the
        // unchanged count above meaningful.
        QVERIFY(!s->cmdStarten->isVisible() && !s->cmdVolgende->isVisible());
        QVERIFY(geluid.gespeeld.isEmpty());
        // A digit with no answer behind it.
        s->cmdInstellen_Click();
        ::toets(s, Qt::Key_Space);
        ::toets(s, Qt::Key_5);
        // There are four answers, so 5 stands for none of them and the count stays at 0.
        QCOMPARE(s->reeks().Aantal(), 0);
    }

    // Qt gives the Enter key of the number pad a code of its own, Key_Enter beside Key_Return, so
    // it needs its own row.
    void eenReeksMetToetsen_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<int>("verder");
        for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
            QTest::addRow("oefening %d, Enter", rij.nummer) << rij.nummer << int(Qt::Key_Return);
            QTest::addRow("oefening %d, spatie", rij.nummer) << rij.nummer << int(Qt::Key_Space);
            QTest::addRow("oefening %d, Enter op het cijferblok", rij.nummer) << rij.nummer << int(Qt::Key_Enter);
        }
    }
    void eenReeksMetToetsen()
    {
        // Enter (or Space), then a digit and Enter, ten times: the end message.
        QFETCH(int, oefening);
        QFETCH(int, verder);
        frmOefening* s = openOefening(oefening, Opening::Actief);
        // The answer the test's dialogs give to the question at the end: no. That is what makes
        // the exercise be left.
        env->dialogs.janee = {false};
        ::toets(s, verder);
        // Whether answer 4 is right does not matter: any answer raises the count by one. After
        // answers 1 to 9 "Volgende" appears and `verder` presses it; the tenth brings the closing
        // question instead, so the loop presses nothing more.
        for (int vraag = 1; vraag <= 10; ++vraag) {
            QVERIFY2(s->reeks().MagAntwoorden(), qPrintable(QString::number(vraag)));
            ::toets(s, Qt::Key_4);
            QCOMPARE(s->reeks().Aantal(), vraag);
            if (vraag < 10) {
                QVERIFY(s->cmdVolgende->isVisible());
                ::toets(s, verder);
            }
        }
        // Asked exactly once, and the "no" has led to a single transition, out of the exercise.
        QCOMPARE(env->dialogs.gevraagd.size(), 1);
        QCOMPARE(env->navigator.log, QStringList{QStringLiteral("verlaat")});
    }

    void menuToetsen_data()
    {
        QTest::addColumn<int>("toets");
        QTest::addColumn<QStringList>("verwacht");
        const int oefeningen = int(Oefeningen::alle().size());
        // With two exercises, keys 1 and 2 expect "oefening1" and "oefening2", and the row after
        // the loop presses Qt::Key_1 + 2, which is key 3. The rows follow the list of exercises
        // when it grows.
        for (int n = 1; n <= oefeningen; ++n)
            QTest::addRow("%d", n) << int(Qt::Key_0 + n) << QStringList{QStringLiteral("oefening%1").arg(n)};
        // The first digit past the last exercise opens nothing.
        QTest::addRow("%d", oefeningen + 1) << int(Qt::Key_1 + oefeningen) << QStringList();
        // Without the focus mark nothing is pressed unseen.
        QTest::newRow("Enter zonder focus") << int(Qt::Key_Return) << QStringList();
        QTest::newRow("spatie zonder focus") << int(Qt::Key_Space) << QStringList();
    }
    void menuToetsen()
    {
        QFETCH(int, toets);
        QFETCH(QStringList, verwacht);
        auto* s = open<frmMenu>();
        ::toets(s, toets);
        // Compared at once, without waiting: the key is handled before ::toets returns.
        QCOMPARE(env->navigator.log, verwacht);
    }

    // `stops` lists the object names that successive Tabs should reach, and `toestand` what is
    // opened first: nothing, the tune panel, a question, or a question with the settings panel.
    void tabVolgorde_data()
    {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QString>("toestand");
        QTest::addColumn<QStringList>("stops");
        const QStringList iconen = {"imgMuziek", "imgMuziek2", "imgHelp", "imgInstellen", "imgSluiten"};
        const QStringList antwoorden = {"imgAntwoord(0)", "imgAntwoord(1)", "imgAntwoord(2)", "imgAntwoord(3)"};
        // The first stop is listed again at the end to show that Tab goes round.
        QTest::newRow("menu") << "menu"
                              << "" << QStringList{"cmdOefening1", "cmdOefening2", "imgInfo",     "imgMuziek",
                                                   "imgMuziek2",   "imgSluiten",   "cmdOefening1"};
        // The tune panel sits between the buttons and the icons; the notes
        // icon is disabled while it is open.
        QTest::newRow("menu met muziekpaneel")
            << "menu"
            << "muziek" << QStringList{"cmdOefening1", "cmdOefening2", "optMuziek(0)", "optMuziek(1)", "optMuziek(2)",
                                       "optMuziek(3)", "optMuziek(4)", "optMuziek(5)", "optMuziek(6)", "cmdMuziekKeuze",
                                       "imgInfo",      "imgMuziek",    "imgSluiten"};
        QTest::newRow("oefening 1 start") << "oefening1"
                                          << "" << (QStringList{"cmdStarten"} + iconen);
        QTest::newRow("oefening 1 vraag") << "oefening1"
                                          << "vraag" << (antwoorden + iconen);
        // On the exercises the last two tunes stand the other way round.
        QTest::newRow("oefening 1 muziekpaneel")
            << "oefening1"
            << "muziek" << QStringList{"cmdStarten",   "optMuziek(0)", "optMuziek(1)", "optMuziek(2)",   "optMuziek(3)",
                                       "optMuziek(4)", "optMuziek(6)", "optMuziek(5)", "cmdMuziekKeuze", "imgMuziek",
                                       "imgHelp",      "imgInstellen", "imgSluiten"};
        // Has the same order as exercise 1, although the answers here are pictures without words
        // beside them.
        QTest::newRow("oefening 2 vraag") << "oefening2"
                                          << "vraag" << (antwoorden + iconen);
        // "Volgende" of exercise 2 stands between the two rows of pictures.
        QTest::newRow("oefening 2 instellingen")
            << "oefening2"
            << "instellingen"
            << (QStringList{"imgAntwoord(0)", "imgAntwoord(1)", "imgAntwoord(2)", "imgAntwoord(3)", "chkGeluid",
                            "chkTijd", "cmdInstellen"} +
                iconen);
        // Text2 is in the list because Tab must leave it again and not stay in the text.
        QTest::newRow("info") << "info"
                              << "" << QStringList{"lblMail", "lblURL", "Text2", "cmdSluit", "lblMail"};
    }
    void tabVolgorde()
    {
        QFETCH(QString, scherm);
        QFETCH(QString, toestand);
        QFETCH(QStringList, stops);
        Screen* s = openScherm(scherm);
        if (toestand == QLatin1String("muziek"))
            s->findChild<MuziekBediening*>()->imgMuziek2_Click();
        auto* oef = qobject_cast<frmOefening*>(s);
        // The settings are opened on top of a running question, so both states need "Starten"
        // first.
        if (oef && (toestand == QLatin1String("vraag") || toestand == QLatin1String("instellingen")))
            oef->cmdStarten_Click();
        if (oef && toestand == QLatin1String("instellingen"))
            oef->imgInstellen_Click();
        // The walk starts from whatever holds the focus after opening.
        if (QWidget* f = QApplication::focusWidget())
            f->clearFocus();
        // As many Tabs as there are stops, so the focus now stands on the last one.
        QCOMPARE(tabRondje(s, int(stops.size())), stops);
        // One step back from the last stop has to give the one before it. For the info screen the
        // last of five is lblMail, and Backtab returns to index 3, cmdSluit.
        toets(s, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), stops.at(stops.size() - 2));
    }

    void spatieEnEnterDrukkenDeFocus_data()
    {
        QTest::addColumn<int>("toets");
        QTest::newRow("spatie") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void spatieEnEnterDrukkenDeFocus()
    {
        QFETCH(int, toets);
        auto* menu = open<frmMenu>();
        // An icon must have the focus first; menuToetsen shows that the same keys do nothing
        // without it.
        QVERIFY(tabNaar(menu, menu->imgInfo));
        ::toets(menu, toets);
        QCOMPARE(env->navigator.log, QStringList{QStringLiteral("info")});
        menu->closeScreen();

        // On an exercise the marked control goes before "Starten".
        auto* s = open<frmKwekelo1>();
        QVERIFY(tabNaar(s, s->muziekBediening()->imgMuziek2));
        ::toets(s, toets);
        QVERIFY(s->muziekBediening()->fraMuziek->isVisible());
        // The key went to the marked icon alone: "Starten" is still there, so no question was
        // begun.
        QVERIFY(s->cmdStarten->isVisible());
        // A tune button and O.K. by the keyboard.
        QVERIFY(tabNaar(s, s->muziekBediening()->optMuziek[2]));
        ::toets(s, toets);
        // The choice is stored as the tag of the button, not as its index.
        QCOMPARE(muziek->txtMuziek, MuziekBediening::Tag(2));
        QVERIFY(s->muziekBediening()->optMuziek[2]->isChecked());
        QVERIFY(tabNaar(s, s->muziekBediening()->cmdMuziekKeuze));
        ::toets(s, toets);
        QVERIFY(!s->muziekBediening()->fraMuziek->isVisible());
        // The last part of the path is enough, so it does not matter in which folder the tunes
        // are.
        QCOMPARE(speler.bestand.section(QLatin1Char('/'), -1), QStringLiteral("ballet.mid"));
    }

    void focusVolgtDeVraag()
    {
        // With the focus mark on, the focus goes to "Volgende" after an
        // answer and to the first answer with the next question.
        auto* s = open<frmKwekelo2>();
        QVERIFY(tabNaar(s, s->cmdStarten));
        ::toets(s, Qt::Key_Space);
        // Space started the question and hid "Starten", which had the focus; the first answer
        // takes it over.
        QCOMPARE(QApplication::focusWidget(), s->imgAntwoord[0]);
        // One Tab moves from index 0 to index 1, so the Space after it chooses picture 2.
        tabRondje(s, 1);
        ::toets(s, Qt::Key_Space); // picture 2
        QCOMPARE(s->txtOplossing, QStringLiteral("2"));
        QCOMPARE(QApplication::focusWidget(), s->cmdVolgende);
        ::toets(s, Qt::Key_Return);
        // Return pressed "Volgende" and did not answer as well: the count is still 1, the gate is
        // open and the focus is back on the first answer.
        QCOMPARE(s->reeks().Aantal(), 1);
        QVERIFY(s->reeks().MagAntwoorden());
        QCOMPARE(QApplication::focusWidget(), s->imgAntwoord[0]);
    }

    void focusMerk()
    {
        // The mark shows on an icon reached with Tab, and never for a
        // player who uses the mouse.
        auto* s = open<frmKwekelo1>();
        ImageControl* help = s->imgHelp;
        // The icon drawn without the mark; the later pictures are compared with this one pixel by
        // pixel.
        const QImage zonder = help->grab().toImage();
        klik(s->cmdStarten);
        klik(s->imgAntwoord[1]);
        klik(s->cmdVolgende);
        QCOMPARE(help->grab().toImage(), zonder);
        // Qt sets this attribute on a window once the focus is moved with the keyboard; after
        // mouse clicks alone it must still be off.
        QVERIFY(!s->testAttribute(Qt::WA_KeyboardFocusChange));

        QVERIFY(tabNaar(s, help));
        const QImage met = help->grab().toImage();
        QVERIFY(met != zonder);
        // Black at the edge, on the tile's grey.
        const QColor rand = met.pixelColor(met.width() / 2, 1);
        QVERIFY2(rand.lightness() < 40, qPrintable(rand.name()));
        // One Tab further the mark has to be gone, leaving no trace on the icon.
        toets(s, Qt::Key_Tab);
        QCOMPARE(help->grab().toImage(), zonder);
    }

    void focusMerkLaatDeStandZien_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::newRow("geluiden") << "chkGeluid";
        QTest::newRow("tijd") << "chkTijd";
        QTest::newRow("deuntje") << "optMuziek(2)";
    }
    void focusMerkLaatDeStandZien()
    {
        // The mark goes round the caption of a check box or an option
        // button; its tick or circle shows as it is.
        QFETCH(QString, naam);
        auto* s = open<frmKwekelo2>();
        // Both panels are opened, because the rows name controls from the settings as well as from
        // the tunes, and Tab skips a hidden control.
        klik(s->imgInstellen);
        klik(s->muziekBediening()->imgMuziek2);
        auto* knop = s->findChild<QAbstractButton*>(naam);
        QVERIFY(knop && knop->isVisible());
        const QImage zonder = knop->grab().toImage();
        QVERIFY(tabNaar(s, knop));
        const QImage met = knop->grab().toImage();
        QVERIFY(met != zonder);
        QStyleOptionButton optie;
        optie.initFrom(knop);
        const bool vak = qobject_cast<QCheckBox*>(knop);
        // The style tells where it draws the tick or the circle. The rectangle is in widget
        // coordinates and is used below as pixels of the picture, which holds at a device pixel
        // ratio of 1.
        const QRect stand = knop->style()->subElementRect(
            vak ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &optie, knop);
        // An empty rectangle would hold no blue pixel whatever was drawn, and the last check would
        // prove nothing.
        QVERIFY(!stand.isEmpty());
        // The mark's blue band shows on the control, nowhere on its state.
        auto blauw = [](const QImage& beeld, const QRect& waar) {
            // Counts the pixels of exactly this blue. bottom() and right() of a QRect are the last
            // row and column inside it, hence <= in both loops.
            int n = 0;
            for (int y = waar.top(); y <= waar.bottom(); ++y)
                for (int x = waar.left(); x <= waar.right(); ++x)
                    n += beeld.pixelColor(x, y) == QColor(0x10, 0x50, 0xFF);
            return n;
        };
        // The colour must be found somewhere first; if the mark got another colour, the zero below
        // would pass without meaning anything.
        QVERIFY(blauw(met, met.rect()) > 0);
        QCOMPARE(blauw(met, stand), 0);
    }

    void isFullScreen()
    {
        auto* menu = open<frmMenu>();
        QVERIFY(!(menu->windowState() & Qt::WindowFullScreen));
        ::toets(menu, Qt::Key_F11);
        QVERIFY(menu->windowState() & Qt::WindowFullScreen);
        // The window state changes at once, but the size may arrive later, so this check waits.
        QTRY_COMPARE(menu->geometry(), menu->screen()->geometry());
        // The design field is 12000 by 8400 twips at 15 twips a pixel, and the tighter direction
        // decides. At 1920 x 1080 the width gives 2.4 and the height about 1.93, so the scale is
        // 1.93.
        const double schaal = std::min(menu->width() * 15.0 / 12000, menu->height() * 15.0 / 8400);
        QCOMPARE(menu->scale(), schaal);
        // An exercise opened now opens full screen as well, and F11 there
        // brings both back to maximised.
        auto* s = open<frmKwekelo1>();
        // The choice belongs to all screens together, so a screen opened later follows it without
        // a key of its own.
        QVERIFY(s->windowState() & Qt::WindowFullScreen);
        ::toets(s, Qt::Key_F11);
        // Leaving full screen has to end in maximised, not in a normal smaller window.
        QVERIFY(!(s->windowState() & Qt::WindowFullScreen));
        QVERIFY(s->windowState() & Qt::WindowMaximized);
        QVERIFY(!Screen::isFullScreen());
    }

    // F11 and the digits on every kind of screen. F11 switches a maximised
    // screen to full screen and back, and leaves the splash and the help
    // window as they are. Digits act only where they press a choice: the
    // rest do nothing at all.
    void toetsenOpElkSchermsoort_data()
    {
        QTest::addColumn<QString>("scherm");
        // True for a screen that fills its monitor, which F11 therefore switches; false for the
        // splash and the help window.
        QTest::addColumn<bool>("maximaal");
        QTest::addColumn<QList<int>>("stil"); // digits that must do nothing here
        const QList<int> alle = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("opstartscherm") << "intro" << false << alle;
        QList<int> naDeOefeningen; // the menu's digits past the last exercise
        // With two exercises these are 3 to 9; digits 1 and 2 do open something and are left to
        // menuToetsen.
        for (int n = int(Oefeningen::alle().size()) + 1; n <= 9; ++n)
            naDeOefeningen << n;
        QTest::newRow("menu") << "menu" << true << naDeOefeningen;
        QTest::newRow("info") << "info" << true << alle;
        QTest::newRow("afscheid") << "einde" << true << alle;
        QTest::newRow("uitleg") << "help" << false << alle;
        for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
            const QString oefening = QStringLiteral("oefening%1").arg(rij.nummer);
            QTest::addRow("oefening %d, startscherm", rij.nummer) << oefening << true << alle;
            // The word after the space asks for a running question, where 1 to 4 are answers and
            // only the other digits have to be quiet.
            QTest::addRow("oefening %d, vraag", rij.nummer)
                << oefening + QStringLiteral(" vraag") << true << QList<int>{5, 6, 7, 8, 9};
        }
    }
    void toetsenOpElkSchermsoort()
    {
        QFETCH(QString, scherm);
        QFETCH(bool, maximaal);
        QFETCH(QList<int>, stil);
        // The splash, the farewell and the help window are made here because openScherm does not
        // know them; the others go through it.
        Screen* s = nullptr;
        if (scherm == QLatin1String("intro"))
            s = new frmIntro(env->environment);
        else if (scherm == QLatin1String("einde"))
            s = new frmEinde(env->environment);
        else if (scherm == QLatin1String("help"))
            s = new frmHelp(env->environment);
        if (s) {
            QVERIFY(s->showScreen());
            s->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s));
        } else {
            // Passes on the part before the space: "oefening1 vraag" becomes "oefening1", since
            // openScherm reads all that follows "oefening" as the number.
            s = openScherm(scherm.section(QLatin1Char(' '), 0, 0));
        }
        auto* oef = qobject_cast<frmOefening*>(s);
        if (oef && scherm.endsWith(QLatin1String("vraag")))
            oef->cmdStarten_Click();
        // Remembered so that the digits can be shown to leave the gate as it was, open or closed.
        const bool hek = oef && oef->reeks().MagAntwoorden();
        // Anything logged while the screen was opened must not be taken for the effect of a digit.
        env->navigator.log.clear();

        for (int cijfer : stil)
            toets(s, Qt::Key_0 + cijfer);
        QCOMPARE(env->navigator.log, QStringList());
        QVERIFY(env->dialogs.gevraagd.isEmpty());
        QVERIFY(geluid.gespeeld.isEmpty());
        // A digit must not close or hide the screen either, which the logs alone would not show.
        QVERIFY(!s->isClosed() && s->isVisible());
        QCOMPARE(oef && oef->reeks().MagAntwoorden(), hek);
        if (oef)
            QCOMPARE(oef->reeks().Aantal(), 0);

        // Two presses of F11 must bring back exactly this state, also on the screens that ignore
        // the key.
        const Qt::WindowStates voor = s->windowState();
        QVERIFY(!(voor & Qt::WindowFullScreen));
        toets(s, Qt::Key_F11);
        // Checks the shared choice and the window's own state: on the splash and in the help
        // window F11 may change neither.
        QCOMPARE(Screen::isFullScreen(), maximaal);
        QCOMPARE(bool(s->windowState() & Qt::WindowFullScreen), maximaal);
        toets(s, Qt::Key_F11);
        QVERIFY(!Screen::isFullScreen());
        QCOMPARE(s->windowState(), voor);
        QCOMPARE(bool(s->windowState() & Qt::WindowMaximized), maximaal);
    }

    // Enter accepts and Escape refuses: the name dialog returns the typed text or an empty string,
    // the closing question yes or no.
    void dialogen_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<int>("toets");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("naam, Enter") << "naam" << int(Qt::Key_Return) << "Pim";
        QTest::newRow("naam, Escape") << "naam" << int(Qt::Key_Escape) << "";
        QTest::newRow("einde, Enter") << "einde" << int(Qt::Key_Return) << "ja";
        QTest::newRow("einde, Escape") << "einde" << int(Qt::Key_Escape) << "nee";
    }
    void dialogen()
    {
        // The real dialogs answered from the keyboard.
        QFETCH(QString, soort);
        QFETCH(int, toets);
        QFETCH(QString, verwacht);
        auto* menu = open<frmMenu>();
        // inputBox() and askYesNo() do not return until they are answered. The timer fires within
        // the dialog's own event loop and gives the answer from there, so it has to be started
        // before the call.
        QTimer poller;
        poller.setInterval(20);
        connect(&poller, &QTimer::timeout, [&] {
            QWidget* dialoog = QApplication::activeModalWidget();
            // The dialog is not open yet; the next tick looks again.
            if (!dialoog)
                return;
            // Stopped before the keys are sent, so that a later tick cannot type or answer a
            // second time.
            poller.stop();
            if (auto* regel = dialoog->findChild<QLineEdit*>())
                QTest::keyClicks(regel, QStringLiteral("Pim"));
            ::toets(dialoog, toets);
        });
        poller.start();
        QString antwoord;
        // The answer to the question is turned into "ja" or "nee", so that one text column can
        // hold the expectation for both dialogs.
        if (soort == QLatin1String("naam"))
            antwoord = defaultDialogs().inputBox(menu, QStringLiteral("Naam ?"), QStringLiteral("JE NAAM IS ..."));
        else
            antwoord = defaultDialogs().askYesNo(menu, QStringLiteral("Nog eens ?"), QStringLiteral("EINDE !"))
                           ? QStringLiteral("ja")
                           : QStringLiteral("nee");
        QCOMPARE(antwoord, verwacht);
    }
};

// Makes the QApplication and runs the test slots. The moc file is included after it because the
// class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestToegankelijk)
#include "tst_toegankelijk.moc"
