#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading the program's text files: question files and the help text.
namespace Tekst {

// Valid UTF-8 is read as UTF-8 (a leading byte-order mark is dropped);
// anything else as Windows-1252, so files from old editors still read.
QString decode(const QByteArray& bytes);

// CR LF, a lone LF and a lone CR all end a line. A break after the last line
// adds no empty line.
QStringList splitLines(const QString& text);

struct Bestand {
    bool ok = false;       // false: missing or unreadable
    QStringList regels;
};

// Reads a whole text file; at most maxBytes are accepted (larger: not ok).
Bestand lees(const QString& path, qint64 maxBytes = 64 * 1024 * 1024);

} // namespace Tekst
