#include "media/MuziekBediening.h"

#include "media/Muziek.h"
#include "media/frmMuziek.h"
#include "resources/BuiltinPictures.h"
#include "toolkit/Controls.h"
#include "toolkit/Screen.h"

namespace {

struct Knop
{
    const char* caption;
    const char* tag;
    int width;
    int topMenu;
    int topOefening;
};

// The tune numbers do not follow the order of the buttons.
constexpr std::array<Knop, 7> Knoppen {{
    {"even dansen ?", "5", 1935, 360, 360},
    {"Iers deuntje 1", "1", 1815, 720, 720},
    {"kleine symfonie", "2", 1935, 1080, 1080},
    {"Iers deuntje 2", "7", 1815, 1440, 1440},
    {"piano-muziek", "4", 1815, 1800, 1800},
    {"Iers deuntje 3", "3", 1815, 2160, 2520},
    {"regendansje", "6", 1815, 2520, 2160},
}};

const QColor LichtGeel(0xFF, 0xFF, 0xC0);
const QString SansSerif = QStringLiteral("MS Sans Serif");

} // namespace

QString MuziekBediening::Tag(int Index)
{
    if (Index < 0 || Index >= int(Knoppen.size()))
        return {};
    return QString::fromLatin1(Knoppen[std::size_t(Index)].tag);
}

MuziekBediening::MuziekBediening(Screen& screen, frmMuziek& muziek, Plek plek)
    : QObject(&screen)
    , muziek_(muziek)
{
    setObjectName(QStringLiteral("MuziekBediening"));
    const bool menu = plek == Plek::Menu;

    imgMuziek = screen.makeIcon(&screen, "imgMuziek", Ingebouwd::tileMusic(), QStringLiteral("MUZIEK : aan / uit"),
                                menu ? 1080 : 240, 7560);
    connect(imgMuziek, &ImageControl::clicked, this, [this] { imgMuziek_Click(); });

    imgMuziek2 = screen.makeIcon(&screen, "imgMuziek2", Ingebouwd::tileMusicChoice(),
                                 QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"), menu ? 1800 : 960, 7560);
    connect(imgMuziek2, &ImageControl::clicked, this, [this] { imgMuziek2_Click(); });

    fraMuziek = new Frame(&screen, QStringLiteral("fraMuziek"), QStringLiteral(" Kies de muziek :"));
    fraMuziek->setBackColor(LichtGeel);
    fraMuziek->setForeColor(QColor(0x00, 0x00, 0x80));
    screen.setFontPt(fraMuziek, QStringLiteral("Arial"), 12, true);
    screen.place(fraMuziek, menu ? 240 : 120, 3840, 2295, 3495);
    fraMuziek->hide();

    for (int i = 0; i < int(Knoppen.size()); ++i) {
        const Knop& knop = Knoppen[std::size_t(i)];
        auto* opt = new OptionButton(fraMuziek, indexedName("optMuziek", i), QString::fromLatin1(knop.caption));
        opt->setBackColor(LichtGeel);
        // The caption colour of the panel is not the buttons' text colour.
        QPalette pal = opt->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        opt->setPalette(pal);
        screen.setFontPt(opt, SansSerif, 12);
        screen.place(opt, 120, menu ? knop.topMenu : knop.topOefening, knop.width, 345);
        connect(opt, &QAbstractButton::clicked, this, [this, i] { optMuziek_Click(i); });
        optMuziek[std::size_t(i)] = opt;
    }

    cmdMuziekKeuze = new Button(fraMuziek, QStringLiteral("cmdMuziekKeuze"), QStringLiteral("O.K."));
    screen.setFontPt(cmdMuziekKeuze, SansSerif, 12);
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
