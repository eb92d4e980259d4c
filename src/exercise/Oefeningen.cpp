#include "exercise/Oefeningen.h"

#include "exercise/frmKwekelo1.h"
#include "exercise/frmKwekelo2.h"

namespace {

using Oefeningen::Oefening;

template <typename Scherm>
frmOefening* maak(const Oefening& rij, Environment& environment, frmMuziek& muziek, IGeluidSpeler& geluid)
{
    return new Scherm(rij, environment, muziek, geluid);
}
// The content build reads each row's question file and kind (the voices of
// its word fields), so both stay on the row's first line in this form.
// clang-format off
constexpr Oefening kOefeningen[] = {
    {1, "kwekelo1.txt", Vraagsoort::Plaatje, "oefening 1", 0xFFFFFF00, 240, 1920,
     "Oefening 1: welk woord hoort bij het plaatje?", &maak<frmKwekelo1>, &frmKwekelo1::laadLetters},
    {2, "kwekelo2.txt", Vraagsoort::Woord, "oefening 2", 0xFF00FF00, 2760, 1920,
     "Oefening 2: welk plaatje hoort bij het woord?", &maak<frmKwekelo2>, &frmKwekelo2::laadLetters},
};
// clang-format on

static_assert(
    [] {
        // met() takes row nummer - 1 without searching, so a row out of order would open the wrong
        // exercise; here it stops the build.
        for (std::size_t i = 0; i < std::size(kOefeningen); ++i) {
            if (kOefeningen[i].nummer != int(i) + 1)
                return false;
        }
        return true;
    }(),
    "the exercises are listed by number, from 1");

} // namespace

namespace Oefeningen {

std::span<const Oefening> alle()
{
    return kOefeningen;
}

const Oefening* met(int nummer)
{
    if (nummer < 1 || nummer > int(std::size(kOefeningen)))
        return nullptr;
    return &kOefeningen[nummer - 1];
}

} // namespace Oefeningen
