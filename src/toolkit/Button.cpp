/*
 * Paints a push button's caption itself when Qt's own drawing would not fit it. shownLines()
 * measures the caption in faceRoom() and settles lines and font; paintEvent() leaves one line in
 * the button's own font to QPushButton, and otherwise draws an empty face with the caption over
 * it. Both paths end with the focus mark.
 */
#include "toolkit/Button.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "toolkit/Style.h"
#include "toolkit/TextFit.h"

Button::Button(QWidget* parent, const QString& name, const QString& caption, const QColor& face)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    if (face.isValid()) {
        QPalette pal = palette();
        pal.setColor(QPalette::Button, face);
        pal.setColor(QPalette::ButtonText, Qt::black);
        setPalette(pal);
        setProperty(kFaceColourProperty, face);
    }
    setAutoDefault(false);
}

QStringList Button::shownLines(QFont* font) const
{
    // The mnemonic's & is not drawn as such, so it must not count in the width.
    const QString plain = QString(text()).remove(QLatin1Char('&'));
    QFont shown = this->font();
    const QStringList lines = QFontMetrics(shown).horizontalAdvance(plain) <= faceRoom().width()
                                  ? QStringList{plain}
                                  : TextFit::fittingLines(plain, shown, faceRoom().size());
    if (font)
        *font = shown;
    return lines;
}

QRect Button::faceRoom() const
{
    // A 100 by 30 button leaves 92 by 26 for its caption.
    return rect().adjusted(4, 2, -4, -2);
}

void Button::paintEvent(QPaintEvent* event)
{
    QFont shown;
    if (shownLines(&shown).size() == 1 && shown == font()) {
        QPushButton::paintEvent(event);
        FocusMark::paintOver(this);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Emptied so that the style draws the face alone; the caption would otherwise appear twice.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    if (!isEnabled() && property(kFaceColourProperty).isValid())
        painter.setPen(kDisabledCaption);
    else
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const int shift = isDown() && property(kFaceColourProperty).isValid() ? 1 : 0;
    painter.setFont(shown);
    painter.drawText(faceRoom().translated(shift, shift), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                     text());
    // A widget takes one active painter at a time, so this one ends before the focus mark.
    painter.end();
    FocusMark::paintOver(this);
}
