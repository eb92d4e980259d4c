/*
 * Turns a picture into GIF bytes and puts them on disk. quantise() blends the pixels it keeps onto
 * the matte, sorts them into clusters and returns palette indices; encodeGif() feeds those to
 * giflib row by row, and writeFile() stores the result. expand() goes the other way, from indices
 * back to colours. quantise(), expand() and encodeGif() share the rule that index 255 means
 * transparent, which leaves indices 0 to 254 for colours.
 */
#include "GifWriter.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace builder {

// Gives the ramp colour for one image row. The clamp holds rows beyond either end at the end
// colour: start 0.25 and step 0.01 give position 0.75 at row 50 and 1.0 from row 75 on.
QRgb Matte::at(int row) const
{
    const double f = std::clamp(start + step * row, 0.0, 1.0);
    auto mix = [f](int a, int b) { return int(std::lround(a + (b - a) * f)); };
    return qRgb(mix(qRed(top), qRed(bottom)), mix(qGreen(top), qGreen(bottom)), mix(qBlue(top), qBlue(bottom)));
}

namespace {

struct Sums {
    quint64 r = 0, g = 0, b = 0, n = 0;
};

QList<QRgb> means(const std::vector<Sums>& sums, std::vector<int>* remap)
{
    // Unused entries are dropped; remap tells where each old entry went.
    QList<QRgb> palette;
    remap->assign(sums.size(), -1);
    for (size_t i = 0; i < sums.size(); ++i) {
        const Sums& s = sums[i];
        if (s.n == 0)
            continue;
        (*remap)[i] = int(palette.size());
        // Adding half the count rounds to the nearest value: a sum of 10 over 4 pixels gives (10 +
        // 2) / 4 = 3, not 2.
        palette.append(qRgb(int((s.r + s.n / 2) / s.n), int((s.g + s.n / 2) / s.n), int((s.b + s.n / 2) / s.n)));
    }
    return palette;
}

// Compares squared RGB distances over the whole palette. On a tie the lower index wins, and an
// empty palette gives 0.
int nearest(const QList<QRgb>& palette, QRgb c)
{
    int best = 0;
    int bestDist = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(c);
        const int dg = qGreen(palette[i]) - qGreen(c);
        const int db = qBlue(palette[i]) - qBlue(c);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

} // namespace

IndexedImage quantise(const QImage& source, const Matte& matte)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    IndexedImage out;
    out.width = image.width();
    out.height = image.height();
    // Each pixel starts as transparent, so the loop below can simply skip the ones under half
    // alpha.
    out.pixels = QByteArray(qsizetype(out.width) * out.height, char(TransparentIndex));

    // Blend the visible pixels onto the matte.
    std::vector<QRgb> opaque;
    std::vector<qsizetype> where;
    opaque.reserve(size_t(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const QRgb m = matte.at(y);
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < out.width; ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            if (a < 128)
                continue;
            // Weighted by alpha, with 127 added to round: 200 over 224 at alpha 128 gives (25600 +
            // 28448 + 127) / 255 = 212.
            auto blend = [a](int c, int bg) { return (c * a + bg * (255 - a) + 127) / 255; };
            opaque.push_back(qRgb(blend(qRed(p), qRed(m)), blend(qGreen(p), qGreen(m)), blend(qBlue(p), qBlue(m))));
            where.push_back(qsizetype(y) * out.width + x);
        }
    }
    if (opaque.empty())
        return out;

    // Median cut (giflib) for the first clusters.
    const size_t n = opaque.size();
    std::vector<GifByteType> r(n), g(n), b(n), first(n);
    for (size_t i = 0; i < n; ++i) {
        r[i] = GifByteType(qRed(opaque[i]));
        g[i] = GifByteType(qGreen(opaque[i]));
        b[i] = GifByteType(qBlue(opaque[i]));
    }
    int mapSize = MaxColours;
    GifColorType cut[256] = {};
    // The kept pixels go in as a single row of n. Only the cluster numbers in first are used
    // afterwards; the palette in cut is not read, since means() computes its own.
    if (GifQuantizeBuffer(unsigned(n), 1, &mapSize, r.data(), g.data(), b.data(), first.data(), cut) != GIF_OK) {
        // Cannot happen for valid input; fall back to a single cluster.
        std::fill(first.begin(), first.end(), GifByteType(0));
    }

    // giflib averages in 5 bits per channel and its boxes are uneven; rounds of
    // exact means and nearest-colour mapping bring the palette onto the real
    // colours, until the mapping settles.
    std::vector<int> index(first.begin(), first.end());
    QList<QRgb> palette;
    bool changed = true;
    for (int round = 0; round < 8 && changed; ++round) {
        std::vector<Sums> sums(MaxColours);
        for (size_t i = 0; i < n; ++i) {
            Sums& s = sums[size_t(index[i])];
            s.r += qRed(opaque[i]);
            s.g += qGreen(opaque[i]);
            s.b += qBlue(opaque[i]);
            ++s.n;
        }
        std::vector<int> remap;
        palette = means(sums, &remap);
        // The answers hold for this round's palette only, so the cache starts empty each time. It
        // saves a full search for every repeated colour.
        QHash<QRgb, int> cache;
        changed = false;
        for (size_t i = 0; i < n; ++i) {
            auto it = cache.constFind(opaque[i]);
            if (it == cache.constEnd())
                it = cache.insert(opaque[i], nearest(palette, opaque[i]));
            // means() closes the gaps left by empty clusters, so an old index has to go through
            // remap before it is compared with the new one; otherwise a mere renumbering would
            // count as a change.
            const int old = remap[size_t(index[i])];
            changed = changed || old != it.value();
            index[i] = it.value();
        }
    }
    // The last mapping was made against this palette; entries it left unused are
    // harmless, so the palette stays as it is.
    out.palette = palette;
    // where holds the image position of each kept pixel, because opaque is a compact list without
    // the transparent ones.
    for (size_t i = 0; i < n; ++i)
        out.pixels[where[i]] = char(index[i]);
    return out;
}

QImage expand(const IndexedImage& image)
{
    QImage out(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width; ++x) {
            // Read as unsigned: where char is signed, 255 would come out as -1 and miss the
            // transparency test.
            const int i = quint8(image.pixels[qsizetype(y) * image.width + x]);
            line[x] = i == TransparentIndex || i >= image.palette.size() ? 0u : image.palette[i];
        }
    }
    return out;
}

namespace {

// giflib's write callback. UserData is the QByteArray given to EGifOpen, and giflib takes a
// returned count other than length as a write failure.
int appendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

QString gifError(int code)
{
    const char* text = GifErrorString(code);
    return QStringLiteral("giflib: %1").arg(text ? QString::fromLatin1(text) : QString::number(code));
}

} // namespace

QByteArray encodeGif(const IndexedImage& image, QString* error)
{
    QByteArray bytes;
    int code = 0;
    GifFileType* gif = EGifOpen(&bytes, appendBytes, &code);
    if (!gif) {
        *error = gifError(code);
        return {};
    }

    GifColorType colours[256] = {};
    for (int i = 0; i < image.palette.size() && i < MaxColours; ++i)
        colours[i] = {GifByteType(qRed(image.palette[i])), GifByteType(qGreen(image.palette[i])),
                      GifByteType(qBlue(image.palette[i]))};
    // Viewers that ignore transparency show the screens' grey.
    colours[TransparentIndex] = {0xE0, 0xE0, 0xE0};
    ColorMapObject* map = GifMakeMapObject(256, colours);

    // Delay 0, no disposal, transparent colour present.
    const GifByteType control[4] = {0x01, 0x00, 0x00, GifByteType(TransparentIndex)};

    // Has to come before the screen descriptor, because that call writes the version header.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, image.width, image.height, 8, TransparentIndex, map) == GIF_OK &&
              EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < image.height; ++y) {
        auto* row =
            reinterpret_cast<GifPixelType*>(const_cast<char*>(image.pixels.constData()) + qsizetype(y) * image.width);
        ok = EGifPutLine(gif, row, image.width) == GIF_OK;
    }
    if (!ok)
        *error = gifError(gif->Error);
    // giflib keeps its own copy of the colour map, so this one is freed here whether or not the
    // writing worked.
    GifFreeMapObject(map);
    // Closing also releases gif, so it runs after a failure too, and gif->Error has to be read
    // before it. The ok test keeps the first error message.
    if (EGifCloseFile(gif, &code) != GIF_OK && ok) {
        *error = gifError(code);
        ok = false;
    }
    return ok ? bytes : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // commit() comes last: a failed open or a short write ends the chain before it, and the file
    // at path stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

} // namespace builder
