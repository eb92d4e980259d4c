/*
 * Finds line breaks and a font size that let a text fit its box. fittingLines() wraps the text
 * with wrapLines() and tests the result with fits(), repeating both at smaller sizes until one
 * passes.
 */
#include "toolkit/TextFit.h"

#include <algorithm>

#include <QFontMetrics>
#include <QTextLayout>

namespace TextFit {

// By hand: a regular expression would load its library for this one label.
QString breakAtBlankRuns(const QString& text)
{
    constexpr qsizetype kRun = 8;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i) != QLatin1Char(' ')) {
            out += text.at(i++);
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text.at(end) == QLatin1Char(' '))
            ++end;
        if (end - i >= kRun)
            out += QLatin1Char('\n');
        else
            out += QStringView(text).mid(i, end - i);
        i = end;
    }
    return out;
}

QStringList wrapLines(const QString& text, const QFont& font, int width)
{
    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how much text the line takes, so it must be set before the start
            // and length are read.
            line.setLineWidth(width);
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            while (piece.endsWith(QLatin1Char(' ')))
                piece.chop(1);
            lines << piece;
        }
        layout.endLayout();
    }
    return lines;
}

bool fits(const QStringList& lines, const QFont& font, const QSize& box)
{
    const QFontMetrics metrics(font);
    // Word wrapping leaves a word wider than the box whole, so the width needs its own test.
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(line) > box.width())
            return false;
    }
    // The last line's baseline lies within the box: no line is lost below it.
    return (lines.size() - 1) * metrics.lineSpacing() + metrics.ascent() <= box.height();
}

QStringList fittingLines(const QString& text, QFont& font, const QSize& box)
{
    // This is -1 for a font set in points; such a font is not shrunk.
    const int full = font.pixelSize();
    const QStringList atFull = wrapLines(text, font, box.width());
    if (full <= 0 || fits(atFull, font, box))
        return atFull;
    const QFontMetrics metrics(font);
    // The most lines that pass the height test at full size: ascent 12, spacing 16 and height 45
    // give (45 - 12) / 16 + 1 = 3.
    const qsizetype held = std::max(1, (box.height() - metrics.ascent()) / metrics.lineSpacing() + 1);
    // The second limit is tried only when no size meets the first.
    for (const qsizetype most : {held, qsizetype(atFull.size())}) {
        QFont smaller = font;
        // Going down makes the first hit the largest: from 13 pixels it tries 12 to 6.
        for (int px = full - 1; px >= std::max(1, full / 2); --px) {
            smaller.setPixelSize(px);
            const QStringList lines = wrapLines(text, smaller, box.width());
            if (lines.size() <= most && fits(lines, smaller, box)) {
                font = smaller;
                return lines;
            }
        }
    }
    return atFull;
}

} // namespace TextFit
