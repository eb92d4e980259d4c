#pragma once

#include <cstddef>
#include <cstdint>

#include "lesmaker/Stemklank.h"

// One recording of a word as the samples come in from the microphone (mono,
// 16-bit, Stemklank::kRate): it ends by itself once the word has been
// followed by a moment of silence, or after Stemklank::kMaxSeconden. Knows
// nothing of a device, so a test feeds it what it likes.
class Opname {
public:
    static constexpr double kStilteNaWoordS = 0.7;
    static constexpr double kBlokS = 0.02; // the level is judged per block of 20 ms

    enum class Stand { Wachten, Spreekt, Klaar };

    // Samples after the end are ignored.
    void voeg(const std::int16_t* samples, std::size_t aantal);
    // Ends it now (the stop button).
    void stop() { stand_ = Stand::Klaar; }

    Stand stand() const { return stand_; }
    bool klaar() const { return stand_ == Stand::Klaar; }
    // The loudest sample of the latest block, 0 to 1: the level meter.
    float niveau() const { return niveau_; }
    double seconden() const { return double(ruw_.size()) / Stemklank::kRate; }

    // The word as stored: trimmed and at the shipped voices' loudness; empty
    // when nothing louder than silence was heard.
    Stemklank::Klank klank() const;

private:
    void blok(std::size_t van, std::size_t tot);

    Stemklank::Klank ruw_;
    std::size_t beoordeeld_ = 0; // samples judged in whole blocks
    std::size_t stil_ = 0;       // samples of silence since the word
    Stand stand_ = Stand::Wachten;
    float niveau_ = 0;
};
