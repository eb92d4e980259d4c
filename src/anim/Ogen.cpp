#include "anim/Ogen.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include "anim/OogLogica.h"
#include "resources/BuiltinPictures.h"
#include "toolkit/Palette.h"
#include "toolkit/Screen.h"

namespace {

// Sees every move of the pointer over a window of the program, whichever
// widget is under it, and wakes the pupil tick.
class OogWekker final : public QObject {
public:
    OogWekker(QObject* parent, Ogen& ogen) : QObject(parent), ogen_(ogen)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && object->isWindowType())
            ogen_.wek();
        return false;
    }

private:
    Ogen& ogen_;
};

} // namespace

Ogen::Ogen(Screen& screen, int left, int top, int width, int height) : screen_(screen)
{
    fraOgen = new Frame(&screen, QStringLiteral("fraOgen"));
    fraOgen->setBorderless();
    fraOgen->setBackColor(Palette::ScreenGrey);
    screen.place(fraOgen, left, top, width, height);

    // Children stack in the order they are made: lids over the balls, the
    // pupils over the lids, so a closing lid never hides a pupil. The box
    // clips them all, which cuts the eyes on the smaller second screen.
    Picture1 = new OogDoos(fraOgen, QStringLiteral("Picture1"));
    Picture1->setBackgroundPicture(BuiltinPictures::eyeballs());
    screen.place(Picture1, 0, 0, width, height);

    for (int i = 0; i < 4; ++i)
        Image1[i] = BuiltinPictures::lid(i);

    imgOgen = new ImageControl(Picture1, QStringLiteral("imgOgen"));
    imgOgen->setStretch(false);
    imgOgen->setPicture(Image1[0]);
    screen.place(imgOgen, 0, 0, 1455, 735);

    const int pupilLeft[2] = {120, 840};
    for (int i = 0; i < 2; ++i) {
        Pupil[i] = new ImageControl(Picture1, indexedName("Pupil", i));
        Pupil[i]->setStretch(false);
        Pupil[i]->setPicture(BuiltinPictures::pupil());
        screen.place(Pupil[i], pupilLeft[i], 240, 375, 375);
    }

    tmrOgen1 = screen.makeTimer("tmrOgen1", 100, true, [this] { tmrOgen1_Timer(); });
    tmrOgen2 = screen.makeTimer("tmrOgen2", OogLogica::kOpenMs, true, [this] { tmrOgen2_Timer(); });
    new OogWekker(fraOgen, *this);
}

void Ogen::wek()
{
    stil_ = 0;
    if (tmrOgen1->isActive())
        return;
    tmrOgen1->start();
    tmrOgen1_Timer();
}

void Ogen::setUp()
{
    const QRectF lid = screen_.twipsOf(imgOgen);
    const QSize schermPixels = screen_.environment().platform.screenSize();

    OogLogica::Maten m;
    m.lidLeft = lid.left();
    m.lidTop = lid.top();
    // The lid image has the size of its picture.
    m.lidWidth = imgOgen->picture().isNull() ? lid.width() : imgOgen->picture().width() * kTwipsPerPixel;
    m.pupilWidth0 = screen_.twipsOf(Pupil[0]).width();
    m.pupilHeight0 = screen_.twipsOf(Pupil[0]).height();
    m.pupilWidth1 = screen_.twipsOf(Pupil[1]).width();
    m.schermBreedteTwips = schermPixels.width() * kTwipsPerPixel;
    m.schermHoogteTwips = schermPixels.height() * kTwipsPerPixel;
    m.twipsPerPixelX = kTwipsPerPixel;
    m.twipsPerPixelY = kTwipsPerPixel;

    const OogLogica::Geometrie g = OogLogica::zetOp(m);
    PupilX[0] = g.PupilX[0];
    PupilX[1] = g.PupilX[1];
    PupilY = g.PupilY;
    Bereik = g.Bereik;
    SchermBreedte = g.SchermBreedte;
    SchermHoogte = g.SchermHoogte;
    KnipRichting = 1;
}

void Ogen::tmrOgen1_Timer()
{
    // Before the first set-up there is no geometry to follow the pointer with.
    if (!(SchermBreedte > 0) || !(SchermHoogte > 0))
        return;

    OogLogica::Geometrie g;
    g.PupilX[0] = PupilX[0];
    g.PupilX[1] = PupilX[1];
    g.PupilY = PupilY;
    g.Bereik = Bereik;
    g.SchermBreedte = SchermBreedte;
    g.SchermHoogte = SchermHoogte;

    const QPoint pointer = screen_.environment().platform.pointer();
    stil_ = pointer == vorige_ ? stil_ + 1 : 0;
    vorige_ = pointer;
    // At rest over a window of ours, the next move there wakes the tick.
    if (stil_ >= kRustTikken && QGuiApplication::topLevelAt(pointer))
        tmrOgen1->stop();
    for (int i = 0; i < 2; ++i) {
        const OogLogica::PupilPlek plek = OogLogica::pupilPlek(g, i, pointer);
        const QRectF nu = screen_.twipsOf(Pupil[i]);
        // A pointer at rest costs nothing.
        if (nu.left() == double(plek.left) && nu.top() == plek.top)
            continue;
        screen_.moveControl(Pupil[i], plek.left, plek.top);
    }
}

void Ogen::tmrOgen2_Timer()
{
    const int interval = OogLogica::knipStap(KnipFase, KnipRichting);
    imgOgen->setPicture(Image1[KnipFase]);
    // Setting the interval of a running timer starts its wait anew.
    tmrOgen2->setInterval(interval);
}
