#pragma once

#include <QString>

// The background music player: a tune file, how many times it plays in a row,
// and play/stop. Every call returns at once; the tune sounds in the background.
class IMediaPlayer {
public:
    enum { Stopped = 0, Playing = 2 };

    virtual ~IMediaPlayer() = default;
    virtual void setFile(const QString& path) = 0;
    virtual void setRepeatCount(int n) = 0;
    // Playing while a tune sounds, Stopped when stopped and ready to play.
    virtual int state() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
};

// The program's music player on the audio device.
IMediaPlayer& defaultMediaPlayer();
