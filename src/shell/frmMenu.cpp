/*
 * Builds the main menu and passes each choice on to the navigator, which decides what is shown
 * next and when the menu is hidden. The constructor places the controls and fixes their stacking;
 * Load sets up the title and fetches the two large pictures. Those can be decoded earlier through
 * leesPlaatjesVooraf, which Verloop calls while the splash is up, so that Load finds them in the
 * cache.
 */
#include "shell/frmMenu.h"

#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "media/MuziekBediening.h"
#include "resources/BuiltinPictures.h"
#include "toolkit/Keys.h"
#include "toolkit/Palette.h"

frmMenu::frmMenu(Environment& environment, frmMuziek& muziek)
    : Screen(environment, Kind::Maximised),
      titel(*this, QStringLiteral("  KWEKELO"))
{
    setObjectName(QStringLiteral("frmMenu"));
    setBackColor(Palette::ScreenGrey);
    setBackgroundPicture(BuiltinPictures::sky());

    // Created back to front; the stack call below fixes the order.
    Line1 = new Line(this, QStringLiteral("Line1"), Qt::white);
    // The two lines meet in the bottom right corner: this one ends at 8385 + 30 = 8415, the height
    // of Line2.
    place(Line1, 0, 8385, 12000, 30);
    Line2 = new Line(this, QStringLiteral("Line2"), QColor(0xF0, 0xF0, 0xF0));
    place(Line2, 11985, 0, 30, 8415);

    lblVraag2 = new Label(this, QStringLiteral("lblVraag2"), QStringLiteral("Ken je de groenten ?"));
    lblVraag2->setForeColor(Palette::Navy);
    setFontPt(lblVraag2, Palette::arial(), 18, true);
    place(lblVraag2, 240, 240, 3585, 435);
    lblVraag2->setAutoSize(true);

    shp1 = new Shape(this, QStringLiteral("shp1"), Palette::PanelYellow);
    place(shp1, 240, 7440, 3015, 855);

    imgInfo = makeIcon(this, "imgInfo", BuiltinPictures::tileInfo(), QStringLiteral("Over VELORIX"), 360, 7560);
    imgSluiten = makeIcon(this, "imgSluiten", BuiltinPictures::tileCloseRed(), QStringLiteral("AFSLUITEN"), 2520, 7560);
    connect(imgInfo, &ImageControl::clicked, this, [this] { imgInfo_Click(); });
    connect(imgSluiten, &ImageControl::clicked, this, [this] { imgSluiten_Click(); });

    Label11 =
        new Label(this, QStringLiteral("Label11"), QStringLiteral("Kies een oefening door op een knop te klikken :"));
    Label11->setForeColor(QColor(0xC0, 0x00, 0x00));
    setFontPt(Label11, Palette::arial(), 18, true);
    place(Label11, 240, 840, 4245, 1035);

    img01 = new ImageControl(this, QStringLiteral("img01"));
    place(img01, 5400, 120, 7200, 8055);
    img02 = new ImageControl(this, QStringLiteral("img02"));
    place(img02, 0, 2760, 5400, 4575);

    cmdOefening1 =
        new Button(this, QStringLiteral("cmdOefening1"), QStringLiteral("oefening 1"), QColor(0xFF, 0xFF, 0x00));
    setFontPt(cmdOefening1, Palette::arial(), 21.75);
    place(cmdOefening1, 240, 1920, 2295, 855);
    connect(cmdOefening1, &QPushButton::clicked, this, [this] { cmdOefening1_Click(); });

    cmdOefening2 =
        new Button(this, QStringLiteral("cmdOefening2"), QStringLiteral("oefening 2"), QColor(0x00, 0xFF, 0x00));
    setFontPt(cmdOefening2, Palette::arial(), 21.75);
    place(cmdOefening2, 2760, 1920, 2295, 855);
    connect(cmdOefening2, &QPushButton::clicked, this, [this] { cmdOefening2_Click(); });

    // Made before the stacking below, which needs its pictures and its panel.
    muziekBediening = new MuziekBediening(*this, muziek, MuziekBediening::Plek::Menu);

    // Front first: the icons come before shp1, the panel they stand on, and the lines lie at the
    // back.
    stack({img02, img01, Label11, imgSluiten, imgInfo, muziekBediening->imgMuziek2, muziekBediening->imgMuziek, shp1,
           lblVraag2, Line2, Line1});
    // Buttons and panels lie above the pictures and labels; nothing covers the tune panel.
    stack({muziekBediening->fraMuziek, cmdOefening2, cmdOefening1});

    // Keys 1 and 2 press the two exercise buttons.
    Keys::of(*this)->setDigitControls({cmdOefening1, cmdOefening2});
}

namespace {
QString groenten(int nummer)
{
    // For example, 5 gives groenten5.gif in the Beeld folder of the content being played.
    return Paden::inhoudsPad({QStringLiteral("\\Beeld"), QStringLiteral("\\groenten%1.gif").arg(nummer)});
}
} // namespace

void frmMenu::Load()
{
    titel.setUp();
    // The numbers do not follow the control names: img01 shows picture 5 and img02 picture 2.
    img01->setPicture(Inlezen::pixmap(groenten(5)));
    img02->setPicture(Inlezen::pixmap(groenten(2)));
}

// Static, because it runs before a menu exists. Its numbers have to match those in Load: a picture
// missing here is decoded only when the menu opens, and an extra one is decoded for nothing.
void frmMenu::leesPlaatjesVooraf()
{
    // A picture read from a file stays in Qt's pixmap cache, where Load finds
    // it again as long as the file is unchanged.
    for (int nummer : {5, 2})
        (void)Inlezen::pixmap(groenten(nummer));
}

void frmMenu::cmdOefening1_Click()
{
    // The menu is hidden only if the exercise could show itself; when its pictures are missing,
    // the menu stays.
    environment_.navigator.openExercise1();
}

void frmMenu::cmdOefening2_Click()
{
    environment_.navigator.openExercise2();
}

void frmMenu::imgInfo_Click()
{
    environment_.navigator.openInfo();
}

void frmMenu::imgSluiten_Click()
{
    environment_.navigator.quit();
}

void frmMenu::closeRequested()
{
    // Closing the window counts as the exit icon, so the player still gets the farewell screen,
    // whose timer ends the process.
    imgSluiten_Click();
}
