#include "audio/FluidPlayer.h"

#include "audio/AudioLibraries.h"
#include "audio/AudioOutput.h"
#include "audio/MidiImage.h"
#include "audio/SoundFontSubset.h"
#include "inhoud/Inlezen.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

void discardLog(int, const char*, void*) {}

void silenceFluidSynth(const FluidFunctions& fluid)
{
    static const bool done = [&fluid] {
        for (int level = 0; level < LAST_LOG_LEVEL; ++level)
            fluid.fluid_set_log_function(level, &discardLog, nullptr);
        return true;
    }();
    (void)done;
}

// The instruments all the tunes sound; none when a tune cannot be read.
std::optional<MidiInstruments> instrumentsOf(const QStringList& tunes)
{
    if (tunes.isEmpty())
        return std::nullopt;
    MidiInstruments all;
    for (const QString& tune : tunes) {
        const std::optional<MidiInstruments> instruments =
            midiInstruments(Inlezen::lees(tune, Inlezen::kMaxMuziek).bytes);
        if (!instruments)
            return std::nullopt;
        all |= *instruments;
    }
    return all;
}

} // namespace

QStringList FluidPlayer::standardSoundFonts()
{
    // Debian's small one first: it loads fastest and holds least.
    QStringList places{QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")};
    // FluidSynth's own default, as the distribution built it.
    const FluidFunctions* fluid = fluidLibrary();
    if (fluid)
        silenceFluidSynth(*fluid);
    if (fluid_settings_t* settings = fluid ? fluid->new_fluid_settings() : nullptr) {
        char* fallback = nullptr;
        if (fluid->fluid_settings_dupstr(settings, "synth.default-soundfont", &fallback) == FLUID_OK && fallback) {
            places << QFile::decodeName(fallback);
            fluid->fluid_free(fallback);
        }
        fluid->delete_fluid_settings(settings);
    }
    // Debian and Ubuntu, then Fedora, Arch and openSUSE.
    for (const char* place : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
                              "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf3/MuseScore_General.sf3",
                              "/usr/share/soundfonts/default.sf2", "/usr/share/soundfonts/FluidR3_GM.sf2",
                              "/usr/share/soundfonts/FluidR3_GM.sf3", "/usr/share/soundfonts/freepats-general-midi.sf2",
                              "/usr/share/sounds/sf2/FluidR3_GS.sf2", "/usr/local/share/soundfonts/default.sf2"})
        places << QString::fromLatin1(place);
    places.removeDuplicates();
    return places;
}

FluidPlayer::FluidPlayer(AudioOutput* output, const QStringList& soundFonts, const QStringList& tunes)
    : output_(output),
      fluid_(fluidLibrary())
{
    if (!fluid_)
        return;
    silenceFluidSynth(*fluid_);
    settings_ = fluid_->new_fluid_settings();
    if (!settings_)
        return;
    fluid_->fluid_settings_setnum(settings_, "synth.sample-rate", AudioOutput::SampleRate);
    // The player follows the rendered samples, not the wall clock, so the
    // tempo is right in the callback and in an offline render alike.
    fluid_->fluid_settings_setstr(settings_, "player.timing-source", "sample");
    fluid_->fluid_settings_setint(settings_, "synth.lock-memory", 0);
    // Only the samples of the instruments a tune plays are loaded, not the
    // whole SoundFont, and the voices are as many as our tunes sound at once.
    fluid_->fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    fluid_->fluid_settings_setint(settings_, "synth.polyphony", Polyphony);
    // Background level: the tunes peak near a quarter of full scale, so an
    // effect at 0.7 on top of them still does not clip.
    fluid_->fluid_settings_setnum(settings_, "synth.gain", 0.5);
    synth_ = fluid_->new_fluid_synth(settings_);
    if (!synth_)
        return;
    if (fluid_sfloader_t* loader = fluid_->new_fluid_defsfloader(settings_)) {
        SoundFontSubset::readThrough(*fluid_, loader);
        fluid_->fluid_synth_add_sfloader(synth_, loader);
    }
    const std::optional<MidiInstruments> instruments = instrumentsOf(tunes);
    for (const QString& path : soundFonts) {
        if (!QFileInfo::exists(path))
            continue;
        if (!(instruments && loadSubset(path, *instruments)))
            soundFontId_ = fluid_->fluid_synth_sfload(synth_, QFile::encodeName(path).constData(), 1);
        if (hasSoundFont()) {
            soundFont_ = path;
            break;
        }
    }
    if (output_)
        output_->setMusic(&FluidPlayer::renderCallback, this);
}

FluidPlayer::~FluidPlayer()
{
    if (output_)
        output_->setMusic(nullptr, nullptr);
    if (player_) {
        fluid_->fluid_player_stop(player_);
        fluid_->delete_fluid_player(player_);
    }
    if (synth_)
        fluid_->delete_fluid_synth(synth_);
    if (settings_)
        fluid_->delete_fluid_settings(settings_);
    if (!subsetName_.empty())
        SoundFontSubset::unregister(subsetName_);
}

bool FluidPlayer::loadSubset(const QString& path, const MidiInstruments& instruments)
{
    auto subset = SoundFontSubset::make(path, instruments);
    if (!subset)
        return false;
    const std::string name = SoundFontSubset::registerForFluidSynth(std::move(subset));
    soundFontId_ = fluid_->fluid_synth_sfload(synth_, name.c_str(), 1);
    if (!hasSoundFont()) {
        SoundFontSubset::unregister(name);
        return false;
    }
    subsetName_ = name;
    instruments_ = instruments;
    return true;
}

void FluidPlayer::loadWholeSoundFont()
{
    fluid_->fluid_synth_sfunload(synth_, soundFontId_, 1);
    soundFontId_ = fluid_->fluid_synth_sfload(synth_, QFile::encodeName(soundFont_).constData(), 1);
    instruments_.reset();
}

void FluidPlayer::dropPlayer()
{
    if (!player_)
        return;
    fluid_->fluid_player_stop(player_);
    // Notes still held by the old player would hang otherwise.
    fluid_->fluid_synth_all_sounds_off(synth_, -1);
    fluid_->delete_fluid_player(player_);
    player_ = nullptr;
}

void FluidPlayer::setFile(const QString& path)
{
    // Only a plain file of a tune's size: a FIFO would block the screens.
    const QByteArray data = Inlezen::lees(path, Inlezen::kMaxMuziek).bytes;

    AudioLock guard(output_);
    dropPlayer();
    started_ = false;
    tune_ = isMidiImage(data) ? data : QByteArray();
    if (tune_.isEmpty() || !synth_)
        return;
    // A tune that sounds an instrument the subset lacks gets the whole
    // SoundFont, so that it sounds as it would have with it.
    if (instruments_) {
        const std::optional<MidiInstruments> sounded = midiInstruments(tune_);
        if (!sounded || !instruments_->includes(*sounded))
            loadWholeSoundFont();
    }
    // A player only appends to its playlist, so every tune gets a new one.
    player_ = fluid_->new_fluid_player(synth_);
    if (!player_)
        return;
    if (fluid_->fluid_player_add_mem(player_, tune_.constData(), std::size_t(tune_.size())) != FLUID_OK) {
        fluid_->delete_fluid_player(player_);
        player_ = nullptr;
        return;
    }
    fluid_->fluid_player_set_loop(player_, repeatCount_);
    repeatChanged_ = false;
}

void FluidPlayer::setRepeatCount(int n)
{
    // FluidSynth takes -1 for "for ever", and on a tune it cannot load it
    // then retries for ever inside the audio callback, under the lock.
    if (n < 1)
        return;
    repeatCount_ = n;
    repeatChanged_ = true;
}

int FluidPlayer::state() const
{
    if (!player_ || !started_)
        return Stopped;
    return fluid_->fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING ? Playing : Stopped;
}

void FluidPlayer::play()
{
    if (!player_)
        return;
    if (output_)
        output_->request(true);

    AudioLock guard(output_);
    const bool endedByItself = started_ && fluid_->fluid_player_get_status(player_) == FLUID_PLAYER_DONE;
    // FluidSynth counts the plays down; a spent counter must be set again.
    if (repeatChanged_ || endedByItself) {
        fluid_->fluid_player_set_loop(player_, repeatCount_);
        repeatChanged_ = false;
    }
    if (endedByItself)
        fluid_->fluid_player_seek(player_, 0);
    fluid_->fluid_player_play(player_);
    started_ = true;
    if (output_)
        output_->soundStarts();
}

void FluidPlayer::stop()
{
    AudioLock guard(output_);
    started_ = false;
    if (!player_)
        return;
    // Stop leaves the position where it is: the next play resumes there.
    fluid_->fluid_player_stop(player_);
    fluid_->fluid_synth_all_sounds_off(synth_, -1);
}

bool FluidPlayer::render(float* stereoInterleaved, int frames)
{
    // A stopped tune is silent at once, without the reverb's tail; without a
    // SoundFont the synth has nothing to play, and its effects alone have been
    // seen to write non-finite samples.
    if (!player_ || !started_ || !hasSoundFont() || fluid_->fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING) {
        std::memset(stereoInterleaved, 0, sizeof(float) * std::size_t(frames) * 2);
        return false;
    }
    fluid_->fluid_synth_write_float(synth_, frames, stereoInterleaved, 0, 2, stereoInterleaved, 1, 2);
    return true;
}

int FluidPlayer::voicesSounding() const
{
    return synth_ ? fluid_->fluid_synth_get_active_voice_count(synth_) : 0;
}

bool FluidPlayer::renderCallback(void* self, float* out, int frames)
{
    return static_cast<FluidPlayer*>(self)->render(out, frames);
}
