#pragma once

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/AudioDevice.h"

// An audio device the test steers. Once open it pulls buffers on its own
// thread, about five times faster than real time, and records every frame it
// pulled. Its open can hang until released (a frozen sound server) or fail,
// and it can be lost after a number of buffers (a server that dies). Made
// with Sleep::Yes it stops pulling while asleep and notes where it fell
// asleep; otherwise it goes on, as a device that cannot sleep.
class FakeAudioDevice final : public IAudioDevice {
public:
    enum class Sleep { No, Yes };
    static constexpr int BufferFrames = 512;
    // Enough for every test; the device runs on while a test looks.
    static constexpr std::size_t MaxRecorded = std::size_t(1) << 21;

    explicit FakeAudioDevice(Sleep sleep = Sleep::No) : sleeps_(sleep == Sleep::Yes) {}
    ~FakeAudioDevice() override { close(); }

    bool open(Fill fill, void* context) override;
    bool alive() override { return !lost_; }
    void close() override { halt(); }
    void sleep() override;
    bool wake() override;
    // Only noted: the fake pulls BufferFrames whatever it is asked for.
    void setPeriod(int frames) override { period = frames; }

    void hangOpen();
    void release();

    std::vector<float> recorded();
    qsizetype recordedFrames();
    // The recorded frames at each sleep.
    std::vector<qsizetype> sleptAt();

    std::atomic<int> attempts{0};
    std::atomic<int> opens{0};
    std::atomic<int> wakes{0};
    std::atomic<int> period{0}; // the period last asked for
    std::atomic<int> failOpens{0};
    std::atomic<int> loseAfterBuffers{-1}; // -1: never lost
    std::atomic<qsizetype> loudFrames{0};
    std::atomic<bool> hanging{false};
    std::atomic<bool> openedOnGuiThread{false};

private:
    void start();
    void halt();
    void pull();

    const bool sleeps_;
    Fill fill_ = nullptr;
    void* context_ = nullptr;
    std::mutex mutex_;
    std::condition_variable released_;
    bool hangOpen_ = false;
    std::atomic<bool> running_{false};
    std::atomic<bool> lost_{false};
    std::thread thread_;
    std::mutex recordMutex_;
    std::vector<float> recorded_;
    std::vector<qsizetype> sleptAt_;
};
