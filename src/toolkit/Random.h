#pragma once

// The one uniform generator of the process, behind an interface so tests can
// script the draws.
class IRandom {
public:
    virtual ~IRandom() = default;
    // A draw r with 0 <= r < 1.
    virtual double next() = 0;
    // Reseeds from the clock.
    virtual void reseed() = 0;
};

IRandom& defaultRandom();
