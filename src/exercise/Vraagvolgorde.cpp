#include "exercise/Vraagvolgorde.h"

#include "toolkit/Random.h"

void Vraagvolgorde::trekStap(IRandom& toeval)
{
    Stap = static_cast<std::int16_t>(toeval.volgende() * 4 + 2);
}

void Vraagvolgorde::kiesRegel(IRandom& toeval)
{
    if (!Vervolg) {
        std::int32_t x = 0;
        do {
            toeval.herzaai();
            x = static_cast<std::int32_t>(toeval.volgende() * 37 + 1);
        } while (x > 37);
        RegelNr = x;
        return;
    }
    RegelNr += Stap;
    if (RegelNr <= 37)
        return;
    RegelNr = static_cast<std::int32_t>(toeval.volgende() * 10 + 1);
}
