/*
 * Draws uniform numbers from one Mersenne Twister engine, shared by all callers of defaultRandom()
 * and seeded from the clock when first asked for.
 */
#include "toolkit/Random.h"

#include <chrono>
#include <random>

namespace {

class ClockSeededRandom final : public IRandom {
public:
    ClockSeededRandom() { reseed(); }

    double next() override
    {
        // generate_canonical can round up to 1.0 on some libraries; keep r < 1.
        double r = std::generate_canonical<double, 53>(engine_);
        return r < 1.0 ? r : 0.0;
    }

    void reseed() override
    {
        // Restarts the whole sequence; draws after it owe nothing to earlier ones.
        const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        engine_.seed(static_cast<std::mt19937_64::result_type>(now));
    }

private:
    std::mt19937_64 engine_;
};

} // namespace

IRandom& defaultRandom()
{
    static ClockSeededRandom random;
    return random;
}
