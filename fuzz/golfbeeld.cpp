// The sound image decoding on any bytes, as playing a sound effect does it.
#include "FuzzSteun.h"

#include "audio/AudioOutput.h"
#include "media/Golfbeeld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<float> samples = decodeerGolfbeeld(bytesVan(data, size));
    FUZZ_EIS(samples.size() % AudioOutput::Channels == 0);
    return 0;
}
