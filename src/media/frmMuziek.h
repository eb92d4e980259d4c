#pragma once

#include "audio/MediaPlayer.h"

#include <QObject>
#include <QString>

// The hidden music host: holds the music player and the chosen tune number
// for the whole run. It is never shown, so it is a plain object.
class frmMuziek : public QObject {
    Q_OBJECT

public:
    explicit frmMuziek(IMediaPlayer& player = defaultMediaPlayer(), QObject* parent = nullptr);

    // Runs once, right after the host is created: starts the start tune.
    void Load();
    // When the host is closed: a sounding tune stops.
    void Unload();

    static QString caption() { return QStringLiteral("MUZIEK"); }

    // The chosen tune number as text; the tune buttons write their tag here.
    QString txtMuziek = QStringLiteral("7");
    IMediaPlayer& MediaPlayer1;
};
