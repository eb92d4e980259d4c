#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

// Fitting a control's text into its box: the lines it breaks into and the
// font size at which they fit. Labels and buttons draw what these give.
namespace TextFit {

// Each run of eight or more blanks becomes one line break.
QString breakAtBlankRuns(const QString& text);

// Breaks a text into lines as word wrapping within a width does; a line
// break in the text always starts a new line. Blanks at the end of a line
// take no room.
QStringList wrapLines(const QString& text, const QFont& font, int width);

// Every line is as wide as the box or narrower, and the last line's baseline
// lies within it.
bool fits(const QStringList& lines, const QFont& font, const QSize& box);

// A font other than the one designed for (a metric-compatible font missing)
// is often wider: the text, wrapped within the box's width, takes more lines
// than the box holds. Returns the lines at the largest pixel size, down to
// half, at which they fit, preferring no more lines than the box holds at the
// full size, and sets `font` to it; when none fits, the lines at the full
// size, `font` unchanged.
QStringList fittingLines(const QString& text, QFont& font, const QSize& box);

} // namespace TextFit
