#pragma once

#include <cstdint>

#include "exercise/Regelkeuze.h"

class IRandom;

// The walk through the question file: a random first line, a random step
// per series, and a jump back near the top when the walk runs past line 37.
struct Vraagvolgorde final : IRegelkeuze {
    bool Vervolg = false;     // false: the next question is the first of a series
    std::int16_t Stap = 0;    // 2 to 5
    std::int32_t RegelNr = 0; // 1 to 37

    // Drawn by "Starten", without a reseed.
    void trekStap(IRandom& toeval);
    // The line of the next question; reseeds at the first of a series.
    void kiesRegel(IRandom& toeval);

    void begin(IRandom& toeval) override { trekStap(toeval); }
    std::int32_t volgende(IRandom& toeval, bool eerste) override;
    std::int32_t vooruit() const override;
};
