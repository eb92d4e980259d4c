#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// Turns words into what the audio device plays: the voice of each word
// (Stemmen), one after the other with a short pause between them, as
// interleaved stereo float samples at the device rate. A voice is read from
// disk on its first use and kept; a word without a (readable) voice is left
// out.
class Voorlezer {
public:
    static constexpr int PauzeMs = 350; // between the words of a row

    std::vector<float> klank(const QStringList& woorden);

    // How many voice files have been read from disk so far.
    int gelezen() const { return int(stemmen_.size()); }

private:
    QHash<QString, QByteArray> stemmen_; // by file, so another content folder reads anew
};
