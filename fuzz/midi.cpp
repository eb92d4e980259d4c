// The MIDI checks before the music player and in the content check on any bytes; what it lets through
// is loaded and played by the real player (FluidSynth), rendered offline.
#include "FuzzSteun.h"

#include "audio/FluidPlayer.h"
#include "audio/MidiImage.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The content check's stricter look never lets through what the player refuses.
    const bool leesbaar = midiTracksReadable(bytesVan(data, size));
    if (!isMidiImage(bytesVan(data, size))) {
        FUZZ_EIS(!leesbaar);
        return 0;
    }
    // One player for the run: loading the SoundFont for each input is slow.
    static FluidPlayer speler(nullptr);
    const QString pad = schrijfKlad(QStringLiteral("Geluid/fuzz.mid"), data, size);
    speler.setFile(pad);
    speler.setRepeatCount(2);
    speler.play();
    std::vector<float> buffer(2 * 4096);
    for (int blok = 0; blok < 4; ++blok)
        speler.render(buffer.data(), 4096);
    speler.state();
    speler.stop();
    return 0;
}
