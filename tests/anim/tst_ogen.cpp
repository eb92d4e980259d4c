/*
 * Checks the moving, blinking eyes on two levels. The arithmetic in OogLogica is tested alone
 * against fixed numbers; then an Ogen on a fake screen is driven by hand and compared with that
 * same arithmetic. Tests set the fake pointer, call the timer handlers directly instead of
 * waiting, and read widget places, timer state and blink phase. One test also compares the drawn
 * box pixel by pixel with a picture composed here. Places are mostly in twips and become pixels at
 * 15 to 1.
 */
#include "anim/Ogen.h"
#include "anim/OogLogica.h"
#include "resources/BuiltinPictures.h"
#include "support/TestSupport.h"
#include "toolkit/Screen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {

// A fixed screen at scale 1, so a twip is exactly 1/15 pixel.
struct Fixture {
    // Members are built in this order and destroyed in reverse, so env has to come first: the
    // reference and the screen both hang on it, and the screen must be gone before env is.
    FakeEnvironment env;
    FakePlatform& platform = env.platform;
    Screen scherm{env.environment, Screen::Kind::Fixed};
    Fixture() { scherm.setDesignSize(Screen::kFieldWidth, Screen::kFieldHeight); }
};

// The measures the expected places are based on: a lid at the origin and pupils of 375 twips,
// which is 25 pixels. The screen size comes in as pixels.
OogLogica::Maten zoalsOntworpen(int schermBreedte, int schermHoogte)
{
    OogLogica::Maten m;
    m.lidLeft = 0;
    m.lidTop = 0;
    m.lidWidth = 1455;
    m.pupilWidth0 = 375;
    m.pupilHeight0 = 375;
    m.pupilWidth1 = 375;
    // Screen measures go in as twips like the rest, so 1024 pixels become 15360; zetOp gives them
    // back in pixels, as geometrie checks.
    m.schermBreedteTwips = schermBreedte * 15.0;
    m.schermHoogteTwips = schermHoogte * 15.0;
    return m;
}

// What the eye box should show: back colour, balls, lids, then the pupils at
// their pixel places, cut at the box's edge.
QImage verwacht(QSize doos, int lidFase, QPoint pupil0, QPoint pupil1)
{
    QImage beeld(doos, QImage::Format_RGB32);
    QPainter p(&beeld);
    // A new QImage holds undefined pixels, so the whole area is filled before anything is drawn
    // over it.
    p.fillRect(beeld.rect(), QColor(0xFF, 0x00, 0x00));
    p.drawPixmap(0, 0, BuiltinPictures::eyeballs());
    p.drawPixmap(0, 0, BuiltinPictures::lid(lidFase));
    // The pupils come after the lid and so lie on top of it in each phase, the closed one
    // included. Parts beyond the image fall away, which gives the cut at the edge.
    p.drawPixmap(pupil0, BuiltinPictures::pupil());
    p.drawPixmap(pupil1, BuiltinPictures::pupil());
    return beeld;
}

// The largest difference over the three colour channels, leaving alpha out. For example (255, 0,
// 0) against (253, 1, 0) gives 2.
int verschil(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

// Qt Test runs each slot once per row of the table its _data slot fills. QFETCH finds a column by
// its name, and the type has to be the one given to addColumn.
class tst_Ogen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void geometrie_data();
    void geometrie();
    void pupilPlek_data();
    void pupilPlek();
    void volgtElkeBeweging_data();
    void volgtElkeBeweging();
    void knipperen_data();
    void knipperen();
    void beginToestand();
    void tekentOgen_data();
    void tekentOgen();
    void setUpHoudtLidVast();
    void rustendeWijzer_data();
    void rustendeWijzer();
};

void tst_Ogen::geometrie_data()
{
    QTest::addColumn<double>("lidLeft");
    QTest::addColumn<double>("lidTop");
    QTest::addColumn<float>("x0");
    QTest::addColumn<float>("x1");
    QTest::addColumn<float>("y");

    // The two pupils start 667.5 twips apart. Shifting the lid by 100 and 50 in the next row
    // shifts both x values by 100 and y by 50, and nothing else.
    QTest::newRow("zoals ontworpen") << 0.0 << 0.0 << 92.5f << 760.0f << 62.5f;
    QTest::newRow("lid verschoven") << 100.0 << 50.0 << 192.5f << 860.0f << 112.5f;
}

void tst_Ogen::geometrie()
{
    QFETCH(double, lidLeft);
    QFETCH(double, lidTop);
    QFETCH(float, x0);
    QFETCH(float, x1);
    QFETCH(float, y);

    OogLogica::Maten m = zoalsOntworpen(1024, 768);
    m.lidLeft = lidLeft;
    m.lidTop = lidTop;
    const OogLogica::Geometrie g = OogLogica::zetOp(m);
    QCOMPARE(g.PupilX[0], x0);
    QCOMPARE(g.PupilX[1], x1);
    QCOMPARE(g.PupilY, y);
    // The travel of a pupil is the same in both rows, since it does not depend on where the lid
    // lies.
    QCOMPARE(g.Bereik, 227.5f);
    QCOMPARE(g.SchermBreedte, 1024.0f);
    QCOMPARE(g.SchermHoogte, 768.0f);
}

void tst_Ogen::pupilPlek_data()
{
    QTest::addColumn<QPoint>("wijzer");
    QTest::addColumn<float>("left0");
    QTest::addColumn<float>("left1");
    QTest::addColumn<double>("top");

    QTest::newRow("linksboven") << QPoint(0, 0) << 92.5f << 760.0f << 62.5;
    // The pointer's share of the screen is taken of the 227.5 twips of travel: 92.5 + 512 / 1024 *
    // 227.5 = 206.25 across, and 62.5 + 384 / 768 * 227.5 = 176.25 down. Nothing is clamped, so x
    // = -200 gives 48.07, left of the start.
    QTest::newRow("midden") << QPoint(512, 384) << 206.25f << 873.75f << 176.25;
    QTest::newRow("rechtsonder") << QPoint(1024, 768) << 320.0f << 987.5f << 290.0;
    // A second monitor to the left and below: the pupils leave their range.
    QTest::newRow("buiten het scherm") << QPoint(-200, 900) << 48.06640625f << 715.56640625f << 329.1015625;
    // The top keeps double precision; a float would lose the last digits.
    QTest::newRow("een pixel omlaag") << QPoint(0, 1) << 92.5f << 760.0f << 62.796223958333336;
}

void tst_Ogen::pupilPlek()
{
    QFETCH(QPoint, wijzer);
    QFETCH(float, left0);
    QFETCH(float, left1);
    QFETCH(double, top);

    const OogLogica::Geometrie g = OogLogica::zetOp(zoalsOntworpen(1024, 768));
    const OogLogica::PupilPlek p0 = OogLogica::pupilPlek(g, 0, wijzer);
    const OogLogica::PupilPlek p1 = OogLogica::pupilPlek(g, 1, wijzer);
    QCOMPARE(p0.left, left0);
    QCOMPARE(p1.left, left1);
    QCOMPARE(p0.top, top);
    QCOMPARE(p1.top, top);
}

// The pupils follow the pointer from one place to the next, also when it
// moves along one axis only or by a single pixel.
void tst_Ogen::volgtElkeBeweging_data()
{
    QTest::addColumn<QPoint>("van");
    QTest::addColumn<QPoint>("naar");
    QTest::newRow("schuin") << QPoint(100, 100) << QPoint(700, 500);
    QTest::newRow("alleen naar rechts") << QPoint(100, 300) << QPoint(900, 300);
    QTest::newRow("alleen naar links") << QPoint(900, 300) << QPoint(100, 300);
    QTest::newRow("alleen omlaag") << QPoint(400, 50) << QPoint(400, 700);
    QTest::newRow("alleen omhoog") << QPoint(400, 700) << QPoint(400, 50);
    // One pixel of pointer moves a pupil by 227.5 / 1024, about 0.22 twip. That is far less than a
    // screen pixel, so just the place in twips can show it.
    QTest::newRow("een pixel opzij") << QPoint(512, 384) << QPoint(513, 384);
    QTest::newRow("een pixel omlaag") << QPoint(512, 384) << QPoint(512, 385);
    QTest::newRow("blijft staan") << QPoint(512, 384) << QPoint(512, 384);
}

void tst_Ogen::volgtElkeBeweging()
{
    QFETCH(QPoint, van);
    QFETCH(QPoint, naar);

    Fixture f;
    Ogen ogen(f.scherm, 4200, 3960, 1455, 735);
    ogen.setUp();
    // Worked out apart from ogen for 1024 by 768, so the screen measures ogen gets from the
    // fixture must come to the same size.
    const OogLogica::Geometrie g = OogLogica::zetOp(zoalsOntworpen(1024, 768));
    // The first round puts the pupils at the starting place; the second is the move under test.
    for (const QPoint& wijzer : {van, naar}) {
        f.platform.pointerPos = wijzer;
        ogen.tmrOgen1_Timer();
        for (int i = 0; i < 2; ++i) {
            const OogLogica::PupilPlek p = OogLogica::pupilPlek(g, i, wijzer);
            QCOMPARE(f.scherm.twipsOf(ogen.Pupil[i]).topLeft(), QPointF(p.left, p.top));
        }
    }
}

void tst_Ogen::knipperen_data()
{
    QTest::addColumn<int>("fase");
    QTest::addColumn<int>("richting");
    QTest::addColumn<QList<int>>("fasen");
    QTest::addColumn<QList<int>>("intervallen");

    // Six steps make a cycle: up to 3, back to 0. The wait belongs to the phase just reached, so
    // 3000 stands beside the 0 and 100 beside the others.
    QTest::newRow("een hele cyclus") << 0 << 1 << QList<int>{1, 2, 3, 2, 1, 0, 1, 2}
                                     << QList<int>{100, 100, 100, 100, 100, 3000, 100, 100};
    // The set-up turns the direction to +1 in the middle of opening.
    QTest::newRow("set-up halverwege") << 2 << 1 << QList<int>{3, 2, 1, 0, 1} << QList<int>{100, 100, 100, 3000, 100};
    QTest::newRow("vlak voor het openen") << 1 << -1 << QList<int>{0, 1, 2} << QList<int>{3000, 100, 100};
}

void tst_Ogen::knipperen()
{
    QFETCH(int, fase);
    QFETCH(int, richting);
    QFETCH(QList<int>, fasen);
    QFETCH(QList<int>, intervallen);

    // knipStap changes both variables in place, so they carry the state from one step to the next.
    auto knipFase = qint16(fase);
    auto knipRichting = qint16(richting);
    QList<int> gezien;
    QList<int> wachten;
    for (qsizetype i = 0; i < fasen.size(); ++i) {
        // The step must come before the phase is read, because the lists hold the phase after each
        // step.
        wachten.append(OogLogica::knipStap(knipFase, knipRichting));
        gezien.append(knipFase);
    }
    QCOMPARE(gezien, fasen);
    QCOMPARE(wachten, intervallen);
}

// Looks at what the constructor alone leaves behind: setUp is not called and no timer handler is
// run.
void tst_Ogen::beginToestand()
{
    Fixture f;
    Ogen ogen(f.scherm, 4200, 3960, 1455, 735);

    QVERIFY(ogen.tmrOgen1->isActive());
    QCOMPARE(ogen.tmrOgen1->interval(), 100);
    QVERIFY(ogen.tmrOgen2->isActive());
    QCOMPARE(ogen.tmrOgen2->interval(), 3000);
    QCOMPARE(ogen.KnipFase, qint16(0));
    QCOMPARE(ogen.imgOgen->picture().toImage(), BuiltinPictures::lid(0).toImage());
    // Twips divided by 15: 4200 and 3960 give 280 and 264, 1455 and 735 give 97 and 49.
    QCOMPARE(ogen.fraOgen->geometry(), QRect(280, 264, 97, 49));
    QCOMPARE(ogen.Picture1->geometry(), QRect(0, 0, 97, 49));
    // These are the places before the first pupil tick, which moves the pupils to where the
    // pointer sends them.
    QCOMPARE(ogen.Pupil[0]->geometry(), QRect(8, 16, 25, 25));
    QCOMPARE(ogen.Pupil[1]->geometry(), QRect(56, 16, 25, 25));
    QVERIFY(!ogen.Picture1->isEnabled());
    QCOMPARE(f.scherm.findChild<QWidget*>(QStringLiteral("Pupil(1)")), ogen.Pupil[1]);
}

void tst_Ogen::tekentOgen_data()
{
    QTest::addColumn<QRect>("fraOgen");
    QTest::addColumn<QPoint>("wijzer");
    QTest::addColumn<int>("knipTikken");
    QTest::addColumn<int>("lidFase");

    // Pupils at 206.25 / 873.75, 176.25 twips: pixels 14 / 58, 12.
    QTest::newRow("oefening 1, open") << QRect(4200, 3960, 1455, 735) << QPoint(512, 384) << 0 << 0;
    // Three blink ticks from phase 0 reach 3, the far end of the cycle.
    QTest::newRow("oefening 1, dicht") << QRect(4200, 3960, 1455, 735) << QPoint(512, 384) << 3 << 3;
    // The smaller box cuts the right eye and the right pupil at its far end.
    QTest::newRow("oefening 2, rechtsonder") << QRect(5880, 120, 1212, 612) << QPoint(1024, 768) << 2 << 2;
    // Six ticks run the full cycle, so phase 0 and the long wait must be back.
    QTest::newRow("oefening 2, weer open") << QRect(5880, 120, 1212, 612) << QPoint(0, 0) << 6 << 0;
}

void tst_Ogen::tekentOgen()
{
    QFETCH(QRect, fraOgen);
    QFETCH(QPoint, wijzer);
    QFETCH(int, knipTikken);
    QFETCH(int, lidFase);

    Fixture f;
    Ogen ogen(f.scherm, fraOgen.x(), fraOgen.y(), fraOgen.width(), fraOgen.height());
    ogen.setUp();
    f.platform.pointerPos = wijzer;
    ogen.tmrOgen1_Timer();
    for (int i = 0; i < knipTikken; ++i)
        ogen.tmrOgen2_Timer();

    QCOMPARE(ogen.KnipFase, qint16(lidFase));
    QCOMPARE(ogen.tmrOgen2->interval(), lidFase == 0 ? 3000 : 100);

    const OogLogica::Geometrie g = OogLogica::zetOp(zoalsOntworpen(1024, 768));
    QPoint plek[2];
    for (int i = 0; i < 2; ++i) {
        const OogLogica::PupilPlek p = OogLogica::pupilPlek(g, i, wijzer);
        QCOMPARE(f.scherm.twipsOf(ogen.Pupil[i]).topLeft(), QPointF(p.left, p.top));
        // The widget sits on whole pixels while twipsOf keeps the fraction: 206.25 / 15 = 13.75
        // becomes 14. Both are checked, and the rounded place is used for the expected picture.
        plek[i] = QPoint(qRound(p.left / 15.0), qRound(p.top / 15.0));
        QCOMPARE(ogen.Pupil[i]->pos(), plek[i]);
    }

    f.scherm.show();
    const QImage gezien = ogen.fraOgen->grab().toImage();
    const QImage ideaal = verwacht(ogen.fraOgen->size(), lidFase, plek[0], plek[1]);
    // Equal sizes come first, since the loop below reads both images at the same coordinates.
    QCOMPARE(gezien.size(), ideaal.size());
    for (int y = 0; y < ideaal.height(); ++y) {
        for (int x = 0; x < ideaal.width(); ++x) {
            // A channel may be off by 2 at most; the first pixel beyond that ends the test and is
            // named in the message.
            if (verschil(gezien.pixel(x, y), ideaal.pixel(x, y)) > 2)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

// A second setUp during a blink keeps the phase and the lid picture but sets the direction to +1.
void tst_Ogen::setUpHoudtLidVast()
{
    Fixture f;
    Ogen ogen(f.scherm, 4200, 3960, 1455, 735);
    ogen.setUp();
    for (int i = 0; i < 4; ++i) // 1, 2, 3, 2: opening
        ogen.tmrOgen2_Timer();
    QCOMPARE(ogen.KnipFase, qint16(2));
    QCOMPARE(ogen.KnipRichting, qint16(-1));

    ogen.setUp();
    QCOMPARE(ogen.KnipFase, qint16(2));
    QCOMPARE(ogen.KnipRichting, qint16(1));
    QCOMPARE(ogen.imgOgen->picture().toImage(), BuiltinPictures::lid(2).toImage());
    // From phase 2 the lid now goes by way of 3 again. With the old direction of -1 the list would
    // have been 1, 0, 1, 2.
    QList<int> fasen;
    for (int i = 0; i < 4; ++i) {
        ogen.tmrOgen2_Timer();
        fasen.append(ogen.KnipFase);
    }
    QCOMPARE(fasen, (QList<int>{3, 2, 1, 0}));
    QCOMPARE(ogen.imgOgen->picture().toImage(), BuiltinPictures::lid(0).toImage());
}

// The pupil tick stops once the pointer rests over a window of the program,
// the next move there wakes it and the pupils follow at once; over no window
// of ours it keeps ticking, for it would not see the moves.
void tst_Ogen::rustendeWijzer_data()
{
    QTest::addColumn<bool>("overOnsVenster");
    QTest::newRow("over het scherm") << true;
    QTest::newRow("daarbuiten") << false;
}

void tst_Ogen::rustendeWijzer()
{
    QFETCH(bool, overOnsVenster);
    Fixture f;
    Ogen ogen(f.scherm, 4200, 3960, 1455, 735);
    f.scherm.show();
    // The native window has to exist before its geometry is used and before windowHandle() can
    // receive an event. This wait runs the event loop; the steps after it call the ticks by hand.
    QVERIFY(QTest::qWaitForWindowExposed(&f.scherm));
    ogen.setUp();
    const QRect venster = f.scherm.geometry();
    f.platform.pointerPos = overOnsVenster ? venster.center() : venster.bottomRight() + QPoint(50, 50);
    // The first tick sees the pointer there, the next ones see it still.
    for (int i = 0; i <= Ogen::kRustTikken; ++i) {
        QVERIFY(ogen.tmrOgen1->isActive());
        ogen.tmrOgen1_Timer();
    }
    QCOMPARE(ogen.tmrOgen1->isActive(), !overOnsVenster);
    QVERIFY(ogen.tmrOgen2->isActive()); // the blink goes on

    const QPoint naar = venster.topLeft() + QPoint(10, 10);
    f.platform.pointerPos = naar;
    QMouseEvent beweging(QEvent::MouseMove, QPointF(10, 10), QPointF(naar), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, without the event loop, so the timer and the pupils can be
    // checked straight after it.
    QCoreApplication::sendEvent(f.scherm.windowHandle(), &beweging);
    QVERIFY(ogen.tmrOgen1->isActive());
    if (!overOnsVenster)
        return; // the tick that runs follows it
    const OogLogica::Geometrie g = OogLogica::zetOp(zoalsOntworpen(1024, 768));
    for (int i = 0; i < 2; ++i) {
        const OogLogica::PupilPlek p = OogLogica::pupilPlek(g, i, naar);
        QCOMPARE(f.scherm.twipsOf(ogen.Pupil[i]).topLeft(), QPointF(p.left, p.top));
    }
}

// Supplies main with the application object the widgets need. The moc include below belongs here
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(tst_Ogen)
#include "tst_ogen.moc"
