#pragma once

#include "audio/MediaPlayer.h"

#include <QFileInfo>
#include <QStringList>

// A music player that follows its commands at once, as one with its file
// ready would, and records them. `vast` pins the state to any value.
class OpnameSpeler final : public IMediaPlayer {
public:
    void setFile(const QString& path) override
    {
        file = path;
        toestand = Stopped;
        log << QStringLiteral("file ") + QFileInfo(path).fileName();
    }
    void setRepeatCount(int n) override
    {
        repeat = n;
        log << QStringLiteral("repeat %1").arg(n);
    }
    int state() const override { return vast >= 0 ? vast : toestand; }
    void play() override
    {
        toestand = Playing;
        log << QStringLiteral("play");
    }
    void stop() override
    {
        toestand = Stopped;
        log << QStringLiteral("stop");
    }

    QString fileName() const { return QFileInfo(file).fileName(); }

    QString file;
    int repeat = 0;
    int toestand = Stopped;
    int vast = -1;
    QStringList log;
};
