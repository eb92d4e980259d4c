#include "media/Geluid.h"

#include "audio/AudioOutput.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "media/Golfbeeld.h"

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
        output.request();
        if (!output.hasDevice())
            return;
        std::vector<float> samples = decodeerGolfbeeld(wavImage);
        if (!samples.empty())
            output.playEffect(std::move(samples));
    }
};

} // namespace

IGeluidSpeler& standaardGeluidSpeler()
{
    static SdlGeluidSpeler speler;
    return speler;
}
