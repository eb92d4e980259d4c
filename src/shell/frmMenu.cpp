#include "shell/frmMenu.h"

#include "access/Keys.h"
#include "exercise/Oefeningen.h"
#include "inhoud/Bestanden.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "media/MuziekBediening.h"
#include "resources/BuiltinPictures.h"
#include "toolkit/Palette.h"

frmMenu::frmMenu(Environment& environment, frmMuziek& muziek)
    : AccessibleScreen(environment, Kind::Maximised),
      titel(*this, QStringLiteral("  KWEKELO"))
{
    setObjectName(QStringLiteral("frmMenu"));
    setBackColor(Palette::ScreenGrey);
    setBackgroundPicture(BuiltinPictures::skyColumn(), {BuiltinPictures::SkyWidth, BuiltinPictures::SkyHeight});

    // Created back to front; the stack call below fixes the order.
    Line1 = new Line(this, QStringLiteral("Line1"), Qt::white);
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

    imgInfo = makeIcon(*this, "imgInfo", BuiltinPictures::tileInfo(), QStringLiteral("Over VELORIX"), 360, 7560);
    imgSluiten =
        makeIcon(*this, "imgSluiten", BuiltinPictures::tileCloseRed(), QStringLiteral("AFSLUITEN"), 2520, 7560);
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

    for (const Oefeningen::Oefening& oefening : Oefeningen::alle()) {
        auto* knop = new Button(this, QStringLiteral("cmdOefening%1").arg(oefening.nummer),
                                QString::fromUtf8(oefening.knop), QColor::fromRgb(oefening.knopKleur));
        setFontPt(knop, Palette::arial(), 21.75);
        place(knop, oefening.knopLinks, oefening.knopBoven, 2295, 855);
        const int nummer = oefening.nummer;
        connect(knop, &QPushButton::clicked, this, [this, nummer] { cmdOefening_Click(nummer); });
        cmdOefening_.push_back(knop);
    }

    muziekBediening = new MuziekBediening(*this, muziek, MuziekBediening::Plek::Menu);

    stack({img02, img01, Label11, imgSluiten, imgInfo, muziekBediening->imgMuziek2, muziekBediening->imgMuziek, shp1,
           lblVraag2, Line2, Line1});
    // Buttons and panels lie above the pictures and labels; nothing covers the tune panel.
    for (Button* knop : cmdOefening_)
        knop->raise();
    muziekBediening->fraMuziek->raise();

    // Key 1 presses exercise 1's button, key 2 exercise 2's, and so on.
    keys().setDigitControls({cmdOefening_.begin(), cmdOefening_.end()});
}

namespace {
QString beeld(const char* naam)
{
    return Paden::inhoudsPad({QStringLiteral("\\Beeld"), QLatin1Char('\\') + QLatin1String(naam)});
}
} // namespace

void frmMenu::Load()
{
    titel.setUp();
    img01->setFittedPicture([pad = beeld(Bestanden::kMenuRechts)] { return Inlezen::neemBeeld(pad); });
    img02->setFittedPicture([pad = beeld(Bestanden::kMenuLinks)] { return Inlezen::neemBeeld(pad); });
}

void frmMenu::leesPlaatjesVooraf()
{
    // A picture read from a file stays in the picture cache, where the
    // controls find it again as long as the file is unchanged.
    for (const char* naam : {Bestanden::kMenuRechts, Bestanden::kMenuLinks})
        (void)Inlezen::beeld(beeld(naam));
}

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

void frmMenu::closeRequested()
{
    imgSluiten_Click();
}
