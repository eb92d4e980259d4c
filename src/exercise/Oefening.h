#pragma once

#include <QRgb>
#include <QString>

#include "exercise/Vraagsoort.h"

struct Environment;
class IGeluidSpeler;
class frmMuziek;
class frmOefening;

namespace Oefeningen {

// One row of the exercise table (Oefeningen.h): all the program knows of an
// exercise. Apart from the table, so the screens that the rows make can be
// handed their own row without including the table.
struct Oefening {
    int nummer;               // 1, 2, ...: the menu button's key and the screen's title
    const char* vraagBestand; // its question file in Data
    Vraagsoort soort;         // what the fields of its lines hold (Vraagsoort.h)
    const char* knop;         // the menu button's caption
    QRgb knopKleur;           // its face
    int knopLinks;            // its place on the menu, in twips
    int knopBoven;
    const char* overzicht; // the heading of its part of the overview page
    // A new exercise screen for this row (`rij`), not yet shown.
    frmOefening* (*maak)(const Oefening& rij, Environment& environment, frmMuziek& muziek, IGeluidSpeler& geluid);
    // Loads its screen's fonts at a scale, ahead of the first opening.
    void (*laadLetters)(double scale);

    // Its question file within a content folder, as the checker names it:
    // "Data/kwekelo1.txt".
    QString bestand() const { return QStringLiteral("Data/") + QLatin1String(vraagBestand); }
};

} // namespace Oefeningen
