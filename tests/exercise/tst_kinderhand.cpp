// Both exercise screens played as a hurried child plays: a key answer
// followed at once by Enter, double clicks on answers and on "Volgende", a
// digit held down, Enter held on the end message. The presses are queued on
// the window as the window system queues them and are routed to whatever is
// under the pointer (or has the focus) when they come out of the queue; those
// made "while the sound plays" are queued from inside the sound.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include "exercise/frmOefening.h"
#include "media/frmMuziek.h"
#include "support/SchermOpzet.h"

namespace {

// The window system's side: every event is stamped by one clock and posted
// to the window, never sent to a control.
class Hand {
public:
    void tijd(int ms) { klok_ += static_cast<quint64>(ms); }

    void druk(QWidget* scherm, QPoint plek) { muis(scherm, QEvent::MouseButtonPress, plek, Qt::LeftButton); }
    void los(QWidget* scherm, QPoint plek) { muis(scherm, QEvent::MouseButtonRelease, plek, Qt::NoButton); }
    void klik(QWidget* scherm, QPoint plek)
    {
        druk(scherm, plek);
        tijd(60);
        los(scherm, plek);
        tijd(60);
    }
    // The second half of a double click: the press, the double click the
    // window system makes of it, the release.
    void tweedeHelft(QWidget* scherm, QPoint plek)
    {
        druk(scherm, plek);
        muis(scherm, QEvent::MouseButtonDblClick, plek, Qt::LeftButton);
        tijd(60);
        los(scherm, plek);
        tijd(60);
    }
    void toets(QWidget* venster, int key, bool herhaling = false)
    {
        stuur(venster, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, tekst(key), herhaling));
        if (!herhaling) {
            tijd(50);
            stuur(venster, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, tekst(key), false));
        }
        tijd(40);
    }
    void toetsOmlaag(QWidget* venster, int key, bool herhaling = false)
    {
        stuur(venster, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, tekst(key), herhaling));
        tijd(40);
    }

private:
    static QString tekst(int key)
    {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return QString(QChar(key));
        if (key == Qt::Key_Return)
            return QStringLiteral("\r");
        return key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    }
    void muis(QWidget* scherm, QEvent::Type type, QPoint plek, Qt::MouseButtons knoppen)
    {
        QWindow* venster = scherm->windowHandle();
        stuur(scherm, new QMouseEvent(type, plek, venster->mapToGlobal(plek), Qt::LeftButton, knoppen, Qt::NoModifier));
    }
    void stuur(QWidget* scherm, QInputEvent* event)
    {
        event->setTimestamp(klok_);
        QCoreApplication::postEvent(scherm->windowHandle(), event);
    }
    // One clock for the whole run, as the window system's: it never goes back.
    static inline quint64 klok_ = 100000;
};

QPoint midden(const QWidget* w)
{
    return w->mapTo(w->window(), w->rect().center());
}

// A point that lies on both controls (siblings), in window coordinates.
QPoint opBeide(const QWidget* boven, const QWidget* onder)
{
    const QRect samen = boven->geometry().intersected(onder->geometry());
    return boven->parentWidget()->mapTo(boven->window(), samen.center());
}

void verwerk()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TestKinderhand : public QObject, protected SchermOpzet {
    Q_OBJECT

    std::unique_ptr<Environment> echteBerichten;
    Hand hand;

    // The exercise's screen with its first question, started by the hand.
    frmOefening* openEnStart(int oefening, bool echtBericht = false)
    {
        frmOefening* s = openOefening(oefening, Opening::Getoond, echtBericht ? echteBerichten.get() : nullptr);
        hand.klik(s, midden(s->cmdStarten));
        verwerk();
        return s;
    }

    // What the hand does while the answer sound plays.
    void tijdensGeluid(std::function<void()> doe)
    {
        geluid.tijdensSpelen = [this, doe] {
            const std::function<void()> eenmaal = doe; // outlives the reset below
            geluid.tijdensSpelen = nullptr;
            eenmaal();
        };
    }

    static void verwachtOordeel(const frmOefening& s)
    {
        QCOMPARE(s.reeks().Aantal(), 1);
        QVERIFY(!s.reeks().MagAntwoorden());
        QVERIFY(s.imgControle->isVisible());
        QVERIFY(s.lblOplossing2->isVisible());
        QVERIFY(s.cmdVolgende->isVisible() && s.cmdVolgende->isEnabled());
    }

private Q_SLOTS:
    void initTestCase() { initTestApplication(); }

    void init()
    {
        zetOp();
        echteBerichten =
            std::make_unique<Environment>(Environment{env->navigator, defaultDialogs(), env->platform, env->random});
        hand.tijd(1000); // a child that takes its time between two games
    }

    void cleanup() { closeAllScreens(); }

    void toetsDanToetsTijdensHetGeluid_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<int>("tweede");
        // Another answer key for each exercise: 1 and 4, 2 and 3, ...
        for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
            const int eerste = 1 + (rij.nummer - 1) % 4;
            QTest::addRow("oefening %d, %d dan Enter", rij.nummer, eerste)
                << rij.nummer << int(Qt::Key_0 + eerste) << int(Qt::Key_Return);
            QTest::addRow("oefening %d, %d dan spatie", rij.nummer, 5 - eerste)
                << rij.nummer << int(Qt::Key_0 + 5 - eerste) << int(Qt::Key_Space);
        }
    }
    void toetsDanToetsTijdensHetGeluid()
    {
        // The second key comes while the answer sound plays, before
        // "Volgende" is there: it is dropped, not kept for "Volgende".
        QFETCH(int, oefening);
        QFETCH(int, antwoord);
        QFETCH(int, tweede);
        frmOefening* s = openEnStart(oefening);
        QVERIFY(s->reeks().MagAntwoorden());
        tijdensGeluid([&] { hand.toets(s, tweede); });
        hand.toets(s, antwoord);
        verwerk();
        QCOMPARE(geluid.gespeeld.size(), 1);
        verwachtOordeel(*s);
        // A key pressed after the feedback showed does go on.
        hand.toets(s, Qt::Key_Return);
        verwerk();
        QVERIFY(s->reeks().MagAntwoorden());
        QVERIFY(!s->imgControle->isVisible());
    }

    void dubbelklikOpEenAntwoord_data()
    {
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<bool>("geluiden");
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("plaatje %d, met geluid", i + 1) << i << true;
            QTest::addRow("plaatje %d, zonder geluid", i + 1) << i << false;
        }
    }
    void dubbelklikOpEenAntwoord()
    {
        // Pictures 1 and 3 of exercise 2 lie under "Volgende": the second
        // half of the double click, during the sound or right after the
        // judging, must not press it.
        QFETCH(int, antwoord);
        QFETCH(bool, geluiden);
        frmOefening* s = openEnStart(2);
        s->chkGeluid->setChecked(geluiden);
        QWidget* knop = s->imgAntwoord[antwoord];
        const QPoint plek =
            knop->geometry().intersects(s->cmdVolgende->geometry()) ? opBeide(s->cmdVolgende, knop) : midden(knop);
        if (geluiden)
            tijdensGeluid([&] { hand.tweedeHelft(s, plek); });
        hand.klik(s, plek);
        verwerk();
        if (!geluiden)
            hand.tweedeHelft(s, plek);
        verwerk();
        QCOMPARE(geluid.gespeeld.size(), geluiden ? 1 : 0);
        verwachtOordeel(*s);
    }

    void dubbelklikOpVolgende_data()
    {
        QTest::addColumn<int>("onder");
        QTest::newRow("plaatje 1 onder Volgende") << 0;
        QTest::newRow("plaatje 3 onder Volgende") << 2;
    }
    void dubbelklikOpVolgende()
    {
        // The first half opens the next question; the second half lands on
        // the picture that "Volgende" covered and answers nothing.
        QFETCH(int, onder);
        frmOefening* s = openEnStart(2);
        s->chkGeluid->setChecked(false);
        QWidget* plaatje = s->imgAntwoord[onder];
        QVERIFY(plaatje->geometry().intersects(s->cmdVolgende->geometry()));
        hand.klik(s, midden(s->imgAntwoord[3]));
        verwerk();
        verwachtOordeel(*s);
        const QPoint plek = opBeide(s->cmdVolgende, plaatje);
        hand.klik(s, plek);
        hand.tweedeHelft(s, plek);
        verwerk();
        QCOMPARE(s->reeks().Aantal(), 1);
        QVERIFY(s->reeks().MagAntwoorden());
        QVERIFY(!s->imgControle->isVisible());
        // A click of its own on the same picture answers.
        hand.tijd(600);
        hand.klik(s, plek);
        verwerk();
        QCOMPARE(s->reeks().Aantal(), 2);
    }

    void toetsVastgehouden_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<int>("toets");
        for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
            for (int k = 0; k < 4; ++k)
                QTest::addRow("oefening %d, toets %d", rij.nummer, k + 1) << rij.nummer << int(Qt::Key_1 + k);
        }
    }
    void toetsVastgehouden()
    {
        // The key repeats during the sound and after it, when "Volgende"
        // and then nothing new is there to take it.
        QFETCH(int, oefening);
        QFETCH(int, toets);
        frmOefening* s = openEnStart(oefening);
        tijdensGeluid([&] {
            for (int i = 0; i < 5; ++i)
                hand.toetsOmlaag(s, toets, true);
        });
        hand.toetsOmlaag(s, toets);
        verwerk();
        for (int i = 0; i < 5; ++i)
            hand.toetsOmlaag(s, toets, true);
        verwerk();
        verwachtOordeel(*s);
    }

    void eindbericht_data()
    {
        QTest::addColumn<bool>("enterVast");
        QTest::newRow("Enter vastgehouden") << true;
        QTest::newRow("dubbelklik op het tiende antwoord, tweede helft op Ja") << false;
    }
    void eindbericht()
    {
        // The tenth answer opens the end message; the press that began before
        // it opened never answers it. A press of its own does.
        QFETCH(bool, enterVast);
        frmOefening* s = openEnStart(2, true);
        for (int vraag = 1; vraag <= 9; ++vraag) {
            s->imgAntwoord_Click(0);
            s->cmdVolgende_Click();
        }
        const QPoint antwoord = midden(s->imgAntwoord[0]);
        bool gezien = false;
        bool openNaHaast = false;
        QPointer<QMessageBox> bericht;
        QTimer wachter;
        wachter.setInterval(10);
        connect(&wachter, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || gezien)
                return;
            gezien = true;
            wachter.stop();
            bericht = box;
            QPushButton* ja = nullptr;
            for (auto* knop : box->findChildren<QPushButton*>()) {
                if (knop->text() == QStringLiteral("Ja"))
                    ja = knop;
            }
            if (enterVast) {
                for (int i = 0; i < 5; ++i)
                    hand.toetsOmlaag(box, Qt::Key_Return, true);
            } else {
                // "Ja" comes to lie where the answer was clicked.
                box->move(box->pos() + s->mapToGlobal(antwoord) - ja->mapToGlobal(ja->rect().center()));
                verwerk();
                hand.tweedeHelft(box, midden(ja));
            }
            verwerk();
            openNaHaast = bericht && bericht->isVisible();
            hand.tijd(600);
            hand.klik(box, midden(ja));
        });
        wachter.start();
        if (enterVast) {
            tijdensGeluid([&] { hand.toetsOmlaag(s, Qt::Key_Return); });
            hand.toets(s, Qt::Key_1);
        } else {
            hand.klik(s, antwoord);
        }
        QTRY_VERIFY(gezien && !bericht);
        QVERIFY(openNaHaast);
        QVERIFY(!s->isClosed());
        QVERIFY(s->cmdStarten->isVisible()); // Ja: a new series
        QCOMPARE(s->reeks().Aantal(), 0);
    }
};

QTEST_MAIN(TestKinderhand)
#include "tst_kinderhand.moc"
