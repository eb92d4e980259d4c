#pragma once

#include <array>
#include <cstddef>

// The tunes in Geluid, all a tune is in one row. The music host holds a tune
// by its number; every tune but the start tune has a button on the tune
// panel, which lists them in the order of their buttons, not of their numbers.
struct Deuntje {
    int nummer;
    const char* bestand;
    const char* knop; // the tune button's caption; nullptr for the start tune
    int knopIndex;    // the button optMuziek(knopIndex), also its row on the menu's panel; -1: none
    int rijOefening;  // its row on the exercise screens' panel
    int breedte;      // the button's width in twips
};

// clang-format off
inline constexpr std::array kDeuntjes{
    Deuntje{1, "wilucome.mid",    "Iers deuntje 1",    1, 1, 1815},
    Deuntje{2, "ballet.mid",      "kleine symfonie",   2, 2, 1935},
    Deuntje{3, "highreel.mid",    "Iers deuntje 3",    5, 6, 1815},
    Deuntje{4, "furelise2.mid",   "piano-muziek",      4, 4, 1815},
    Deuntje{5, "duits.mid",       "even dansen ?",     0, 0, 1935},
    Deuntje{6, "singingrain.mid", "regendansje",       6, 5, 1815},
    Deuntje{7, "pipeswed.mid",    "Iers deuntje 2",    3, 3, 1815},
    Deuntje{8, "cooleys.mid",     nullptr,            -1, -1, 0},
};
// clang-format on

constexpr int kStartDeuntje = 8;
// How often a tune plays before the music stops by itself.
constexpr int kHerhalingen = 20;

namespace DeuntjesTabel {

constexpr int knoppen()
{
    int n = 0;
    for (const Deuntje& d : kDeuntjes)
        n += d.knop != nullptr;
    return n;
}

// Every button index and every exercise row from 0 to the last button exactly once.
constexpr bool plaatsenKloppen()
{
    for (int plek = 0; plek < knoppen(); ++plek) {
        int index = 0, rij = 0;
        for (const Deuntje& d : kDeuntjes) {
            index += d.knop && d.knopIndex == plek;
            rij += d.knop && d.rijOefening == plek;
        }
        if (index != 1 || rij != 1)
            return false;
    }
    return true;
}

} // namespace DeuntjesTabel

// The tune panel's buttons.
inline constexpr int kKnoppen = DeuntjesTabel::knoppen();

// The tune behind button `Index` (0 to kKnoppen - 1).
constexpr const Deuntje& knopDeuntje(int Index)
{
    for (const Deuntje& d : kDeuntjes) {
        if (d.knop && d.knopIndex == Index)
            return d;
    }
    return kDeuntjes[std::size_t(kStartDeuntje - 1)];
}

static_assert(
    [] {
        for (std::size_t i = 0; i < kDeuntjes.size(); ++i) {
            if (kDeuntjes[i].nummer != int(i) + 1)
                return false;
        }
        return true;
    }(),
    "the tunes are listed by number, from 1");
static_assert(kStartDeuntje >= 1 && kStartDeuntje <= int(kDeuntjes.size()) &&
                  kDeuntjes[std::size_t(kStartDeuntje - 1)].knop == nullptr && kKnoppen == int(kDeuntjes.size()) - 1,
              "every tune but the start tune has a button");
static_assert(DeuntjesTabel::plaatsenKloppen(),
              "each button has its own place on both panels, numbered from 0 without a gap");
