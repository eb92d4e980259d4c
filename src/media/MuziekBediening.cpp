#include "media/MuziekBediening.h"

#include "media/Deuntjes.h"
#include "media/Muziek.h"
#include "media/frmMuziek.h"
#include "resources/BuiltinPictures.h"
#include "toolkit/Controls.h"
#include "toolkit/Palette.h"
#include "toolkit/Screen.h"

namespace {

struct Knop {
    int deuntje; // the tune's number, which is also the button's tag
    int width;
    int topMenu;
    int topOefening;
};

// The tune numbers do not follow the order of the buttons.
constexpr std::array<Knop, 7> Knoppen{{
    {5, 1935, 360, 360},
    {1, 1815, 720, 720},
    {2, 1935, 1080, 1080},
    {7, 1815, 1440, 1440},
    {4, 1815, 1800, 1800},
    {3, 1815, 2160, 2520},
    {6, 1815, 2520, 2160},
}};

QString caption(const Knop& knop)
{
    return QString::fromLatin1(kDeuntjes[std::size_t(knop.deuntje - 1)].knop);
}

} // namespace

QString MuziekBediening::Tag(int Index)
{
    if (Index < 0 || Index >= int(Knoppen.size()))
        return {};
    return QString::number(Knoppen[std::size_t(Index)].deuntje);
}

MuziekBediening::MuziekBediening(Screen& screen, frmMuziek& muziek, Plek plek) : QObject(&screen), muziek_(muziek)
{
    setObjectName(QStringLiteral("MuziekBediening"));
    const bool menu = plek == Plek::Menu;

    imgMuziek = screen.makeIcon(&screen, "imgMuziek", BuiltinPictures::tileMusic(),
                                QStringLiteral("MUZIEK : aan / uit"), menu ? 1080 : 240, 7560);
    connect(imgMuziek, &ImageControl::clicked, this, [this] { imgMuziek_Click(); });

    imgMuziek2 = screen.makeIcon(&screen, "imgMuziek2", BuiltinPictures::tileMusicChoice(),
                                 QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"), menu ? 1800 : 960, 7560);
    connect(imgMuziek2, &ImageControl::clicked, this, [this] { imgMuziek2_Click(); });

    fraMuziek = new Frame(&screen, QStringLiteral("fraMuziek"), QStringLiteral(" Kies de muziek :"));
    fraMuziek->setBackColor(Palette::PanelYellow);
    fraMuziek->setForeColor(Palette::Navy);
    screen.setFontPt(fraMuziek, Palette::arial(), 12, true);
    screen.place(fraMuziek, menu ? 240 : 120, 3840, 2295, 3495);
    fraMuziek->hide();

    for (int i = 0; i < int(Knoppen.size()); ++i) {
        const Knop& knop = Knoppen[std::size_t(i)];
        auto* opt = new OptionButton(fraMuziek, indexedName("optMuziek", i), caption(knop));
        opt->setBackColor(Palette::PanelYellow);
        // The caption colour of the panel is not the buttons' text colour.
        QPalette pal = opt->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        opt->setPalette(pal);
        screen.setFontPt(opt, Palette::sansSerif(), 12);
        screen.place(opt, 120, menu ? knop.topMenu : knop.topOefening, knop.width, 345);
        connect(opt, &QAbstractButton::clicked, this, [this, i] { optMuziek_Click(i); });
        optMuziek[std::size_t(i)] = opt;
    }

    cmdMuziekKeuze = new Button(fraMuziek, QStringLiteral("cmdMuziekKeuze"), QStringLiteral("O.K."));
    screen.setFontPt(cmdMuziekKeuze, Palette::sansSerif(), 12);
    screen.place(cmdMuziekKeuze, 720, 3000, 855, 375);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, [this] { cmdMuziekKeuze_Click(); });

    fraMuziek->raise();
}

void MuziekBediening::imgMuziek_Click()
{
    MuziekAanUit(muziek_);
}

void MuziekBediening::imgMuziek2_Click()
{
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
    KiesMuziek(muziek_);
}
