#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "inhoud/Inlezen.h"

// Reading the program's text files: question files and the help text.
namespace Tekst {

// A byte order mark says what the text is: UTF-8, or UTF-16 LE or BE (what
// Notepad saves as "Unicode"); the mark itself is dropped, and so are
// more marks right after it (some editors save two): none reaches a field. Without one,
// valid UTF-8 is read as UTF-8 and anything else as Windows-1252, so files
// from old editors still read.
QString decodeer(const QByteArray& bytes);

// False for bytes that no editor writes as text: without a byte order mark,
// a tenth or more of them NUL (UTF-16 saved without its mark, a binary file).
bool isTekst(const QByteArray& bytes);

// CR LF, a lone LF and a lone CR all end a line. A break after the last line
// adds no empty line.
QStringList splitsRegels(const QString& text);

struct Bestand {
    bool ok = false; // false: see fout
    Probleem::Soort fout = Probleem::Soort::Geen;
    QStringList regels;
};

// Reads a whole text file, only a regular one and at most maxBytes.
Bestand lees(const QString& path, qint64 maxBytes = Inlezen::kMaxTekst);

} // namespace Tekst
