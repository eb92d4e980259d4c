#pragma once

#include <QString>

#include "lesmaker/Stemklank.h"

// A sound file a teacher chooses as a word's voice instead of a recording:
// WAVE, and what libsndfile reads besides (FLAC, Ogg Vorbis, Opus, MP3,
// AIFF ...), mixed to mono at Stemklank::kRate and worked as a recording.
namespace GeluidBestand {

// File types for the file dialog: "*.wav *.flac ...".
QString patronen();

struct Gelezen {
    Stemklank::Klank klank; // trimmed, at the voices' loudness
    QString fout;           // Dutch; empty when it can be used
};

Gelezen lees(const QString& pad);

} // namespace GeluidBestand
