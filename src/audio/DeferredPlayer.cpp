#include "audio/DeferredPlayer.h"

#include "audio/AudioOutput.h"
#include "audio/FluidPlayer.h"
#include "inhoud/Inlezen.h"
#include "toolkit/Memory.h"

#include <QFileInfo>

DeferredPlayer::DeferredPlayer(AudioOutput& output) : output_(output) {}

DeferredPlayer::~DeferredPlayer()
{
    if (loader_.joinable())
        loader_.join();
}

void DeferredPlayer::beginLoading()
{
    if (!loader_.joinable())
        loader_ = std::thread(&DeferredPlayer::load, this);
}

namespace {

// The game's tunes lie together: those beside the first one asked for are
// the ones the synth will be asked to play.
QStringList tunesBeside(const QString& tune)
{
    if (tune.isEmpty())
        return {};
    return Inlezen::bestandenMet(QFileInfo(tune).absolutePath(), QStringLiteral(".mid"));
}

} // namespace

void DeferredPlayer::load()
{
    QString first;
    {
        std::lock_guard guard(mutex_);
        first = file_;
    }
    // The SoundFonts are looked for here too: FluidSynth knows one of them.
    auto player = std::make_unique<FluidPlayer>(&output_, FluidPlayer::standardSoundFonts(), tunesBeside(first));
    std::lock_guard guard(mutex_);
    if (!file_.isNull())
        player->setFile(file_);
    if (repeatCount_ > 0)
        player->setRepeatCount(repeatCount_);
    if (started_)
        player->play();
    player_ = std::move(player);
    // The SoundFont's file was read through buffers of this thread's own arena.
    returnFreedMemory();
}

void DeferredPlayer::setFile(const QString& path)
{
    std::lock_guard guard(mutex_);
    beginLoading();
    if (player_)
        return player_->setFile(path);
    file_ = path;
    started_ = false;
}

void DeferredPlayer::setRepeatCount(int n)
{
    std::lock_guard guard(mutex_);
    beginLoading();
    if (player_)
        return player_->setRepeatCount(n);
    repeatCount_ = n;
}

int DeferredPlayer::state() const
{
    std::lock_guard guard(mutex_);
    if (player_)
        return player_->state();
    return started_ ? Playing : Stopped;
}

void DeferredPlayer::play()
{
    std::lock_guard guard(mutex_);
    beginLoading();
    if (player_)
        return player_->play();
    // The device opens while the SoundFont loads.
    output_.request(true);
    started_ = !file_.isEmpty();
}

void DeferredPlayer::stop()
{
    std::lock_guard guard(mutex_);
    beginLoading();
    if (player_)
        return player_->stop();
    started_ = false;
}

IMediaPlayer& defaultMediaPlayer()
{
    static DeferredPlayer player(AudioOutput::instance());
    return player;
}
