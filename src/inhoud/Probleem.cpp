/*
 * Words a fault in two layers: bestandsFout gives the Dutch text for a kind of fault, and the
 * methods of Probleem put the file, and the line if there is one, before the text they carry.
 */
#include "inhoud/Probleem.h"

QString Probleem::melding() const
{
    if (regel > 0)
        return QStringLiteral("%1, regel %2: %3").arg(bestand).arg(regel).arg(tekst);
    return QStringLiteral("%1: %2").arg(bestand, tekst);
}

QString Probleem::controleRegel() const
{
    if (regel > 0)
        return QStringLiteral("%1:%2: %3").arg(bestand).arg(regel).arg(tekst);
    return QStringLiteral("%1: %2").arg(bestand, tekst);
}

QString bestandsFout(Probleem::Soort soort, qint64 maxBytes)
{
    switch (soort) {
    case Probleem::Soort::Ontbreekt:
        return QStringLiteral("het bestand ontbreekt");
    case Probleem::Soort::GeenGewoonBestand:
        return QStringLiteral("dit is geen gewoon bestand (maar bijvoorbeeld een map of een apparaat)");
    case Probleem::Soort::TeGroot:
        // Whole megabytes, rounded down: 4194304 gives 4. Whoever reports TeGroot must pass the
        // bound, as the default would print 0.
        return QStringLiteral("het bestand is te groot (meer dan %1 MB)").arg(maxBytes / (1024 * 1024));
    case Probleem::Soort::GeenTekst:
        return QStringLiteral("dit is geen tekstbestand; sla het op als UTF-8 (of als \"Unicode\" met BOM)");
    case Probleem::Soort::GeenPlaatje:
        return QStringLiteral("geen plaatje dat het programma kan tonen");
    case Probleem::Soort::GeenGeluid:
        return QStringLiteral("geen WAVE-geluid dat het programma kan afspelen");
    case Probleem::Soort::GeenMuziek:
        return QStringLiteral("geen MIDI-bestand dat het programma kan spelen");
    // Onleesbaar ends here, and so do Geen and the kinds that concern one line of a file.
    default:
        return QStringLiteral("het bestand kan niet gelezen worden");
    }
}
