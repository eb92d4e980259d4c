#pragma once

#include <QString>
#include <QStringList>

#include "inhoud/Inlezen.h"

// Where the voice of a word lives: a WAVE file named after the word exactly
// as the question file writes it ("rode kool.wav"). The user's own voices
// ($XDG_DATA_HOME/kwekelo/stemmen/, filled by the lesson maker's recorder)
// win over the content folder's Geluid/Woorden/. The quiz only reads them.
namespace Stemmen {

constexpr qint64 kMaxStem = 4 * Inlezen::kMB; // a spoken word, a parent's slow one included

// The user's voice folder: $XDG_DATA_HOME/kwekelo/stemmen, or
// ~/.local/share/kwekelo/stemmen when that is unset or not absolute.
QString gebruikersMap();
// The content folder's Geluid/Woorden.
QString inhoudsStemmen();

// False for a word that could name a file outside those folders: empty, a
// path separator, "..", a control character or a leading dot.
bool magStem(const QString& woord);

// The voice file of the word: the user's own when it exists, otherwise the
// content's when it exists, otherwise empty. A word that may have no voice
// is never looked up.
QString pad(const QString& woord);

// The voice read from disk with the readers' rules (a plain file, at most
// kMaxStem bytes); empty when the word has no voice or the file is bad.
QByteArray lees(const QString& woord);

// True when either folder holds at least one voice.
bool zijnEr();

} // namespace Stemmen
