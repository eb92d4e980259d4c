#pragma once

#include <memory>

// A sound output that pulls stereo float frames from a fill function on its
// own thread. Opening may take as long as a sound server makes it, even for
// ever; AudioOutput therefore calls open, alive and close only on its keeper
// thread, never on the GUI thread.
class IAudioDevice {
public:
    // Fills `frames` interleaved stereo frames at AudioOutput::SampleRate.
    using Fill = void (*)(void* context, float* out, int frames);

    virtual ~IAudioDevice() = default;
    // True when the device now calls `fill`; false when there is none.
    virtual bool open(Fill fill, void* context) = 0;
    // False once an open device is lost (its sound server died or restarted):
    // it no longer calls `fill` and must be closed and opened again.
    virtual bool alive() = 0;
    // Stops the calls to `fill`; the next open starts anew.
    virtual void close() = 0;
    // While nothing sounds: stops the calls to `fill` and the device's own
    // wakeups, keeping what waking needs. A device that cannot sleep goes on.
    virtual void sleep() {}
    // Calls `fill` again after sleep; false when the device is gone meanwhile
    // (then it is closed and opened anew).
    virtual bool wake() { return true; }
    // The frames each call of `fill` should ask for from the next open or
    // wake on: each call is a wakeup of the device's thread.
    virtual void setPeriod(int frames) { (void)frames; }
};

// The system's default output through SDL.
std::unique_ptr<IAudioDevice> makeSdlAudioDevice();
