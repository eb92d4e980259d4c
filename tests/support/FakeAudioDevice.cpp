/*
 * Runs the caller's fill callback on a thread of its own and stores the sound it yields. open()
 * keeps the callback and starts that thread, sleep() and close() stop and join it, and wake()
 * starts it again with the same callback. mutex_ covers the hang flag and recordMutex_ the
 * recording, so a test can read results while the thread runs.
 */
#include "support/FakeAudioDevice.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <cmath>

#include "audio/AudioOutput.h"

using namespace std::chrono_literals;

bool FakeAudioDevice::open(Fill fill, void* context)
{
    ++attempts;
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        // Where a real server would hang the screens.
        openedOnGuiThread = true;
        return false;
    }
    {
        std::unique_lock lock(mutex_);
        hanging = hangOpen_;
        // Waiting gives up mutex_, so release() can take it; with hangOpen_ false this passes
        // straight through.
        released_.wait(lock, [this] { return !hangOpen_; });
        hanging = false;
    }
    // A countdown: 2 makes two opens fail and the third succeed.
    if (failOpens > 0) {
        --failOpens;
        return false;
    }
    lost_ = false;
    ++opens;
    // Set before start(), because the new thread reads both without a lock.
    fill_ = fill;
    context_ = context;
    start();
    return true;
}

void FakeAudioDevice::sleep()
{
    if (!sleeps_)
        return;
    // Joined before the count is read, so no late buffer can land after the mark.
    halt();
    std::lock_guard lock(recordMutex_);
    sleptAt_.push_back(qsizetype(recorded_.size() / AudioOutput::Channels));
}

bool FakeAudioDevice::wake()
{
    ++wakes;
    if (sleeps_)
        start();
    return true;
}

void FakeAudioDevice::hangOpen()
{
    std::lock_guard lock(mutex_);
    hangOpen_ = true;
}

void FakeAudioDevice::release()
{
    {
        std::lock_guard lock(mutex_);
        hangOpen_ = false;
    }
    released_.notify_all();
}

std::vector<float> FakeAudioDevice::recorded()
{
    std::lock_guard lock(recordMutex_);
    return recorded_;
}

qsizetype FakeAudioDevice::recordedFrames()
{
    std::lock_guard lock(recordMutex_);
    return qsizetype(recorded_.size() / AudioOutput::Channels);
}

std::vector<qsizetype> FakeAudioDevice::sleptAt()
{
    std::lock_guard lock(recordMutex_);
    return sleptAt_;
}

void FakeAudioDevice::start()
{
    running_ = true;
    // Assigning over a joinable std::thread ends the program, so halt() must come before a second
    // start().
    thread_ = std::thread([this] { pull(); });
}

void FakeAudioDevice::halt()
{
    running_ = false;
    if (thread_.joinable())
        thread_.join();
}

void FakeAudioDevice::pull()
{
    std::vector<float> buffer(BufferFrames * AudioOutput::Channels);
    int pulled = 0;
    while (running_ && !lost_) {
        fill_(context_, buffer.data(), BufferFrames);
        for (std::size_t i = 0; i < buffer.size(); i += 2) {
            if (std::fabs(buffer[i]) > 0.01f || std::fabs(buffer[i + 1]) > 0.01f)
                ++loudFrames;
        }
        {
            std::lock_guard lock(recordMutex_);
            // Once full, pulling and loudFrames go on but recordedFrames() stands still.
            if (recorded_.size() < MaxRecorded)
                recorded_.insert(recorded_.end(), buffer.begin(), buffer.end());
        }
        // At 3, the third buffer is still recorded before the loop ends. The count begins again
        // with each start().
        if (++pulled == loseAfterBuffers) {
            loseAfterBuffers = -1;
            lost_ = true;
        }
        std::this_thread::sleep_for(2ms);
    }
}
