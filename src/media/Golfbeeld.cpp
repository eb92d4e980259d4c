#include "media/Golfbeeld.h"

#include "audio/AudioLibraries.h"
#include "audio/AudioOutput.h"

#include <QtEndian>

#include <cstring>

// SDL allocates what a chunk's length field claims before it reads, so a
// 50-byte file that claims 2 GB of sound would cost 2 GB.
QByteArray metEerlijkeLengtes(const QByteArray& image)
{
    // SDL also reads a WAVE without its RIFF header: the chunks start at 4.
    qsizetype at = 0;
    if (image.size() >= 12 && image.startsWith("RIFF") && image.mid(8, 4) == "WAVE")
        at = 12;
    else if (image.startsWith("WAVE"))
        at = 4;
    else
        return image;
    QByteArray eerlijk = image;
    while (at + 8 <= eerlijk.size()) {
        const quint32 lengte = qFromLittleEndian<quint32>(eerlijk.constData() + at + 4);
        const qsizetype rest = eerlijk.size() - at - 8;
        if (qsizetype(lengte) > rest) {
            qToLittleEndian(quint32(rest), eerlijk.data() + at + 4);
            break;
        }
        at += 8 + qsizetype(lengte) + qsizetype(lengte & 1); // chunks are word aligned
    }
    return eerlijk;
}

namespace {

// The samples of an image as SDL reads them, freed with the holder.
struct GeladenGolf {
    SDL_AudioSpec formaat{};
    Uint8* pcm = nullptr;
    Uint32 lengte = 0;

    explicit GeladenGolf(const QByteArray& wavImage)
    {
        const SdlFunctions* sdl = sdlLibrary();
        if (wavImage.isEmpty() || !sdl)
            return;
        // Lengths cut to what the image holds: SDL allocates what they claim.
        const QByteArray image = metEerlijkeLengtes(wavImage);
        SDL_RWops* bron = sdl->SDL_RWFromConstMem(image.constData(), int(image.size()));
        Uint8* gelezen = nullptr;
        if (bron && sdl->SDL_LoadWAV_RW(bron, 1, &formaat, &gelezen, &lengte))
            pcm = gelezen;
    }
    ~GeladenGolf()
    {
        if (pcm)
            sdlLibrary()->SDL_FreeWAV(pcm);
    }
    GeladenGolf(const GeladenGolf&) = delete;
    GeladenGolf& operator=(const GeladenGolf&) = delete;
};

} // namespace

bool isWaveImage(const QByteArray& wavImage)
{
    return GeladenGolf(wavImage).pcm != nullptr;
}

std::vector<float> decodeerGolfbeeld(const QByteArray& wavImage)
{
    GeladenGolf golf(wavImage);
    if (!golf.pcm)
        return {};
    Uint32 pcmLength = golf.lengte;

    // SDL_AudioCVT rather than SDL_AudioStream: the stream drops the tail of a
    // resampled sound in SDL 2.26.
    // A file may end, or lie, in the middle of a frame; the converter gets
    // whole frames only, so what comes out is whole stereo frames too.
    const Uint32 frameBytes = Uint32(SDL_AUDIO_BITSIZE(golf.formaat.format) / 8) * golf.formaat.channels;
    if (frameBytes > 0)
        pcmLength -= pcmLength % frameBytes;
    SDL_AudioCVT cvt;
    if (pcmLength == 0 || frameBytes == 0 ||
        sdlLibrary()->SDL_BuildAudioCVT(&cvt, golf.formaat.format, golf.formaat.channels, golf.formaat.freq,
                                        AUDIO_F32SYS, AudioOutput::Channels, AudioOutput::SampleRate) < 0) {
        return {};
    }
    std::vector<Uint8> work(std::size_t(pcmLength) * std::size_t(cvt.len_mult));
    std::memcpy(work.data(), golf.pcm, pcmLength);
    cvt.buf = work.data();
    cvt.len = int(pcmLength);
    if (cvt.needed && sdlLibrary()->SDL_ConvertAudio(&cvt) < 0)
        return {};
    const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;

    std::vector<float> samples(std::size_t(bytes) / sizeof(float));
    if (!samples.empty())
        std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return samples;
}
