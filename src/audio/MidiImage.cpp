/*
 * Walks the chunks of a MIDI file held in memory. isMidiImage checks the header and that the
 * announced number of tracks fits in the data, without looking at events. midiInstruments starts
 * from that check and has readTrack step through the events, collecting into one set for all
 * tracks. A malformed event discards the whole set, so a caller never gets a partial one.
 */
#include "audio/MidiImage.h"

#include <cstring>

namespace {

// Checks no bounds: the caller makes sure that the bytes are there. Four bytes at most fit the
// result.
quint32 bigEndian(const QByteArray& data, qsizetype at, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | quint8(data[at + i]);
    return value;
}

// A variable-length number of at most four bytes, inside [at, end).
bool readVariable(const QByteArray& data, qsizetype& at, qsizetype end, quint32& value)
{
    value = 0;
    for (int i = 0; i < 4; ++i) {
        if (at >= end)
            return false;
        const quint8 b = quint8(data[at++]);
        // Seven bits a byte, the highest first: 0x81 0x48 gives 1 * 128 + 72 = 200.
        value = (value << 7) | (b & 0x7F);
        if (!(b & 0x80))
            return true;
    }
    return false;
}

constexpr quint8 kDrumChannel = 9; // the tenth, as General MIDI counts

// Every event of a track, the instruments it sounds noted.
bool readTrack(const QByteArray& data, qsizetype at, qsizetype end, MidiInstruments& instruments)
{
    // The running status; 0 until the track's first channel event, so none carries over from
    // another track.
    quint8 lopend = 0;
    while (at < end) {
        quint32 delta = 0;
        if (!readVariable(data, at, end, delta) || at >= end)
            return false;
        quint8 status = quint8(data[at]);
        if (status & 0x80)
            ++at;
        else if (lopend)
            status = lopend;
        else
            return false; // data without a status to belong to
        quint32 length = 0;
        if (status == 0xFF) {
            if (at >= end)
                return false;
            ++at; // the meta event's type
            if (!readVariable(data, at, end, length))
                return false;
        } else if (status == 0xF0 || status == 0xF7) {
            if (!readVariable(data, at, end, length))
                return false;
            // Such a message can make another channel a drum channel on some synths, which the
            // note test below would not notice.
            instruments.percussion = true;
        } else if (status >= 0xF0) {
            return false; // no such event in a file
        } else {
            lopend = status;
            const quint8 kind = status & 0xF0;
            length = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        }
        // Also covers the reads of data[at] and data[at + 1] below, as a note on has length 2.
        if (qsizetype(length) > end - at)
            return false;
        if ((status & 0xF0) == 0xC0)
            instruments.programs.set(quint8(data[at]) & 0x7F);
        else if (status == (0x90 | kDrumChannel) && quint8(data[at + 1]) != 0)
            instruments.percussion = true; // a note on; at velocity 0 it is a note off
        at += qsizetype(length);
    }
    return true;
}

} // namespace

bool isMidiImage(const QByteArray& data)
{
    if (data.size() < 14 || !data.startsWith("MThd"))
        return false;
    const quint32 headerLength = bigEndian(data, 4, 4);
    const quint32 format = bigEndian(data, 8, 2);
    const quint32 tracks = bigEndian(data, 10, 2);
    const quint32 division = bigEndian(data, 12, 2);
    if (headerLength < 6 || format > 2 || tracks == 0 || division == 0)
        return false;

    qsizetype at = 8 + qsizetype(headerLength);
    quint32 found = 0;
    while (found < tracks) {
        if (at + 8 > data.size())
            return false;
        const quint32 length = bigEndian(data, at + 4, 4);
        // Compared by subtraction, so that a huge length cannot overflow a sum.
        if (qsizetype(length) > data.size() - at - 8)
            return false;
        // Chunks of another type are skipped by their length and not counted.
        if (std::memcmp(data.constData() + at, "MTrk", 4) == 0)
            ++found;
        at += 8 + qsizetype(length);
    }
    return true;
}

bool midiTracksReadable(const QByteArray& data)
{
    return midiInstruments(data).has_value();
}

std::optional<MidiInstruments> midiInstruments(const QByteArray& data)
{
    if (!isMidiImage(data))
        return std::nullopt;
    MidiInstruments instruments;
    qsizetype at = 8 + qsizetype(bigEndian(data, 4, 4));
    while (at + 8 <= data.size()) {
        const qsizetype length = qsizetype(bigEndian(data, at + 4, 4));
        // The announced tracks are known to fit, so only what follows them can be cut off here,
        // and it is ignored.
        if (length > data.size() - at - 8)
            break;
        if (std::memcmp(data.constData() + at, "MTrk", 4) == 0 &&
            !readTrack(data, at + 8, at + 8 + length, instruments))
            return std::nullopt;
        at += 8 + length;
    }
    return instruments;
}
