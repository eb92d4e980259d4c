// The music controls, the same on the menu and on both exercise screens but
// for a few places.
#pragma once

#include "Indeling.h"

namespace Indeling {

// Lists the rows of the two music icons, the hidden frame and the buttons inside it, for the
// screen named by scherm. The menu flag shifts the icons and the frame sideways and picks one of
// two tops for each option button. The rows keep the scherm pointer itself, so its text must
// outlive them.
inline std::vector<Rij> muziek(bool menu, const char* scherm)
{
    struct Knop {
        const char* naam;
        const char* tekst;
        int breedte;
        int topMenu;
        int topOefening;
    };
    // Only 5 and 6 differ between the screens: they change places, so optMuziek(5) has top 2160 on
    // the menu and 2520 on an exercise screen.
    static const Knop knoppen[7] = {
        {"optMuziek(0)", "even dansen ?", 1935, 360, 360},     {"optMuziek(1)", "Iers deuntje 1", 1815, 720, 720},
        {"optMuziek(2)", "kleine symfonie", 1935, 1080, 1080}, {"optMuziek(3)", "Iers deuntje 2", 1815, 1440, 1440},
        {"optMuziek(4)", "piano-muziek", 1815, 1800, 1800},    {"optMuziek(5)", "Iers deuntje 3", 1815, 2160, 2520},
        {"optMuziek(6)", "regendansje", 1815, 2520, 2160},
    };
    const Letter sansSerif{"MS Sans Serif", 12};
    std::vector<Rij> rijen = {
        {.naam = "imgMuziek",
         .soort = "ImageControl",
         .in = scherm,
         .twips = {menu ? 1080 : 240, 7560, 630, 630},
         .tekst = QStringLiteral("MUZIEK : aan / uit"),
         .plaatje = true},
        {.naam = "imgMuziek2",
         .soort = "ImageControl",
         .in = scherm,
         .twips = {menu ? 1800 : 960, 7560, 630, 630},
         .tekst = QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"),
         .plaatje = true},
        {.naam = "fraMuziek",
         .soort = "Frame",
         .in = scherm,
         .twips = {menu ? 240 : 120, 3840, 2295, 3495},
         .tekst = QStringLiteral(" Kies de muziek :"),
         .letter = {"Arial", 12, true},
         .voor = Marine,
         .achter = LichtGeel,
         .zichtbaar = false},
        {.naam = "cmdMuziekKeuze",
         .soort = "Button",
         .in = "fraMuziek",
         .twips = {720, 3000, 855, 375},
         .tekst = QStringLiteral("O.K."),
         .letter = sansSerif},
    };
    // Left and top count from the frame's corner. The buttons keep zichtbaar true although
    // fraMuziek is hidden, as that field holds a control's own visibility. waarde is set to false
    // and not left empty: no tune is selected yet.
    for (const Knop& k : knoppen) {
        rijen.push_back({.naam = k.naam,
                         .soort = "OptionButton",
                         .in = "fraMuziek",
                         .twips = {120, menu ? k.topMenu : k.topOefening, k.breedte, 345},
                         .tekst = QString::fromUtf8(k.tekst),
                         .letter = sansSerif,
                         .achter = LichtGeel,
                         .waarde = false});
    }
    return rijen;
}

} // namespace Indeling
