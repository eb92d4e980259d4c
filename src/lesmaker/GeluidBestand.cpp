/*
 * Turns a sound file chosen by the teacher into samples that can serve as a word's voice. lees
 * checks the file, decodes it with libsndfile, averages the channels to mono, has naarRate convert
 * the rate and lets Stemklank::verwerkt finish it. The result holds either samples in klank or a
 * Dutch reason in fout, not both.
 */
#include "lesmaker/GeluidBestand.h"

#include <QFileInfo>
#include <QStringList>

#include <sndfile.h>

#include <memory>

#include "audio/AudioLibraries.h"
#include "inhoud/Inlezen.h"

namespace GeluidBestand {
namespace {

// Read no further: a word with all the silence around it fits many times over.
constexpr double kMaxLezenS = 30.0;

struct Sluit {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
// Goes through the loaded library without a test: a stream can exist only if sdlLibrary() gave
// one.
struct SluitStroom {
    void operator()(SDL_AudioStream* s) const { sdlLibrary()->SDL_FreeAudioStream(s); }
};

// To the voices' rate with SDL's own converter (needs no device), which the
// caller has seen is there.
Stemklank::Klank naarRate(const Stemklank::Klank& mono, int rate)
{
    // This shortcut is why lees demands SDL only when the rates differ.
    if (rate == Stemklank::kRate)
        return mono;
    const SdlFunctions* sdl = sdlLibrary();
    std::unique_ptr<SDL_AudioStream, SluitStroom> stroom(
        sdl->SDL_NewAudioStream(AUDIO_F32SYS, 1, rate, AUDIO_F32SYS, 1, Stemklank::kRate));
    // The flush makes the converter release the samples it still holds back; without it the end of
    // the word would be missing. A failure gives an empty sound, which lees goes on to report as
    // an error.
    if (!stroom || sdl->SDL_AudioStreamPut(stroom.get(), mono.data(), int(mono.size() * sizeof(float))) != 0 ||
        sdl->SDL_AudioStreamFlush(stroom.get()) != 0)
        return {};
    // SDL counts in bytes here, hence the division: 4000 bytes are 1000 samples.
    Stemklank::Klank uit(std::size_t(sdl->SDL_AudioStreamAvailable(stroom.get())) / sizeof(float));
    const int gelezen = sdl->SDL_AudioStreamGet(stroom.get(), uit.data(), int(uit.size() * sizeof(float)));
    // SDL_AudioStreamGet returns a negative number on failure, which becomes an empty sound.
    uit.resize(gelezen > 0 ? std::size_t(gelezen) / sizeof(float) : 0);
    return uit;
}

} // namespace

QString patronen()
{
    QStringList uit;
    for (const char* soort : {"wav", "flac", "ogg", "oga", "opus", "mp3", "aif", "aiff"})
        uit << QStringLiteral("*.") + QLatin1String(soort);
    return uit.join(QLatin1Char(' '));
}

Gelezen lees(const QString& pad)
{
    Gelezen uit;
    const QFileInfo info(pad);
    // A FIFO would block, a huge file is no word.
    if (!info.isFile()) {
        uit.fout = QStringLiteral("dit is geen gewoon bestand");
        return uit;
    }
    if (info.size() > Inlezen::kMaxGeluid) {
        uit.fout = QStringLiteral("het bestand is groter dan %1 MB").arg(Inlezen::kMaxGeluid / Inlezen::kMB);
        return uit;
    }
    SF_INFO soort{};
    std::unique_ptr<SNDFILE, Sluit> bestand(sf_open(QFile::encodeName(pad).constData(), SFM_READ, &soort));
    // At least one channel is needed for the divisions below, and the bounds on the rate keep the
    // buffer size within reason.
    if (!bestand || soort.channels < 1 || soort.samplerate < 1000 || soort.samplerate > 384000) {
        uit.fout = QStringLiteral("dit geluid kan niet gelezen worden");
        return uit;
    }
    if (soort.samplerate != Stemklank::kRate && !sdlLibrary()) {
        uit.fout = QStringLiteral("de geluidsbibliotheek %1 ontbreekt: dit geluid kan niet omgezet worden")
                       .arg(QLatin1String(sdlLibraryName()));
        return uit;
    }
    // At 44100 Hz this is 1,323,000 frames, so a stereo file takes at most 2,646,000 floats. A
    // file that does not state its length gets the full buffer.
    const sf_count_t max = sf_count_t(kMaxLezenS * soort.samplerate);
    std::vector<float> verweven(std::size_t(std::min(max, soort.frames > 0 ? soort.frames : max)) *
                                std::size_t(soort.channels));
    const sf_count_t frames =
        sf_readf_float(bestand.get(), verweven.data(), sf_count_t(verweven.size()) / soort.channels);
    // Sized by what was really read, which can be less than the header promised.
    Stemklank::Klank mono(std::size_t(std::max<sf_count_t>(frames, 0)));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float som = 0;
        for (int k = 0; k < soort.channels; ++k)
            som += verweven[i * std::size_t(soort.channels) + std::size_t(k)];
        // The mean instead of the sum, so mixing cannot make it louder than its loudest channel:
        // 0.8 and 0.4 give 0.6.
        mono[i] = som / float(soort.channels);
    }
    // The length is judged after this step, so silence around the word does not count towards the
    // limit.
    uit.klank = Stemklank::verwerkt(naarRate(mono, soort.samplerate));
    if (uit.klank.empty()) {
        uit.fout = QStringLiteral("er is niets in te horen");
    } else if (double(uit.klank.size()) / Stemklank::kRate > Stemklank::kMaxSeconden) {
        uit.fout = QStringLiteral("zonder de stilte eromheen duurt het %1 seconden; een woord mag hoogstens %2 "
                                  "seconden duren")
                       .arg(double(uit.klank.size()) / Stemklank::kRate, 0, 'f', 1)
                       .arg(Stemklank::kMaxSeconden);
        uit.klank.clear();
    }
    return uit;
}

} // namespace GeluidBestand
