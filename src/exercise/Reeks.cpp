/*
 * Makes the Dutch texts around the score and the clock, with the singular or plural that fits the
 * number. Scores arrive as caption text and are read by waarde() first.
 */
#include "exercise/Reeks.h"

namespace Reeks {

int waarde(const QString& tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst.at(i) == QLatin1Char(' '))
        ++i;
    bool negatief = false;
    if (i < tekst.size() && (tekst.at(i) == QLatin1Char('-') || tekst.at(i) == QLatin1Char('+'))) {
        negatief = tekst.at(i) == QLatin1Char('-');
        ++i;
    }
    long long getal = 0;
    // isDigit() also accepts digits of other scripts; the limit of 128 leaves only '0' to '9', for
    // which the subtraction is right. "12a" gives 12 and " -3" gives -3.
    while (i < tekst.size() && tekst.at(i).isDigit() && tekst.at(i).unicode() < 128) {
        getal = getal * 10 + (tekst.at(i).unicode() - '0');
        if (getal > 1000000000)
            break;
        ++i;
    }
    return static_cast<int>(negatief ? -getal : getal);
}

QString eenheid(const QString& score)
{
    // Compares the value and not the text, so " 1" is singular too.
    return waarde(score) == 1 ? QStringLiteral(" punt") : QStringLiteral(" punten");
}

QString eindBericht(const QString& aantalOef, const QString& score)
{
    const QString crlf = QStringLiteral("\r\n");
    // The unit brings its own leading space, so score and unit are joined directly.
    return QStringLiteral("Deze oefeningenreeks is ten einde.") + crlf + QStringLiteral("Je hebt ") + aantalOef +
           QStringLiteral(" oefeningen gemaakt.") + crlf + crlf + QStringLiteral("Je hebt ") + score + eenheid(score) +
           QStringLiteral(" behaald.") + crlf + crlf + QStringLiteral("Wil je nog eens oefenen ?");
}

QString tijdTekst(int tijd)
{
    return tijd == 1 ? QStringLiteral("seconde over") : QStringLiteral("seconden over");
}

} // namespace Reeks
