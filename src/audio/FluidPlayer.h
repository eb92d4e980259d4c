#pragma once

#include "audio/MediaPlayer.h"
#include "audio/MidiImage.h"

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <string>

class AudioOutput;

struct FluidFunctions;
typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

// MIDI tunes on FluidSynth. The synth is driven by the sample clock of
// whoever calls render(): the audio callback, or a test rendering offline.
class FluidPlayer final : public IMediaPlayer {
public:
    // The places of a General MIDI SoundFont, in the order they are tried:
    // Debian's small one, FluidSynth's own default, then where the common
    // distributions put one.
    static QStringList standardSoundFonts();

    // With an output the player renders inside its callback and opens it on
    // the first play; without one (nullptr) only render() advances it. The
    // first SoundFont of the list that loads is used; none: silent music.
    // Of it only the instruments that `tunes` choose are loaded (all when
    // the list is empty or a tune cannot be read); a tune played that
    // chooses another one has the whole SoundFont loaded first.
    explicit FluidPlayer(AudioOutput* output, const QStringList& soundFonts = standardSoundFonts(),
                         const QStringList& tunes = {});
    ~FluidPlayer() override;
    FluidPlayer(const FluidPlayer&) = delete;
    FluidPlayer& operator=(const FluidPlayer&) = delete;

    void setFile(const QString& path) override;
    void setRepeatCount(int n) override;
    int state() const override;
    void play() override;
    void stop() override;

    // Voices sounding at once: our tunes sound at most 16 (a few notes of a
    // few instruments); FluidSynth's 256 would be memory for nothing.
    static constexpr int Polyphony = 32;

    // Renders `frames` stereo frames, interleaved, at AudioOutput::SampleRate;
    // false when they are silence because no tune plays.
    bool render(float* stereoInterleaved, int frames);

    // False when no SoundFont was found: the music is silent.
    bool hasSoundFont() const { return soundFontId_ >= 0; }
    // The voices sounding now; never more than Polyphony.
    int voicesSounding() const;
    // The instruments loaded, when not all of the SoundFont's.
    const std::optional<MidiInstruments>& instruments() const { return instruments_; }

private:
    static bool renderCallback(void* self, float* out, int frames);
    void dropPlayer();
    // The subset of the SoundFont at path for these instruments; false when it cannot be made or loaded.
    bool loadSubset(const QString& path, const MidiInstruments& instruments);
    void loadWholeSoundFont();

    AudioOutput* output_;
    const FluidFunctions* fluid_; // null without FluidSynth: silent
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    QString soundFont_;
    int soundFontId_ = -1;                       // FluidSynth's number of the loaded SoundFont; -1: none
    std::optional<MidiInstruments> instruments_; // none: the whole SoundFont
    std::string subsetName_;                     // the name FluidSynth reads the subset by

    QByteArray tune_; // the loaded tune, alive as long as its player
    int repeatCount_ = 1;
    bool repeatChanged_ = false;
    // Between our play and stop; a tune that ended by itself stays "started".
    bool started_ = false;
};
