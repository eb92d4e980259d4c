#pragma once

#include <cstdint>

class IRandom;

// Chooses the line of the question file that each question of a series asks.
// The game walks the file (Vraagvolgorde); a choice made for one child can
// stand in for the walk without the series or the screens knowing.
class IRegelkeuze {
public:
    virtual ~IRegelkeuze() = default;

    // "Starten": a series begins.
    virtual void begin(IRandom& toeval) = 0;
    // The line of the next question, 1 to 37; `eerste` for the first of a
    // series.
    virtual std::int32_t volgende(IRandom& toeval, bool eerste) = 0;
    // The line the next question of this series will ask when that is known
    // without a draw; 0 otherwise. Draws nothing.
    virtual std::int32_t vooruit() const = 0;
};
