/*
 * Keeps the controls' places in twips and their fonts in points, and derives pixels from them at
 * the current scale. place() and setFontPt() record a design value and apply it at once;
 * setScale() applies the recorded values again, so rounding errors don't build up from one scale
 * to the next. layOut() feeds both from a table of rows. A layout stays in a shared list while it
 * lives, which is how scaleOf() finds the scale for a widget's window.
 */
#include "toolkit/TwipsLayout.h"

#include "toolkit/DesignFonts.h"
#include "toolkit/Palette.h"
#include "toolkit/Twips.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

std::vector<const TwipsLayout*>& layouts()
{
    static std::vector<const TwipsLayout*> all;
    return all;
}

} // namespace

TwipsLayout::TwipsLayout(QWidget& window) : window_(window)
{
    layouts().push_back(this);
}

TwipsLayout::~TwipsLayout()
{
    // Without this, scaleOf() would read a destroyed layout.
    std::erase(layouts(), this);
}

double TwipsLayout::scaleOf(const QWidget* widget)
{
    const QWidget* window = widget ? widget->window() : nullptr;
    for (const TwipsLayout* layout : layouts()) {
        if (&layout->window_ == window)
            return layout->scale_;
    }
    // A null widget, or a window that has no layout, counts as unscaled.
    return 1.0;
}

void TwipsLayout::setScale(double scale, QPoint origin)
{
    scale_ = scale;
    origin_ = origin;
    // Fonts go first, because placing an autoSize label measures its text in the current font.
    for (const FontSpec& f : fonts_)
        applyFont(f);
    for (const Placement& p : placements_)
        applyPlacement(p);
}

int TwipsLayout::toPixels(double twips) const
{
    return static_cast<int>(std::lround(twips * scale_ / kTwipsPerPixel));
}

TwipsLayout::Placement* TwipsLayout::findPlacement(const QWidget* control)
{
    for (Placement& p : placements_) {
        if (p.control == control)
            return &p;
    }
    return nullptr;
}

void TwipsLayout::place(QWidget* control, int left, int top, int width, int height)
{
    const QRectF twips(left, top, width, height);
    if (Placement* p = findPlacement(control)) {
        p->twips = twips;
        applyPlacement(*p);
        return;
    }
    placements_.push_back({control, twips});
    applyPlacement(placements_.back());
}

void TwipsLayout::place(QWidget* control, const TwipRect& twips)
{
    place(control, twips.left, twips.top, twips.width, twips.height);
}

void TwipsLayout::layOut(std::span<const LayoutRow> rows)
{
    for (const LayoutRow& row : rows) {
        auto* control = window_.findChild<QWidget*>(QLatin1String(row.name));
        // qFatal ends the program, so the control is not null below.
        if (!control)
            qFatal("%s has no control %s for its layout row", qPrintable(window_.objectName()), row.name);
        if (row.font.face != Face::Own)
            setFontPt(control, row.font);
        place(control, row.twips);
    }
}

void TwipsLayout::moveControl(QWidget* control, double left, double top)
{
    // Keeps the recorded size; a control that was not placed before is left alone.
    if (Placement* p = findPlacement(control)) {
        p->twips.moveTo(left, top);
        applyPlacement(*p);
    }
}

QRectF TwipsLayout::twipsOf(const QWidget* control) const
{
    for (const Placement& p : placements_) {
        if (p.control == control)
            return p.twips;
    }
    return {};
}

void TwipsLayout::applyPlacement(const Placement& p)
{
    if (!p.control)
        return;
    // Round the edges, not the size, so neighbouring controls stay flush.
    const int x0 = toPixels(p.twips.left());
    const int y0 = toPixels(p.twips.top());
    // At scale 1, left 100 and width 100 run from pixel 7 to 13, where a neighbour at 200 starts;
    // rounding the width by itself would give 7 and overlap it.
    const int x1 = toPixels(p.twips.left() + p.twips.width());
    const int y1 = toPixels(p.twips.top() + p.twips.height());
    // Only direct children of the window need the origin; deeper ones sit relative to a parent.
    const QPoint shift = p.control->parentWidget() == &window_ ? origin_ : QPoint();
    p.control->setGeometry(QRect(QPoint(x0, y0) + shift, QSize(std::max(1, x1 - x0), std::max(1, y1 - y0))));
    if (auto* label = qobject_cast<QLabel*>(p.control.data()); label && label->property("autoSize").toBool()) {
        label->adjustSize();
    }
}

void TwipsLayout::setFontPt(QWidget* control, const QString& family, double points, bool bold, bool underline)
{
    for (FontSpec& f : fonts_) {
        if (f.control == control) {
            f = {control, family, points, bold, underline};
            applyFont(f);
            return;
        }
    }
    fonts_.push_back({control, family, points, bold, underline});
    applyFont(fonts_.back());
}

namespace {

QString familyOf(Face face)
{
    // Face::Own would end up as Arial here, so layOut() and loadFonts() skip it beforehand.
    return face == Face::SansSerif ? Palette::sansSerif() : Palette::arial();
}

} // namespace

void TwipsLayout::setFontPt(QWidget* control, const DesignFont& font)
{
    setFontPt(control, familyOf(font.face), font.points, font.bold, font.underline);
}

void TwipsLayout::loadFonts(std::span<const LayoutRow> rows, double scale)
{
    for (const LayoutRow& row : rows) {
        if (row.font.face == Face::Own)
            continue;
        (void)QFontMetrics(fontAt({nullptr, familyOf(row.font.face), row.font.points, row.font.bold, false}, scale))
            .height();
    }
}

QFont TwipsLayout::fontAt(const FontSpec& f, double scale)
{
    // For example, 8.25 points is 11 pixels at scale 1, and 16.5 rounded to 17 at scale 1.5.
    QFont font(DesignFonts::installedFamily(f.family));
    // Points at 96 dots per inch, then the screen's scale.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.points * 96.0 / 72.0 * scale))));
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    return font;
}

void TwipsLayout::applyFont(const FontSpec& f)
{
    if (!f.control)
        return;
    f.control->setFont(fontAt(f, scale_));
}

QFont TwipsLayout::designFont(const QWidget* control) const
{
    for (const FontSpec& f : fonts_) {
        // Scale 1 gives the font as designed, whatever the window's current scale; a control
        // without a recorded font returns the one it has now.
        if (f.control == control)
            return fontAt(f, 1.0);
    }
    return control->font();
}

int TwipsLayout::designWidth(const QWidget* control) const
{
    const QRectF twips = twipsOf(control);
    // Null means zero width and height, which is also what twipsOf() returns for a control it
    // doesn't know.
    if (twips.isNull())
        return control->width();
    // Rounds the edges as applyPlacement() does, so the width matches the one on screen at scale
    // 1, save for its minimum of one pixel and autoSize labels.
    return static_cast<int>(std::lround((twips.left() + twips.width()) / kTwipsPerPixel) -
                            std::lround(twips.left() / kTwipsPerPixel));
}
