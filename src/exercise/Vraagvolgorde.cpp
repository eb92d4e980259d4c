/*
 * Walks the file with a step fixed per series, redrawing the line near the top once it passes the
 * last played one.
 */
#include "exercise/Vraagvolgorde.h"

#include "exercise/Vraagbestand.h"
#include "toolkit/Random.h"

void Vraagvolgorde::trekStap(IRandom& toeval)
{
    // The cast cuts off the fraction: a draw of 0.5 gives 4.
    Stap = static_cast<std::int16_t>(toeval.next() * 4 + 2);
}

void Vraagvolgorde::kiesRegel(IRandom& toeval)
{
    if (!Vervolg) {
        std::int32_t x = 0;
        do {
            // Each attempt reseeds, a repeated one too.
            toeval.reseed();
            x = static_cast<std::int32_t>(toeval.next() * Vraagbestand::kGespeeldeRegels + 1);
        } while (x > Vraagbestand::kGespeeldeRegels);
        RegelNr = x;
        return;
    }
    RegelNr += Stap;
    if (RegelNr <= Vraagbestand::kGespeeldeRegels)
        return;
    RegelNr = static_cast<std::int32_t>(toeval.next() * 10 + 1);
}

std::int32_t Vraagvolgorde::vooruit() const
{
    // The step past line 37 draws a line near the top.
    return RegelNr + Stap <= Vraagbestand::kGespeeldeRegels ? RegelNr + Stap : 0;
}

std::int32_t Vraagvolgorde::volgende(IRandom& toeval, bool eerste)
{
    Vervolg = !eerste;
    kiesRegel(toeval);
    return RegelNr;
}
