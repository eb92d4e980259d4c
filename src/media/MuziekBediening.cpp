/*
 * Puts two music icons and a hidden tune panel on a screen and passes what is picked there to the
 * player of frmMuziek. One icon switches the music on or off at once. The other opens the panel,
 * where a click on a tune only stores its number in txtMuziek; O.K. closes the panel and has
 * KiesMuziek play that number. As txtMuziek lives in frmMuziek, screens built on the same one
 * share the choice.
 */
#include "media/MuziekBediening.h"

#include "media/Deuntjes.h"
#include "media/Muziek.h"
#include "media/frmMuziek.h"
#include "resources/BuiltinPictures.h"
#include "toolkit/Controls.h"
#include "toolkit/Palette.h"
#include "toolkit/Screen.h"

namespace {

// The panel lists the buttons 360 twips apart, O.K. below the last.
constexpr int kRij = 360;
constexpr int kRijHoogte = 345;
// With 7 buttons the last one starts at 2520 and ends at 2865, O.K. starts at 3000, and the panel
// becomes 3495 high.
constexpr int kOkBoven = kRij * (kKnoppen + 1) + 120;
constexpr int kOkHoogte = 375;
constexpr int kPaneelHoogte = kOkBoven + kOkHoogte + 120;

} // namespace

QString MuziekBediening::Tag(int Index)
{
    // Outside the range knopDeuntje would fall back to the start tune, so that is caught here;
    // Tag(3) gives "7".
    if (Index < 0 || Index >= kKnoppen)
        return {};
    return QString::number(knopDeuntje(Index).nummer);
}

MuziekBediening::MuziekBediening(Screen& screen, frmMuziek& muziek, Plek plek) : QObject(&screen), muziek_(muziek)
{
    setObjectName(QStringLiteral("MuziekBediening"));
    const bool menu = plek == Plek::Menu;

    imgMuziek = makeIcon(screen, "imgMuziek", BuiltinPictures::tileMusic(), QStringLiteral("MUZIEK : aan / uit"));
    screen.place(imgMuziek, menu ? 1080 : 240, 7560, kIconTwips, kIconTwips);
    connect(imgMuziek, &ImageControl::clicked, this, [this] { imgMuziek_Click(); });

    imgMuziek2 = makeIcon(screen, "imgMuziek2", BuiltinPictures::tileMusicChoice(),
                          QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"));
    screen.place(imgMuziek2, menu ? 1800 : 960, 7560, kIconTwips, kIconTwips);
    connect(imgMuziek2, &ImageControl::clicked, this, [this] { imgMuziek2_Click(); });

    fraMuziek = new Frame(&screen, QStringLiteral("fraMuziek"), QStringLiteral(" Kies de muziek :"));
    fraMuziek->setBackColor(Palette::PanelYellow);
    fraMuziek->setForeColor(Palette::Navy);
    screen.setFontPt(fraMuziek, Palette::arial(), 12, true);
    screen.place(fraMuziek, menu ? 240 : 120, 3840, 2295, kPaneelHoogte);
    fraMuziek->hide();

    for (int i = 0; i < kKnoppen; ++i) {
        const Deuntje& deuntje = knopDeuntje(i);
        auto* opt = new OptionButton(fraMuziek, indexedName("optMuziek", i), QString::fromLatin1(deuntje.knop));
        opt->setBackColor(Palette::PanelYellow);
        // The caption colour of the panel is not the buttons' text colour.
        QPalette pal = opt->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        opt->setPalette(pal);
        screen.setFontPt(opt, Palette::sansSerif(), 12);
        // Button 5 is on row 5 of the menu but on row 6 of an exercise screen, so its top is 2160
        // or 2520; the 360 above row 0 is left for the panel's caption.
        screen.place(opt, 120, kRij * (1 + (menu ? deuntje.knopIndex : deuntje.rijOefening)), deuntje.breedte,
                     kRijHoogte);
        connect(opt, &QAbstractButton::clicked, this, [this, i] { optMuziek_Click(i); });
        optMuziek[std::size_t(i)] = opt;
    }

    cmdMuziekKeuze = new Button(fraMuziek, QStringLiteral("cmdMuziekKeuze"), QStringLiteral("O.K."));
    screen.setFontPt(cmdMuziekKeuze, Palette::sansSerif(), 12);
    screen.place(cmdMuziekKeuze, 720, kOkBoven, 855, kOkHoogte);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, [this] { cmdMuziekKeuze_Click(); });

    // Above the widgets the screen holds so far, so that they do not cover the open panel.
    fraMuziek->raise();
}

void MuziekBediening::imgMuziek_Click()
{
    MuziekAanUit(muziek_.MediaPlayer1);
}

void MuziekBediening::imgMuziek2_Click()
{
    // The icon stays disabled until O.K. closes the panel.
    imgMuziek2->setEnabled(false);
    fraMuziek->show();
}

void MuziekBediening::optMuziek_Click(int Index)
{
    if (Index < 0 || Index >= int(optMuziek.size()))
        return;
    optMuziek[std::size_t(Index)]->setChecked(true);
    muziek_.txtMuziek = Tag(Index);
}

void MuziekBediening::cmdMuziekKeuze_Click()
{
    fraMuziek->hide();
    imgMuziek2->setEnabled(true);
    KiesMuziek(muziek_.MediaPlayer1, muziek_.txtMuziek);
}
