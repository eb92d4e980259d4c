/*
 * Builds the farewell screen in the constructor, fills in its name and picture in Load, and hands
 * over to the navigator when the timer fires. The constructor creates the controls under the names
 * the layout rows use and makes the timer without starting it. Load picks up the player's name and
 * the picture, reports a damaged picture and only then starts the timer. Timer1_Timer calls the
 * navigator's end().
 */
#include "shell/frmEinde.h"

#include <QTimer>

#include "inhoud/Bestanden.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "resources/BuiltinPictures.h"
#include "shell/KapotteBeelden.h"
#include "state/Algemeen.h"
#include "toolkit/Palette.h"

namespace {

constexpr DesignFont kGroot{Face::Arial, 20.25, true};

// clang-format off
constexpr LayoutRow kIndeling[] = {
    {"Label2",   {3960, 5760, 1815, 495}, kGroot},
    // A little taller than designed: four lines of this font need it here.
    {"Label1",   {3960, 6360, 4815, 1575}, {Face::Arial, 15.75, true}},
    {"imgEinde", {3240, 120, 5655, 5535}},
    {"lblNaam",  {5880, 5760, 1590, 480}, kGroot},
};
// clang-format on

} // namespace

frmEinde::frmEinde(Environment& environment) : AccessibleScreen(environment, Kind::Maximised)
{
    setObjectName(QStringLiteral("frmEinde"));
    setCaption(QStringLiteral("  KWEKELO"));
    setBackColor(Palette::ScreenGrey);
    setBackgroundPicture(BuiltinPictures::skyColumn(), {BuiltinPictures::SkyWidth, BuiltinPictures::SkyHeight});

    Label2 = new Label(this, QStringLiteral("Label2"), QStringLiteral("Bedankt,"));
    Label2->setForeColor(Palette::DarkBlue);

    Label1 = new Label(this, QStringLiteral("Label1"),
                       QStringLiteral("Vond je het de moeite waard ?                  Fijn zo !                "
                                      "Bedankt voor je moeite en ...          tot een volgende keer !"));
    Label1->setForeColor(Palette::DarkBlue);
    // The three long runs of spaces in the text are its line ends: with this on, the caption falls
    // into four lines. Trimming the spaces would join them.
    Label1->setBreakAtBlankRuns(true);

    imgEinde = new ImageControl(this, QStringLiteral("imgEinde"));

    lblNaam = new Label(this, QStringLiteral("lblNaam"));
    lblNaam->setForeColor(QColor(0xC0, 0x00, 0x00));
    lblNaam->setHorizontalAlignment(Qt::AlignHCenter);
    lblNaam->setAutoSize(true);

    layOut(kIndeling);
    stack({lblNaam, imgEinde, Label1, Label2});

    Timer1 = makeTimer("Timer1", 3500, false, [this] { Timer1_Timer(); });
}

void frmEinde::Load()
{
    // Label2 holds "Bedankt," at the same height, just to the left, so an empty name reads as
    // "Bedankt, vriendje".
    lblNaam->setCaption(Algemeen::Naam.isEmpty() ? QStringLiteral("vriendje") : Algemeen::Naam);
    const QString pad =
        Paden::inhoudsPad({QStringLiteral("\\Beeld"), QLatin1Char('\\') + QLatin1String(Bestanden::kEinde)});
    const Problemen problemen = kapotteBeelden({pad});
    imgEinde->setFittedPicture([pad] { return Inlezen::neemBeeld(pad); });
    meldKapotteBeelden(*this, problemen, QStringLiteral("het afscheid"), QStringLiteral("Tot een volgende keer!"));
    // The 3.5 s count from the moment the screen is loaded and a message
    // about its picture has been read.
    Timer1->start();
}

void frmEinde::Timer1_Timer()
{
    // Stopped first, so that no further tick can call end() a second time.
    Timer1->stop();
    environment_.navigator.end();
}
