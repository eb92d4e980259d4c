#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// A microphone: the default capture device, opened for one recording at a
// time, delivering mono 16-bit samples at SampleRate. The device's thread
// (SDL's) only appends to a buffer; the GUI thread takes what has arrived.
class IAudioCapture {
public:
    static constexpr int SampleRate = 22050;

    virtual ~IAudioCapture() = default;
    // Starts capturing; false when there is no capture device.
    virtual bool open() = 0;
    // Stops and closes the device; what was not taken is dropped.
    virtual void close() = 0;
    // Moves the samples that arrived since the last call to the end of `into`.
    // False when the device went away (unplugged) since it was opened.
    virtual bool take(std::vector<std::int16_t>& into) = 0;
};

// The capture device through SDL (SDL_OpenAudioDevice with iscapture set).
std::unique_ptr<IAudioCapture> makeSdlAudioCapture();
