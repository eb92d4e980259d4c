#pragma once

#include <chrono>
#include <mutex>

// SDL's audio subsystem is started, and its devices opened and closed, from
// more than one thread: the output's keeper and the recorder on the GUI
// thread. SDL does not make those calls safe against each other, so every
// caller holds this lock around them. The keeper may hold it for long with a
// hung sound server; the GUI thread therefore only tries for a while.
class SdlAudioLock {
public:
    // Waits as long as it takes.
    SdlAudioLock();
    // Gives up after `patience`; owns() says whether it got the lock.
    explicit SdlAudioLock(std::chrono::milliseconds patience);
    bool owns() const { return lock_.owns_lock(); }

private:
    std::unique_lock<std::timed_mutex> lock_;
};

// Starts SDL's audio subsystem (one more user of it) with the lock held:
// Qt keeps the process's signals and ALSA's probe messages are discarded.
// False without SDL too, so what a start allows may use sdlLibrary() as it is.
bool startSdlAudio(const SdlAudioLock& held);
// One user of the subsystem fewer; the last one ends it.
void stopSdlAudio(const SdlAudioLock& held);
