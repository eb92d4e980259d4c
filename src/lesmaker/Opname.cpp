/*
 * Collects microphone samples as floats and judges their loudness block by block, which moves the
 * state from waiting to speaking to done. The raw recording is kept whole; trimming happens only
 * when klank() is asked for the word.
 */
#include "lesmaker/Opname.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr std::size_t kBlok = std::size_t(Opname::kBlokS * Stemklank::kRate);
constexpr std::size_t kMax = std::size_t(Stemklank::kMaxSeconden * Stemklank::kRate);
constexpr std::size_t kStilteNaWoord = std::size_t(Opname::kStilteNaWoordS * Stemklank::kRate);
} // namespace

void Opname::voeg(const std::int16_t* samples, std::size_t aantal)
{
    for (std::size_t i = 0; i < aantal && stand_ != Stand::Klaar; ++i) {
        ruw_.push_back(float(samples[i]) / 32768.0f);
        // A call may end mid-block: the remainder waits in ruw_ until later samples complete it.
        if (ruw_.size() - beoordeeld_ == kBlok) {
            blok(beoordeeld_, ruw_.size());
            beoordeeld_ = ruw_.size();
        }
        if (ruw_.size() >= kMax)
            stand_ = Stand::Klaar;
    }
}

void Opname::blok(std::size_t van, std::size_t tot)
{
    const Stemklank::Klank stuk(ruw_.begin() + std::ptrdiff_t(van), ruw_.begin() + std::ptrdiff_t(tot));
    float piek = 0;
    for (const float x : stuk)
        piek = std::max(piek, std::fabs(x));
    niveau_ = std::min(piek, 1.0f);
    // Silence counts only once speech was heard, and a louder block resets the count, so a short
    // pause within a word doesn't end it.
    if (Stemklank::rmsDb(stuk) > Stemklank::kStilteDb) {
        stand_ = Stand::Spreekt;
        stil_ = 0;
    } else if (stand_ == Stand::Spreekt) {
        stil_ += tot - van;
        if (stil_ >= kStilteNaWoord)
            stand_ = Stand::Klaar;
    }
}

Stemklank::Klank Opname::klank() const
{
    return Stemklank::verwerkt(ruw_);
}
