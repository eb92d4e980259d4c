#pragma once

#include "audio/MediaPlayer.h"

#include <QString>

#include <memory>
#include <mutex>
#include <thread>

class AudioOutput;
class FluidPlayer;

// The music player whose synth is made, and its SoundFont loaded, on a thread
// of its own from the first use on, so that neither holds the screens, and
// FluidSynth is not even opened before then. What
// is asked meanwhile (the tune, the repeat count, play or stop) is kept and
// handed to the synth when it is ready; until then the state is the one asked
// for, so the on/off switch behaves as with a ready player.
class DeferredPlayer final : public IMediaPlayer {
public:
    // The output outlives the player.
    explicit DeferredPlayer(AudioOutput& output);
    // Waits for a load under way.
    ~DeferredPlayer() override;
    DeferredPlayer(const DeferredPlayer&) = delete;
    DeferredPlayer& operator=(const DeferredPlayer&) = delete;

    void setFile(const QString& path) override;
    void setRepeatCount(int n) override;
    int state() const override;
    void play() override;
    void stop() override;

private:
    void beginLoading();
    void load();

    AudioOutput& output_;
    std::thread loader_;

    // Guarded by mutex_; the asked-for state stands until player_ exists.
    mutable std::mutex mutex_;
    std::unique_ptr<FluidPlayer> player_;
    QString file_;
    int repeatCount_ = 0; // 0: never set
    bool started_ = false;
};
