#pragma once

#include <array>
#include <cstddef>

// The eight tunes in Geluid. The music host holds a tune by its number; the
// start tune has no button of its own on the tune panel.
struct Deuntje {
    int nummer;
    const char* bestand;
    const char* knop; // the tune button's caption; nullptr for the start tune
};

inline constexpr std::array<Deuntje, 8> kDeuntjes{{
    {1, "wilucome.mid", "Iers deuntje 1"},
    {2, "ballet.mid", "kleine symfonie"},
    {3, "highreel.mid", "Iers deuntje 3"},
    {4, "furelise2.mid", "piano-muziek"},
    {5, "duits.mid", "even dansen ?"},
    {6, "singingrain.mid", "regendansje"},
    {7, "pipeswed.mid", "Iers deuntje 2"},
    {8, "cooleys.mid", nullptr},
}};

constexpr int kStartDeuntje = 8;
// How often a tune plays before the music stops by itself.
constexpr int kHerhalingen = 20;

static_assert(
    [] {
        for (std::size_t i = 0; i < kDeuntjes.size(); ++i) {
            if (kDeuntjes[i].nummer != int(i) + 1)
                return false;
        }
        return true;
    }(),
    "the tunes are listed by number, from 1");
