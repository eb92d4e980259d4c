#include "media/Golfbeeld.h"

#include "media/AudioOutput.h"

#include <SDL.h>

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

std::vector<float> decodeerGolfbeeld(const QByteArray& wavImage)
{
    if (wavImage.isEmpty())
        return {};
    const QByteArray image = metEerlijkeLengtes(wavImage);
    SDL_RWops* source = SDL_RWFromConstMem(image.constData(), int(image.size()));
    if (!source)
        return {};
    SDL_AudioSpec spec {};
    Uint8* pcm = nullptr;
    Uint32 pcmLength = 0;
    if (!SDL_LoadWAV_RW(source, 1, &spec, &pcm, &pcmLength))
        return {};

    // SDL_AudioCVT rather than SDL_AudioStream: the stream drops the tail of a
    // resampled sound in SDL 2.26.
    // A file may end, or lie, in the middle of a frame; the converter gets
    // whole frames only, so what comes out is whole stereo frames too.
    const Uint32 frameBytes = Uint32(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameBytes > 0)
        pcmLength -= pcmLength % frameBytes;
    SDL_AudioCVT cvt;
    if (pcmLength == 0 || frameBytes == 0
        || SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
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
    if (!samples.empty())
        std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return samples;
}
