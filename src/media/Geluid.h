#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The bytes of the sound file `name` in the content folder's Geluid, exactly
// as stored; empty when the file is missing or unreadable.
QByteArray LeesGeluid(const QString& name);

// What an exercise screen lets the child hear.
//
// speel plays a sound image (a whole RIFF WAVE file held in memory): it
// returns when the sound has been played to its end and handles no events
// meanwhile; an empty or invalid image, or no audio device, returns at once.
// It cuts a word that is being said.
//
// zeg says words aloud, one after the other, by their voices (Stemmen), and
// returns at once: speaking never blocks the screen. It cuts the word being
// said before; a word without a voice is left out.
class IGeluidSpeler {
public:
    virtual ~IGeluidSpeler() = default;
    virtual void speel(const QByteArray& wavImage) = 0;
    virtual void zeg(const QStringList& woorden) = 0;
    // True while a word is being said.
    virtual bool spreekt() const = 0;
};

// The player on the program's audio device.
IGeluidSpeler& standaardGeluidSpeler();
