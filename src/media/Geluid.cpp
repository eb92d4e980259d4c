/*
 * Reads sound files from the content folder and plays sounds and spoken words through the shared
 * AudioOutput: a sound image is decoded into samples and handed over as an effect, while words get
 * their samples from the Voorlezer.
 */
#include "media/Geluid.h"

#include "audio/AudioOutput.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "media/Golfbeeld.h"
#include "media/Voorlezer.h"

#include <vector>

QByteArray LeesGeluid(const QString& name)
{
    // Any failure, a FIFO or a file far too large included, is silence.
    return Inlezen::lees(Paden::inhoudsMap() + QStringLiteral("/Geluid/") + name, Inlezen::kMaxGeluid).bytes;
}

namespace {

class SdlGeluidSpeler final : public IGeluidSpeler {
public:
    void speel(const QByteArray& wavImage) override
    {
        if (wavImage.isEmpty())
            return;
        AudioOutput& output = AudioOutput::instance();
        // The request comes before the check, and without a device nothing is decoded.
        output.request();
        if (!output.hasDevice())
            return;
        std::vector<float> samples = decodeerGolfbeeld(wavImage);
        if (!samples.empty())
            output.playEffect(std::move(samples));
    }

    void zeg(const QStringList& woorden) override
    {
        AudioOutput& output = AudioOutput::instance();
        std::vector<float> samples = voorlezer_.klank(woorden);
        // Words that yield no samples still end the word being said before, as a new word would.
        if (samples.empty())
            output.stopWord();
        else
            output.playWord(std::move(samples));
    }

    bool spreekt() const override { return AudioOutput::instance().wordPlaying(); }

private:
    Voorlezer voorlezer_;
};

} // namespace

IGeluidSpeler& standaardGeluidSpeler()
{
    static SdlGeluidSpeler speler;
    return speler;
}
