#include "shell/frmIntro.h"

#include <QPainter>
#include <QTimer>

#include "KwekeloConfig.h"
#include "resources/BuiltinPictures.h"
#include "toolkit/Palette.h"

namespace {

constexpr DesignFont kTitel{Face::Arial, 32.25, true};
constexpr DesignFont kTekst{Face::Arial, 9.75, true};

// clang-format off
constexpr LayoutRow kIndeling[] = {
    {"FrameIntro", {240, 120, 6720, 5010}},
    {"imgVelorix", {120, 240, 3255, 2175}},
    {"Label1",     {4200, 240, 1770, 765}, kTitel},
    {"Label2",     {3600, 960, 2850, 765}, kTitel},
    {"lblVersion", {4560, 2160, 1125, 285}, {Face::Arial, 12, true}},
    {"lblIntro3",  {840, 3480, 5055, 615}, kTekst},
    {"lblDank",    {1320, 4200, 4215, 375}, kTekst},
};
// clang-format on

} // namespace

frmIntro::frmIntro(Environment& environment) : AccessibleScreen(environment, Kind::Fixed)
{
    setObjectName(QStringLiteral("frmIntro"));
    setBackColor(Palette::ScreenGrey);
    setDesignSize(7245, 5325);
    // The frame measures its (empty) caption in the font it inherits: in the
    // labels' font, no other typeface is loaded before the splash is shown.
    setFontPt(this, kTekst);

    FrameIntro = new Frame(this, QStringLiteral("FrameIntro"));
    FrameIntro->setBackColor(Palette::ScreenGrey);

    imgVelorix = new ImageControl(FrameIntro, QStringLiteral("imgVelorix"));
    imgVelorix->setPicture(BuiltinPictures::logo());

    auto title = [this](const QString& name, const QString& text) {
        auto* label = new Label(FrameIntro, name, text);
        label->setForeColor(Palette::Red);
        label->setHorizontalAlignment(Qt::AlignHCenter);
        label->setAutoSize(true);
        return label;
    };
    Label1 = title(QStringLiteral("Label1"), QStringLiteral("Kwe"));
    Label2 = title(QStringLiteral("Label2"), QStringLiteral("kelo"));

    lblVersion = new Label(FrameIntro, QStringLiteral("lblVersion"), QStringLiteral("Versie " KWEKELO_VERSION));
    lblVersion->setForeColor(Palette::Blue);
    lblVersion->setHorizontalAlignment(Qt::AlignHCenter);
    lblVersion->setAutoSize(true);

    lblIntro3 = new Label(
        FrameIntro, QStringLiteral("lblIntro3"),
        QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO VELORIX\" VOOR MEER UITLEG."));
    lblIntro3->setForeColor(Palette::Blue);
    lblIntro3->setBackColor(Palette::ScreenGrey);
    lblIntro3->setHorizontalAlignment(Qt::AlignHCenter);

    lblDank =
        new Label(FrameIntro, QStringLiteral("lblDank"), QStringLiteral("Met dank aan : All Internet Community - ..."));
    lblDank->setForeColor(Palette::Red);
    lblDank->setBackColor(Palette::ScreenGrey);

    layOut(kIndeling);

    // Runs from the moment the screen exists, before it is shown.
    Timer1 = makeTimer("Timer1", 3000, true, [this] { Timer1_Timer(); });
}

void frmIntro::paintEvent(QPaintEvent* event)
{
    // The base class paints first; the border would otherwise disappear under the background.
    Screen::paintEvent(event);
    paintDialogBorder();
    if (getoondGemeld_)
        return;
    // Set before the signal is queued, so later repaints do not announce the splash again.
    getoondGemeld_ = true;
    // Deferred to the event loop, so the slow work behind getoond does not run inside the paint
    // event and hold up the first picture. With this as context, the call lapses if the splash is
    // destroyed first.
    QTimer::singleShot(0, this, [this] { Q_EMIT getoond(); });
}

// A fixed dialog border, as the window manager would draw it if the window
// had a title bar: three rings, raised. The window has no frame of the
// window manager's, so it draws its own.
void frmIntro::paintDialogBorder()
{
    QPainter painter(this);
    const QRect r = rect();
    auto ring = [&painter](const QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
    };
    ring(r, Palette::ScreenGrey, QColor(0x40, 0x40, 0x40));
    ring(r.adjusted(1, 1, -1, -1), Qt::white, QColor(0x80, 0x80, 0x80));
    ring(r.adjusted(2, 2, -2, -2), Palette::ScreenGrey, Palette::ScreenGrey);
}

void frmIntro::Timer1_Timer()
{
    // Stopped first, so the start sequence runs once even while the name prompt is open.
    Timer1->stop();
    // startUp waits for the name and then closes this splash, so it is the last step here.
    environment_.navigator.startUp();
}
