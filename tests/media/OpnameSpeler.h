#pragma once

#include "media/MediaPlayer.h"

#include <QFileInfo>
#include <QStringList>

// A music player that follows its commands at once, as one with its file
// ready would, and records them. `vast` pins the state to any value.
class OpnameSpeler final : public IMediaPlayer
{
public:
    void setFile(const QString& path) override
    {
        file = path;
        toestand = Gestopt;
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
        toestand = Speelt;
        log << QStringLiteral("play");
    }
    void stop() override
    {
        toestand = Gestopt;
        log << QStringLiteral("stop");
    }

    QString fileName() const { return QFileInfo(file).fileName(); }

    QString file;
    int repeat = 0;
    int toestand = Gestopt;
    int vast = -1;
    QStringList log;
};
