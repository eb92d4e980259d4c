#include "media/Geluid.h"

#include "media/AudioOutput.h"
#include "media/Golfbeeld.h"
#include "toolkit/Paths.h"

#include <QFile>

#include <vector>

QByteArray LeesGeluid(const QString& name)
{
    QFile file(Paden::contentRoot() + QStringLiteral("/Geluid/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};

    QByteArray image;
    char piece[1024];
    for (;;) {
        const qint64 got = file.read(piece, sizeof piece);
        if (got < 0)
            return {};
        if (got == 0)
            break;
        image.append(piece, got);
    }
    return image;
}

namespace {

class SdlGeluidSpeler final : public IGeluidSpeler
{
public:
    void speel(const QByteArray& wavImage) override
    {
        if (wavImage.isEmpty())
            return;
        AudioOutput& output = AudioOutput::instance();
        if (!output.open())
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
