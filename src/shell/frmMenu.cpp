/*
 * Lays out the main menu and turns its clicks into calls to the navigator. The constructor makes
 * the fixed controls, a button for each row of the exercise table and the music controls, then
 * settles what lies in front of what. Load sets up the title and supplies the two large pictures;
 * leesPlaatjesVooraf can run before that, without a menu, to have those pictures in the cache
 * already. An exercise number travels from the table through cmdOefening_Click to openExercise.
 */
#include "shell/frmMenu.h"

#include "access/Keys.h"
#include "exercise/Oefeningen.h"
#include "inhoud/Bestanden.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "media/MuziekBediening.h"
#include "resources/BuiltinPictures.h"
#include "shell/KapotteBeelden.h"
#include "toolkit/Palette.h"

namespace {

constexpr DesignFont kVraag{Face::Arial, 18, true};

// clang-format off
constexpr LayoutRow kIndeling[] = {
    {"Line1",      {0, 8385, 12000, 30}},
    {"Line2",      {11985, 0, 30, 8415}},
    {"lblVraag2",  {240, 240, 3585, 435}, kVraag},
    {"shp1",       {240, 7440, 3015, 855}},
    {"imgInfo",    {360, 7560, kIconTwips, kIconTwips}},
    {"imgSluiten", {2520, 7560, kIconTwips, kIconTwips}},
    {"Label11",    {240, 840, 4245, 1035}, kVraag},
    {"img01",      {5400, 120, 7200, 8055}},
    {"img02",      {0, 2760, 5400, 4575}},
};
// clang-format on

// The exercise buttons stand where the exercise table puts them.
constexpr int kKnopBreedte = 2295;
constexpr int kKnopHoogte = 855;
constexpr DesignFont kKnopLetter{Face::Arial, 21.75};

} // namespace

frmMenu::frmMenu(Environment& environment, frmMuziek& muziek)
    : AccessibleScreen(environment, Kind::Maximised),
      titel_(*this, QStringLiteral("  KWEKELO"))
{
    setObjectName(QStringLiteral("frmMenu"));
    setBackColor(Palette::ScreenGrey);
    setBackgroundPicture(BuiltinPictures::skyColumn(), {BuiltinPictures::SkyWidth, BuiltinPictures::SkyHeight});

    // Created back to front; the stack call below fixes the order.
    Line1 = new Line(this, QStringLiteral("Line1"), Qt::white);
    Line2 = new Line(this, QStringLiteral("Line2"), QColor(0xF0, 0xF0, 0xF0));
    setEdgeLines(Line1, Line2);

    lblVraag2 = new Label(this, QStringLiteral("lblVraag2"), QStringLiteral("Ken je de groenten ?"));
    lblVraag2->setForeColor(Palette::Navy);
    lblVraag2->setAutoSize(true);

    shp1 = new Shape(this, QStringLiteral("shp1"), Palette::PanelYellow);

    imgInfo = makeIcon(*this, "imgInfo", BuiltinPictures::tileInfo(), QStringLiteral("Over VELORIX"));
    imgSluiten = makeIcon(*this, "imgSluiten", BuiltinPictures::tileCloseRed(), QStringLiteral("AFSLUITEN"));
    connect(imgInfo, &ImageControl::clicked, this, [this] { imgInfo_Click(); });
    connect(imgSluiten, &ImageControl::clicked, this, [this] { imgSluiten_Click(); });

    Label11 =
        new Label(this, QStringLiteral("Label11"), QStringLiteral("Kies een oefening door op een knop te klikken :"));
    Label11->setForeColor(QColor(0xC0, 0x00, 0x00));

    img01 = new ImageControl(this, QStringLiteral("img01"));
    img02 = new ImageControl(this, QStringLiteral("img02"));

    layOut(kIndeling);

    for (const Oefeningen::Oefening& oefening : Oefeningen::alle()) {
        auto* knop = new Button(this, QStringLiteral("cmdOefening%1").arg(oefening.nummer),
                                QString::fromUtf8(oefening.knop), QColor::fromRgb(oefening.knopKleur));
        setFontPt(knop, kKnopLetter);
        place(knop, oefening.knopLinks, oefening.knopBoven, kKnopBreedte, kKnopHoogte);
        // Copied, so that the click handler keeps the number itself and not the loop's reference
        // to the table row.
        const int nummer = oefening.nummer;
        connect(knop, &QPushButton::clicked, this, [this, nummer] { cmdOefening_Click(nummer); });
        // The place in this list stands for the number: cmdOefening() and the digit keys rely on
        // the table running 1, 2, 3 and on without gaps.
        cmdOefening_.push_back(knop);
    }

    // Made before the stack call, which needs its two pictures, and before its panel is raised.
    muziekBediening_ = new MuziekBediening(*this, muziek, MuziekBediening::Plek::Menu);

    // Listed in the reverse of the order of creation: the icons come before shp1, the panel they
    // stand on.
    stack({img02, img01, Label11, imgSluiten, imgInfo, muziekBediening_->imgMuziek2, muziekBediening_->imgMuziek, shp1,
           lblVraag2, Line2, Line1});
    // Buttons and panels lie above the pictures and labels; nothing covers the tune panel.
    for (Button* knop : cmdOefening_)
        knop->raise();
    muziekBediening_->fraMuziek->raise();

    // Key 1 presses exercise 1's button, key 2 exercise 2's, and so on.
    keys().setDigitControls({cmdOefening_.begin(), cmdOefening_.end()});
}

namespace {
// Used by both Load and leesPlaatjesVooraf, so the file read ahead has the same path as the one
// the menu asks for later.
QString beeld(const char* naam)
{
    return Paden::inhoudsPad({QStringLiteral("\\Beeld"), QLatin1Char('\\') + QLatin1String(naam)});
}
} // namespace

void frmMenu::Load()
{
    titel_.setUp();
    // Both files are checked up front, but the message waits until both controls have been given
    // their picture.
    const Problemen problemen = kapotteBeelden({beeld(Bestanden::kMenuRechts), beeld(Bestanden::kMenuLinks)});
    img01->setFittedPicture([pad = beeld(Bestanden::kMenuRechts)] { return Inlezen::neemBeeld(pad); });
    img02->setFittedPicture([pad = beeld(Bestanden::kMenuLinks)] { return Inlezen::neemBeeld(pad); });
    meldKapotteBeelden(*this, problemen, QStringLiteral("het menu"), QStringLiteral("Je kunt gewoon verder spelen."));
}

// The results are thrown away, as only the filled cache matters. A damaged file is not reported
// here; Load makes its own check.
void frmMenu::leesPlaatjesVooraf()
{
    // A picture read from a file stays in the picture cache, where the
    // controls find it again as long as the file is unchanged.
    for (const char* naam : {Bestanden::kMenuRechts, Bestanden::kMenuLinks})
        (void)Inlezen::bewaar(beeld(naam), Inlezen::Vorm::Los);
}

// Numbers count from 1, so cmdOefening(3) returns element 2. Zero, negative numbers and numbers
// past the last button give nullptr.
Button* frmMenu::cmdOefening(int nummer) const
{
    if (nummer < 1 || nummer > int(cmdOefening_.size()))
        return nullptr;
    return cmdOefening_[std::size_t(nummer - 1)];
}

void frmMenu::cmdOefening_Click(int nummer)
{
    environment_.navigator.openExercise(nummer);
}

void frmMenu::imgInfo_Click()
{
    environment_.navigator.openInfo();
}

void frmMenu::imgSluiten_Click()
{
    environment_.navigator.quit();
}

// Closing the window counts as a click on the exit icon, so both leave through quit().
void frmMenu::closeRequested()
{
    imgSluiten_Click();
}
