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

// The instruments a tune may sound.
struct MidiInstruments {
    std::bitset<128> programs; // the programs its tracks choose
    // Notes on the drum channel, or a system-exclusive message: one can make
    // any channel a drum channel.
    bool percussion = false;

    MidiInstruments& operator|=(const MidiInstruments& other)
    {
        programs |= other.programs;
        percussion = percussion || other.percussion;
        return *this;
    }
    bool includes(const MidiInstruments& other) const
    {
        return (other.programs & ~programs).none() && (percussion || !other.percussion);
    }
};

// What the tracks sound; none when a track cannot be read as
// midiTracksReadable() reads it.
std::optional<MidiInstruments> midiInstruments(const QByteArray& data);
