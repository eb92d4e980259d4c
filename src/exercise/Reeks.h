#pragma once

#include <QString>

// Texts of the score and of the end of a series.
namespace Reeks {

// " punt" for exactly one point, " punten" otherwise (also for 0).
QString eenheid(const QString& score);

// The series-end message: L questions made, S points, and the question
// whether to practise again; six lines.
QString eindBericht(const QString& aantalOef, const QString& score);

// "seconde over" at 1, "seconden over" otherwise.
QString tijdTekst(int tijd);

// Numeric value of a caption as the old number parser reads it: leading
// blanks skipped, digits up to the first non-digit, 0 when none.
int waarde(const QString& tekst);

} // namespace Reeks
