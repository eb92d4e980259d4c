// kwekelo-luidheid: the loudness of WAVE files, for the content build.
//   kwekelo-luidheid FILE...   one line per file: its integrated loudness in LUFS
//   kwekelo-luidheid --doel    the loudness the voices and answer sounds are brought to
// Reads PCM of 8, 16, 24 or 32 bits and 32-bit float, mono or stereo.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/Luidheid.h"

namespace {

// Filled by lees(); after an error it may be half filled, so look at `fout` before using it.
struct Wave {
    // Interleaved as in the file: for stereo left, right, left, right. Whole-number formats are
    // scaled to -1 up to just below 1; floats are kept as stored.
    std::vector<float> samples;
    int kanalen = 0;
    int rate = 0;
};

// Little-endian number of n bytes, at most 4, built from the highest byte down: 34 12 becomes
// 0x1234. The caller must make sure the bytes are there.
std::uint32_t le(const unsigned char* p, int n)
{
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// Empty `fout` when read.
Wave lees(const char* pad, std::string& fout)
{
    Wave w;
    std::ifstream in(pad, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that did not open ends here; an empty one opens normally and fails the header test
    // below.
    if (!in.eof() && !in.good()) {
        fout = "cannot be read";
        return w;
    }
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        fout = "is not a WAVE file";
        return w;
    }
    int formaat = 0, bits = 0;
    std::size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::size_t lengte = le(&b[pos + 4], 4);
        const std::size_t begin = pos + 8;
        // The loop condition keeps begin within the file, so the subtraction cannot wrap, whereas
        // begin + lengte could where size_t is 32 bits.
        if (lengte > b.size() - begin) {
            fout = "has a chunk that runs past its end";
            return w;
        }
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && lengte >= 16) {
            formaat = int(le(&b[begin], 2));
            w.kanalen = int(le(&b[begin + 2], 2));
            w.rate = int(le(&b[begin + 4], 4));
            bits = int(le(&b[begin + 14], 2));
            // The extensible format keeps the real format code in the first two bytes of its
            // subformat, at offset 24.
            if (formaat == 0xFFFE && lengte >= 26)
                formaat = int(le(&b[begin + 24], 2));
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            // "fmt " must come before "data": without it formaat is still 0 and the file is
            // refused.
            const bool pcm = formaat == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool drijvend = formaat == 3 && bits == 32;
            if ((!pcm && !drijvend) || w.kanalen < 1 || w.kanalen > 2 || w.rate <= 0) {
                fout = "is not mono or stereo PCM or float";
                return w;
            }
            const int breed = bits / 8;
            // An incomplete last sample is dropped: 5 bytes of 16-bit sound give 2 samples.
            for (std::size_t i = begin; i + breed <= begin + lengte; i += breed) {
                const std::uint32_t v = le(&b[i], breed);
                float s = 0;
                // Floats are copied bit for bit. 8-bit is unsigned around 128, so 0 becomes -1.
                // Wider samples are shifted up until their sign bit is the top bit: 16-bit 0x4000
                // becomes 0x40000000, which is 0.5.
                if (drijvend)
                    std::memcpy(&s, &v, 4);
                else if (bits == 8)
                    s = (float(v) - 128.0f) / 128.0f;
                else
                    s = float(std::int32_t(v << (32 - bits))) / 2147483648.0f;
                w.samples.push_back(s);
            }
            return w;
        }
        // Chunks start at even offsets, so an odd length has a padding byte: 5 bytes from 20 put
        // the next chunk at 26.
        pos = begin + lengte + (lengte & 1);
    }
    fout = "has no sound";
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--doel") == 0) {
        std::printf("%.2f\n", Luidheid::kDoelLufs);
        return 0;
    }
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s FILE... | --doel\n", argv[0]);
        return 2;
    }
    // One bad file does not stop the others; it only makes the final status 1.
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        std::string fout;
        const Wave w = lees(argv[i], fout);
        if (!fout.empty()) {
            std::fprintf(stderr, "%s: %s\n", argv[i], fout.c_str());
            status = 1;
            continue;
        }
        // The count passed is per channel. lees() left `fout` empty, so kanalen is 1 or 2 and the
        // division holds.
        const double lufs = Luidheid::geintegreerd(w.samples.data(), w.samples.size() / w.kanalen, w.kanalen, w.rate);
        std::printf("%.2f\n", lufs);
    }
    return status;
}
