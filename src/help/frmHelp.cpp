#include "help/frmHelp.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "help/HelpRol.h"
#include "inhoud/Bestanden.h"
#include "inhoud/Paden.h"
#include "inhoud/Tekst.h"
#include "toolkit/Palette.h"

namespace {

// The inner size; the window manager's title bar and border come round it.
constexpr TwipRect kVenster{0, 0, 8415, 4920};
constexpr TwipRect kTekenvak{0, 0, 8415, 4215};

constexpr LayoutRow kIndeling[] = {
    {"picBackBuffer", kTekenvak},
    {"picBuffer", kTekenvak, {Face::Arial, 12, true}}, // the scrolling lines
    {"picEinde", kTekenvak},
    {"cmdEinde", {3720, 4320, 1215, 495}, {Face::Arial, 15.75}},
};

} // namespace

frmHelp::frmHelp(Environment& environment) : AccessibleScreen(environment, Kind::Tool), Regels(HelpRol::kMaxRegels + 1)
{
    setObjectName(QStringLiteral("frmHelp"));
    setCaption(QStringLiteral("   UITLEG  BIJ  KWEKELO"));
    setBackColor(Palette::ScreenGrey);
    setDesignSize(kVenster.width, kVenster.height);

    // Back to front: only picEinde is ever seen.
    picBackBuffer = new Tekenvak(this, QStringLiteral("picBackBuffer"), QColor(0xC0, 0xC0, 0xC0));
    picBackBuffer->hide();

    picBuffer = new Tekenvak(this, QStringLiteral("picBuffer"), QColor(0x00, 0x00, 0x00));
    picBuffer->hide();

    picEinde = new Tekenvak(this, QStringLiteral("picEinde"), QColor(0x00, 0x00, 0x00));

    cmdEinde = new Button(this, QStringLiteral("cmdEinde"), QStringLiteral("Sluiten"), QColor(0x00, 0xFF, 0xFF));
    cmdEinde->setFlat(true);
    cmdEinde->setAutoFillBackground(true);
    QPalette pal = cmdEinde->palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0xFF, 0xFF));
    cmdEinde->setPalette(pal);
    connect(cmdEinde, &QPushButton::clicked, this, [this] { cmdEinde_Click(); });
    layOut(kIndeling);

    tmrVeld = makeTimer("tmrVeld", 100, false, [this] { tmrVeld_Timer(); });
}

QString frmHelp::helpPad()
{
    return Paden::inhoudsPad({QStringLiteral("\\Data"), QLatin1Char('\\') + QLatin1String(Bestanden::kHelp)});
}

frmHelp* frmHelp::open(Environment& environment, QWidget* dialogParent)
{
    const QString pad = helpPad();
    const Tekst::Bestand bestand = Tekst::lees(pad);
    const Probleem fout = HelpRol::probleem(bestand.fout, bestand.regels.size(), Paden::relatief(pad));
    if (fout.soort != Probleem::Soort::Geen) {
        environment.dialogs.reportProblem(dialogParent, HelpRol::bericht(fout), QStringLiteral("Kwekelo"));
        return nullptr;
    }
    auto* help = new frmHelp(environment);
    if (const Screen* eigenaar = Screen::of(dialogParent))
        help->followScale(*eigenaar);
    // Transient for its exercise: a click on the exercise never hides it.
    help->winId();
    if (QWindow* eigenaar = dialogParent ? dialogParent->window()->windowHandle() : nullptr)
        help->windowHandle()->setTransientParent(eigenaar);
    help->showScreen();
    return help;
}

void frmHelp::Load()
{
    // Placed once: moved again while on view, the window manager would take
    // the place for its frame's instead of its client's and shift it.
    moveTwips(3000, 2400);
    // The file was checked when the window was asked for; should it have
    // gone since, the window can at least be closed.
    if (!zetOp())
        cmdEinde->show();
}

bool frmHelp::zetOp()
{
    AantalRegels = 1;
    // The roll counts in pixels at 1:1; nothing is drawn on the window directly.
    picBuffer->setEenheid(1.0 / scale());
    picBuffer->setForeColor(QColor(0xFF, 0xFF, 0xFF));
    picBuffer->setBackColor(QColor(0x00, 0x00, 0x00));
    picBuffer->hide();

    const Tekst::Bestand bestand = Tekst::lees(helpPad());
    if (!bestand.ok || bestand.regels.size() > HelpRol::kMaxRegels)
        return false;
    for (const QString& regel : bestand.regels) {
        Regels[AantalRegels] = regel;
        ++AantalRegels;
    }
    --AantalRegels;

    Verschuiving = HelpRol::afgerond(picBuffer->binnenHoogte());
    TekenVerloop(*picBackBuffer);
    tmrVeld->start(100);
    cmdEinde->hide();
    return true;
}

void frmHelp::TekenVerloop(Tekenvak& box)
{
    const int w = HelpRol::afgerond(box.binnenBreedte());
    const int h = HelpRol::afgerond(box.binnenHoogte());
    QPainter p(&box.beeld());
    p.scale(1.0 / box.eenheid(), 1.0 / box.eenheid());
    // The bands overlap by one unit, so every pixel row is painted.
    for (const HelpRol::Band& band : HelpRol::verloop(h))
        p.fillRect(QRectF(QPointF(-1, band.y - 1), QPointF(w, band.y + 5)), QColor(0, 0, band.blauw));
    box.update();
}

void frmHelp::tmrVeld_Timer()
{
    picBuffer->kopieerVan(*picBackBuffer, picBuffer->binnenMaat());

    const int aantal = AantalRegels;
    if (HelpRol::rondeVoorbij(aantal, Verschuiving, cmdEinde->isHidden())) {
        // The pass is over: the roll starts again from below. The set-up
        // clears the working buffer, so this frame is black.
        tmrVeld->stop();
        zetOp();
        cmdEinde->show();
    } else {
        QImage& buffer = picBuffer->beeld();
        const int breedte = HelpRol::afgerond(picBuffer->binnenBreedte());
        const int hoogte = HelpRol::afgerond(picBuffer->binnenHoogte());
        QPainter p(&buffer);
        // Drawn at 1:1 and scaled with the window.
        const QFont letter = scale() == 1.0 ? picBuffer->font() : designFont(picBuffer);
        if (scale() != 1.0) {
            p.scale(scale(), scale());
            p.setRenderHint(QPainter::TextAntialiasing);
        }
        p.setFont(letter);
        const QFontMetrics maten(letter, &buffer);
        // Lines well outside the buffer would leave no pixel; a 3000-line
        // text stays cheap this way.
        const int marge = maten.height() + 8;
        for (int i = 1; i <= aantal; ++i) {
            const int y = HelpRol::regelTop(i, Verschuiving);
            if (y + marge <= 0 || y >= hoogte + 8)
                continue;
            const QString& regel = Regels[i];
            const double x = breedte / 2.0 - maten.horizontalAdvance(regel) / 2.0;
            p.setPen(HelpRol::kleur(y));
            p.drawText(QPointF(qRound(x), y + maten.ascent()), regel);
        }
    }

    picEinde->kopieerVan(*picBuffer, picBuffer->binnenMaat());
    picEinde->update();
    --Verschuiving;
}

void frmHelp::cmdEinde_Click()
{
    tmrVeld->stop();
    closeScreen();
}

void frmHelp::closeRequested()
{
    cmdEinde_Click();
}
