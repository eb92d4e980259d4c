#include "media/Geluid.h"

#include "media/AudioOutput.h"
#include "shell/toolkit/Paths.h"

#include <QFile>

#include <SDL.h>

#include <cstring>
#include <vector>

QByteArray LeesGeluid(const QString& name)
{
    QFile file(Paden::contentRoot() + QStringLiteral("/Geluid/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};

    QByteArray image;
    char piece[1024];
    for (;;) {
        const qint64 got = file.read(piece, sizeof piece);
        if (got < 0)
            return {};
        if (got == 0)
            break;
        image.append(piece, got);
    }
    return image;
}

bool isWaveImage(const QByteArray& wavImage)
{
    if (wavImage.isEmpty())
        return false;
    SDL_RWops* source = SDL_RWFromConstMem(wavImage.constData(), int(wavImage.size()));
    if (!source)
        return false;
    SDL_AudioSpec spec {};
    Uint8* pcm = nullptr;
    Uint32 pcmLength = 0;
    if (!SDL_LoadWAV_RW(source, 1, &spec, &pcm, &pcmLength))
        return false;
    SDL_FreeWAV(pcm);
    return true;
}

namespace {

// The image in the device format (f32 stereo at the device rate); empty when
// it is no WAVE file SDL can read.
std::vector<float> decodeForDevice(const QByteArray& wavImage)
{
    SDL_RWops* source = SDL_RWFromConstMem(wavImage.constData(), int(wavImage.size()));
    if (!source)
        return {};
    SDL_AudioSpec spec {};
    Uint8* pcm = nullptr;
    Uint32 pcmLength = 0;
    if (!SDL_LoadWAV_RW(source, 1, &spec, &pcm, &pcmLength))
        return {};

    // SDL_AudioCVT rather than SDL_AudioStream: the stream drops the tail of a
    // resampled sound in SDL 2.26.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                          AudioOutput::Channels, AudioOutput::SampleRate) < 0) {
        SDL_FreeWAV(pcm);
        return {};
    }
    std::vector<Uint8> work(std::size_t(pcmLength) * std::size_t(cvt.len_mult));
    std::memcpy(work.data(), pcm, pcmLength);
    SDL_FreeWAV(pcm);
    cvt.buf = work.data();
    cvt.len = int(pcmLength);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        return {};
    const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;

    std::vector<float> samples(std::size_t(bytes) / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return samples;
}

class SdlGeluidSpeler final : public IGeluidSpeler
{
public:
    void speel(const QByteArray& wavImage) override
    {
        if (wavImage.isEmpty())
            return;
        AudioOutput& output = AudioOutput::instance();
        if (!output.open())
            return;
        std::vector<float> samples = decodeForDevice(wavImage);
        if (!samples.empty())
            output.playEffect(std::move(samples));
    }
};

} // namespace

IGeluidSpeler& standaardGeluidSpeler()
{
    static SdlGeluidSpeler speler;
    return speler;
}
