// The byte forms a test needs to write a small MIDI file by hand.
#pragma once

#include <QByteArray>

// A delta time or length as MIDI's variable-length quantity.
inline void putVariable(QByteArray& out, quint32 value)
{
    QByteArray bytes(1, char(value & 0x7F));
    while (value >>= 7)
        bytes.prepend(char(0x80 | (value & 0x7F)));
    out += bytes;
}

// `value` in `bytes` bytes, most significant first.
inline QByteArray bigEndian(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xFF);
    return out;
}
