#pragma once

#include <QByteArray>

#include <bitset>
#include <optional>

// Looks at the bytes of a Standard MIDI File before anything plays or
// checks it.

// True when the bytes look like a Standard MIDI File whose header and track
// chunks all lie inside the data. FluidSynth accepts anything and then spins
// on a file it cannot load, so nothing else is handed to it.
bool isMidiImage(const QByteArray& data);

// Stricter, for the content check: every event of every track can be read
// (a status byte or a running status, data inside the track). FluidSynth
// gives up on a track it cannot read, so such a tune stays silent.
bool midiTracksReadable(const QByteArray& data);

// The programs (instruments) the tracks choose; none when a track cannot be
// read as midiTracksReadable() reads it.
std::optional<std::bitset<128>> midiPrograms(const QByteArray& data);
