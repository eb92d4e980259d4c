#pragma once

#include <QRgb>

#include <span>

#include "exercise/Vraagbestand.h"

struct Environment;
class IGeluidSpeler;
class frmMuziek;
class frmOefening;

// The exercise table: all the program knows of an exercise, in one row. The
// flow, the menu, the content check, the teachers' overview page, the fuzz
// target and the tests read it here.
namespace Oefeningen {

struct Oefening {
    int nummer;                   // 1, 2, ...: the menu button's key and the screen's title
    const char* vraagBestand;     // its question file in Data
    Vraagbestand::Oefening soort; // which fields of a line are pictures
    const char* knop;             // the menu button's caption
    QRgb knopKleur;               // its face
    int knopLinks;                // its place on the menu, in twips
    int knopBoven;
    const char* overzicht; // the heading of its part of the overview page
    // A new exercise screen, not yet shown.
    frmOefening* (*maak)(Environment& environment, frmMuziek& muziek, IGeluidSpeler& geluid);
};

// Every exercise, by number from 1.
std::span<const Oefening> alle();
// Exercise `nummer`; nullptr for a number that is none.
const Oefening* met(int nummer);

} // namespace Oefeningen
