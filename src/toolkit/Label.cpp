/*
 * Draws a plain-text caption with its own line breaks and font size, and turns presses and
 * releases into clicks. For a wrapping label, paintEvent takes the lines and font from shownLines
 * and draws them joined by line feeds, so nothing is wrapped at draw time. With word wrap off, the
 * base class paints the text and no fitting takes place. The mouse handlers share pressed_, which
 * the press sets and the move and release read.
 */
#include "toolkit/Label.h"

#include <algorithm>
#include <cmath>

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "toolkit/Screen.h"
#include "toolkit/Style.h"
#include "toolkit/TextFit.h"

Label::Label(QWidget* parent, const QString& name, const QString& caption) : QLabel(caption, parent)
{
    setObjectName(name);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    if (property("autoSize").toBool())
        adjustSize();
}

void Label::setForeColor(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, colour);
    setPalette(pal);
}

void Label::setBackColor(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    // Without this the background stays unpainted and the label clear, whatever the palette says.
    setAutoFillBackground(true);
}

void Label::setAutoSize(bool autoSize)
{
    // setCaption reads this property back to decide whether a new text resizes the label.
    setProperty("autoSize", autoSize);
    setWordWrap(!autoSize);
    if (autoSize)
        adjustSize();
}

void Label::setHorizontalAlignment(Qt::Alignment alignment)
{
    setAlignment(alignment | Qt::AlignTop);
}

void Label::setShrinkToFit(bool shrink)
{
    shrinkToFit_ = shrink;
    update();
}

void Label::setBreakAtBlankRuns(bool breakAtRuns)
{
    breakAtBlankRuns_ = breakAtRuns;
    update();
}

QStringList Label::shownLines(QFont* font) const
{
    QString caption = text();
    if (breakAtBlankRuns_)
        caption = TextFit::breakAtBlankRuns(caption);
    QFont shown = this->font();
    QStringList lines;
    const Screen* screen = Screen::of(this);
    if (!wordWrap() || shrinkToFit_) {
        lines = caption.split(QLatin1Char('\n'));
    } else if (screen) {
        // The lines and the size the text has in its box at the design size.
        QFont design = screen->designFont(this);
        const int designFull = design.pixelSize();
        const QRectF twips = screen->twipsOf(this);
        // Both edges are rounded, not the height: from 100 to 335 twips gives 22 - 7 = 15 pixels,
        // where 235 twips alone would round to 16.
        const int designHeight =
            twips.isNull()
                ? height()
                : int(std::lround(twips.bottom() / kTwipsPerPixel) - std::lround(twips.top() / kTwipsPerPixel));
        lines = TextFit::fittingLines(caption, design, QSize(screen->designWidth(this), designHeight));
        // A reduction found at the design size is carried over in proportion: 20 to 18 pixels
        // there turns 30 into 27 here.
        if (design.pixelSize() != designFull && shown.pixelSize() > 0)
            shown.setPixelSize(
                std::max(1, int(std::lround(shown.pixelSize() * double(design.pixelSize()) / designFull))));
    } else {
        lines = TextFit::wrapLines(caption, shown, width());
    }
    if (wordWrap()) {
        const int full = shown.pixelSize();
        // Goes down a pixel at a time, at the lowest to half the size, rounded down: 21 ends at
        // 10. A font set in points has pixelSize() -1 and skips the loop.
        for (int px = full; px > full / 2 && !TextFit::fits(lines, shown, size());)
            shown.setPixelSize(--px);
    }
    if (font)
        *font = shown;
    return lines;
}

void Label::paintEvent(QPaintEvent* event)
{
    if (!wordWrap() || text().isEmpty()) {
        // Sized to its text: nothing to fit.
        QLabel::paintEvent(event);
    } else {
        QFont shown;
        const QStringList lines = shownLines(&shown);
        QPainter painter(this);
        painter.setFont(shown);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(rect(), static_cast<int>(alignment()), lines.join(QLatin1Char('\n')));
    }
    FocusMark::paintOver(this);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    notePress(event);
    QLabel::mousePressEvent(event);
}

void Label::mouseMoveEvent(QMouseEvent* event)
{
    noteMove(pressed_, event);
    QLabel::mouseMoveEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = isClick(pressed_, this, event);
    QLabel::mouseReleaseEvent(event);
    // Emitted last, so a slot runs after the base class has finished with the release.
    if (click)
        Q_EMIT clicked();
}

void Label::connectNotify(const QMetaMethod& signal)
{
    // Only a label whose clicked signal gets connected is made clickable; others stay plain text.
    if (signal == QMetaMethod::fromSignal(&Label::clicked))
        becomeClickable(*this);
    QLabel::connectNotify(signal);
}
