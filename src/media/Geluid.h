#pragma once

#include <QByteArray>
#include <QString>

// The bytes of the sound file `name` in the content folder's Geluid, exactly
// as stored; empty when the file is missing or unreadable.
QByteArray LeesGeluid(const QString& name);

// True when SDL can decode the image as a RIFF WAVE sound, as playing does.
bool isWaveImage(const QByteArray& wavImage);

// Plays a sound image (a whole RIFF WAVE file held in memory). speel returns
// when the sound has been played to its end and handles no events meanwhile;
// an empty or invalid image, or no audio device, returns at once.
class IGeluidSpeler {
public:
    virtual ~IGeluidSpeler() = default;
    virtual void speel(const QByteArray& wavImage) = 0;
};

// The player on the program's audio device.
IGeluidSpeler& standaardGeluidSpeler();
