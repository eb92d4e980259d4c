/*
 * Joins the decoded voices of a row of words into one run of samples; the file bytes are kept by
 * path, so a repeated word is decoded again but not read again.
 */
#include "media/Voorlezer.h"

#include "audio/AudioOutput.h"
#include "inhoud/Stemmen.h"
#include "media/Golfbeeld.h"

std::vector<float> Voorlezer::klank(const QStringList& woorden)
{
    std::vector<float> samen;
    for (const QString& woord : woorden) {
        const QString pad = Stemmen::pad(woord);
        if (pad.isEmpty())
            continue;
        auto gevonden = stemmen_.find(pad);
        if (gevonden == stemmen_.end())
            gevonden = stemmen_.insert(pad, Stemmen::lees(woord));
        const std::vector<float> stem = decodeerGolfbeeld(*gevonden);
        if (stem.empty())
            continue;
        // The pause goes in front of a voice that follows another, so a skipped word adds no
        // silence. Dividing before multiplying by Channels keeps it in whole frames.
        if (!samen.empty())
            samen.resize(samen.size() + std::size_t(AudioOutput::SampleRate) * PauzeMs / 1000 * AudioOutput::Channels);
        samen.insert(samen.end(), stem.begin(), stem.end());
    }
    return samen;
}
