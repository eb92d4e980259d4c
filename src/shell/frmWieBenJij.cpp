/*
 * Lets a child pick itself from a grid of symbols and reports the outcome through two signals. The
 * constructor reads the pictures, works out the grid and builds a symbol, a name and a cell for
 * each tile; these lists share one index with ids_. A tap goes through imgSymbool_Click to kies,
 * which marks the child and plays its voice, and a second tap or the button goes to
 * cmdKlaar_Click, which emits bevestigd with the id. The extra last tile and closing the window
 * emit nietBij instead.
 */
#include "shell/frmWieBenJij.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "inhoud/Inlezen.h"
#include "klas/Klas.h"
#include "klas/Symbolen.h"
#include "media/Geluid.h"
#include "toolkit/Palette.h"

namespace {

constexpr DesignFont kVraag{Face::Arial, 24, true};
constexpr DesignFont kKnop{Face::Arial, 14.25, true};

// The grid under the question: as few columns (at most eight) as give the
// largest symbols, so a small class sees big pictures.
constexpr int kLinks = 240;
constexpr int kBoven = 960;
constexpr int kVeldBreed = 11520;
constexpr int kVeldHoog = 7200;
constexpr int kMaxKolommen = 8;

struct Raster {
    int kolommen;
    int cel; // a cell's width and height, in twips
};

// Tries 1 to 8 columns and keeps the largest square cell that the width, the height and the limit
// of 2880 allow. For 10 tiles, 4 columns need 3 rows: min(2880, 2400, 2880) = 2400, which beats 5
// columns at 2304. `aantal` must be at least 1, as 0 would give zero rows to divide by; the extra
// tile sees to that.
Raster raster(int aantal)
{
    Raster beste{kMaxKolommen, 0};
    for (int kolommen = 1; kolommen <= kMaxKolommen; ++kolommen) {
        const int rijen = (aantal + kolommen - 1) / kolommen;
        const int cel = std::min({kVeldBreed / kolommen, kVeldHoog / rijen, 2880});
        // On a tie the larger number of columns wins: a single tile gets 4, since 1 to 4 columns
        // all give 2880.
        if (cel >= beste.cel)
            beste = {kolommen, cel};
    }
    return beste;
}

// The rounded tile every drawn symbol stands on.
QPixmap tegel(const QColor& vlak)
{
    QPixmap tegel(120, 120);
    tegel.fill(Qt::transparent);
    QPainter p(&tegel);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(vlak);
    p.setPen(QPen(Palette::Navy, 3));
    p.drawRoundedRect(QRectF(6, 6, 108, 108), 18, 18);
    return tegel;
}

// A symbol whose picture is missing keeps its place: a plain tile.
QPixmap leegSymbool()
{
    return tegel(Palette::PanelYellow);
}

// "Ik sta er niet bij": a child who is not among the symbols, head and
// shoulders with a question mark beside them (an empty hook read as a "J").
QPixmap nietBijSymbool()
{
    QPixmap symbool = tegel(Qt::white);
    QPainter p(&symbool);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Palette::Navy, 3));
    // The shoulders run into the tile's lower edge.
    p.setBrush(QColor(0xA8, 0xB8, 0xD8));
    p.save();
    QPainterPath binnen;
    // The inside of the tile's border: its 3 wide pen is centred on 6, so the inner edge lies at
    // 7.5 and the radius shrinks from 18 to 16.5. The clip keeps the shoulders off the border;
    // restore() lifts it for the head.
    binnen.addRoundedRect(QRectF(7.5, 7.5, 105, 105), 16.5, 16.5);
    p.setClipPath(binnen);
    QPainterPath lijf;
    lijf.moveTo(22, 114);
    lijf.cubicTo(22, 84, 38, 74, 60, 74);
    lijf.cubicTo(82, 74, 98, 84, 98, 114);
    lijf.closeSubpath();
    p.drawPath(lijf);
    p.restore();
    p.drawEllipse(QPointF(60, 48), 19, 19);
    p.setBrush(QColor(0xFF, 0xD8, 0x20));
    p.drawEllipse(QPointF(90, 32), 17, 17);
    p.setPen(QPen(Palette::Navy, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath vraag;
    vraag.moveTo(84, 27);
    vraag.cubicTo(84, 19, 96, 19, 96, 27);
    vraag.cubicTo(96, 32, 90, 32, 90, 37);
    p.drawPath(vraag);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Navy);
    p.drawEllipse(QPointF(90, 43.5), 2.8, 2.8);
    return symbool;
}

} // namespace

frmWieBenJij::frmWieBenJij(Environment& environment, IGeluidSpeler& geluid, const Klas& klas, const QString& klasMap,
                           const QString& symboolMap)
    : AccessibleScreen(environment, Kind::Maximised),
      geluid_(geluid),
      klasMap_(klasMap)
{
    setObjectName(QStringLiteral("frmWieBenJij"));
    setCaption(QStringLiteral("Wie ben jij?"));
    setBackColor(Palette::ScreenGrey);

    lblVraag = new Label(this, QStringLiteral("lblVraag"), QStringLiteral("Wie ben jij?"));
    lblVraag->setForeColor(Palette::Navy);
    setFontPt(lblVraag, kVraag);
    place(lblVraag, {kLinks, 180, 7200, 600});

    cmdKlaar = new Button(this, QStringLiteral("cmdKlaar"), QString::fromUtf8("\u2714"), QColor(0x20, 0xC0, 0x20));
    cmdKlaar->setAccessibleName(QStringLiteral("Dat ben ik"));
    cmdKlaar->setToolTip(QStringLiteral("Dat ben ik"));
    setFontPt(cmdKlaar, kKnop);
    place(cmdKlaar, {9960, 120, 1800, 720});
    cmdKlaar->setEnabled(false);
    connect(cmdKlaar, &QAbstractButton::clicked, this, [this] { cmdKlaar_Click(); });

    struct Plek {
        QString naam;
        QPixmap plaatje;
    };
    QList<Plek> plekken;
    // Children past the 47th get no tile. With the extra tile 47 makes 48, which fills 8 columns
    // by 6 rows of 1200 twips.
    for (const Klas::Kind& k : klas.kinderen.mid(0, kMaxKinderen)) {
        const QPixmap plaatje = k.symbool.isEmpty()
                                    ? QPixmap()
                                    : Inlezen::pixmap(Symbolen::plaatjeVan(k.symbool, k.id, klasMap, symboolMap));
        plekken.append({k.naam, plaatje.isNull() ? leegSymbool() : plaatje});
        ids_ << k.id;
    }
    // Comes last and adds no id, so its index equals ids_.size(); imgSymbool_Click knows it by
    // that.
    plekken.append({QStringLiteral("Ik sta er niet bij"), nietBijSymbool()});

    shpGekozen_ = new Shape(this, QStringLiteral("shpGekozen"), Palette::Yellow);
    shpGekozen_->hide();
    const Raster r = raster(int(plekken.size()));
    // The name takes a fifth of the cell but at least 300, the picture the rest less 120 for the
    // gaps. A cell of 2400 gives 480, 1800 and 14 pt; one of 1200 gives 300, 780 and 10 pt.
    const int naamHoog = std::max(300, r.cel / 5);
    const int beeld = r.cel - naamHoog - 120;
    const DesignFont naamLetter{Face::Arial, naamHoog >= 450 ? 14.0 : 10.0, true};
    for (int i = 0; i < plekken.size(); ++i) {
        const int links = kLinks + (i % r.kolommen) * r.cel;
        const int boven = kBoven + (i / r.kolommen) * r.cel;
        auto* symbool = new ImageControl(this, indexedName("imgSymbool", i));
        symbool->setStretch(true);
        symbool->setPicture(plekken.at(i).plaatje);
        place(symbool, {links + (r.cel - beeld) / 2, boven, beeld, beeld});
        auto* naam = new Label(this, indexedName("lblNaam", i), plekken.at(i).naam);
        naam->setForeColor(Palette::Navy);
        naam->setHorizontalAlignment(Qt::AlignHCenter);
        naam->setShrinkToFit(true);
        setFontPt(naam, naamLetter);
        place(naam, {links + 30, boven + beeld + 30, r.cel - 60, naamHoog});
        symbool->nameAfter(naam);
        symbool->setCursor(Qt::PointingHandCursor);
        naam->setCursor(Qt::PointingHandCursor);
        connect(symbool, &ImageControl::clicked, this, [this, i] { imgSymbool_Click(i); });
        connect(naam, &Label::clicked, this, [this, i] { imgSymbool_Click(i); });
        symbolen_ << symbool;
        namen_ << naam;
        cellen_.append({links, boven - 60, r.cel, r.cel});
    }
}

void frmWieBenJij::Load() {}

void frmWieBenJij::closeRequested()
{
    // Closing the window is not choosing: the name prompt instead.
    Q_EMIT nietBij();
}

void frmWieBenJij::imgSymbool_Click(int index)
{
    if (index == ids_.size()) {
        Q_EMIT nietBij();
        return;
    }
    // Stands before the next test because gekozen_ is -1 until a choice is made, and an index of
    // -1 would pass for a second tap.
    if (index < 0 || index > ids_.size())
        return;
    if (index == gekozen_) {
        cmdKlaar_Click();
        return;
    }
    kies(index);
}

// Moves the choice to another child, undoing the old name's colour first. `index` must be valid in
// ids_, so the extra tile may not come here; imgSymbool_Click filters it out.
void frmWieBenJij::kies(int index)
{
    if (gekozen_ >= 0) {
        namen_.at(gekozen_)->setForeColor(Palette::Navy);
    }
    gekozen_ = index;
    place(shpGekozen_, cellen_.at(index));
    shpGekozen_->show();
    // Sent to the back, or the yellow shape could cover the picture and name it marks.
    shpGekozen_->lower();
    namen_.at(index)->setForeColor(Palette::Red);
    cmdKlaar->setEnabled(true);
    // A name has no voice of its own unless the teacher made one.
    const Inlezen::Bytes stem = Inlezen::lees(
        QDir(klasMap_).filePath(QStringLiteral("stemmen/%1.wav").arg(ids_.at(index))), Inlezen::kMaxGeluid);
    if (stem.ok())
        geluid_.speel(stem.bytes);
}

// Does nothing while no child is chosen, even when it is called without the button.
void frmWieBenJij::cmdKlaar_Click()
{
    if (gekozen_ >= 0 && gekozen_ < ids_.size())
        Q_EMIT bevestigd(ids_.at(gekozen_));
}
