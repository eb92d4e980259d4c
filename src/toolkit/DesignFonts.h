#pragma once

#include <QString>

// The families the screens were designed with, and what is drawn in their
// place where they are not installed.
namespace DesignFonts {

// Names the installed family drawn for each design family: Liberation Sans,
// which has Arial's metrics.
void nameSubstitutes();

// The family a design font is made in: the design's own when it is
// installed, else the first installed substitute, else the design's name for
// Qt to look further. Named directly, an installed family spares Qt its
// search through fontconfig's fallbacks for a family it lacks, which costs
// more than making the font itself.
QString installedFamily(const QString& designFamily);

} // namespace DesignFonts
