/*
 * Recognises HEIF photos by their first bytes and decodes the main picture with libheif into a
 * QImage that owns its pixels. lees goes from context to image handle to decoded image, each held
 * by a unique_ptr, so every early return releases what was already made.
 */
#include "lesmaker/HeicFoto.h"

#include <QList>

#include <libheif/heif.h>
#include <memory>

namespace HeicFoto {
namespace {

struct Context {
    void operator()(heif_context* c) const { heif_context_free(c); }
};
struct Handle {
    void operator()(heif_image_handle* h) const { heif_image_handle_release(h); }
};
struct Image {
    void operator()(heif_image* i) const { heif_image_release(i); }
};

} // namespace

// Bytes 0 to 3 hold the size of the box, 4 to 7 its type and 8 to 11 the main brand. Input that is
// too short gives shorter slices that match nothing, so the answer is false.
bool is(const QByteArray& b)
{
    static const QList<QByteArray> merken{"heic", "heix", "hevc", "hevx", "heim", "heis", "mif1", "msf1"};
    return b.mid(4, 4) == "ftyp" && merken.contains(b.mid(8, 4));
}

// fout must point to a string: it is written on each failure, and left as it was on success.
QImage lees(const QByteArray& bytes, int maxPixels, QString* fout)
{
    const auto kapot = [&] {
        *fout = QStringLiteral("dit is een iPhone-foto (HEIC) die kapot is of niet helemaal gekopieerd");
        return QImage();
    };
    std::unique_ptr<heif_context, Context> context(heif_context_alloc());
    // The context keeps pointing into bytes, which therefore has to stay unchanged until the
    // context is freed at the end of this function.
    if (!context ||
        heif_context_read_from_memory_without_copy(context.get(), bytes.constData(), size_t(bytes.size()), nullptr)
                .code != heif_error_Ok)
        return kapot();
    heif_image_handle* h = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &h).code != heif_error_Ok)
        return kapot();
    const std::unique_ptr<heif_image_handle, Handle> handle(h);
    const int breedte = heif_image_handle_get_width(h);
    const int hoogte = heif_image_handle_get_height(h);
    // Each side is tested by itself, before the costly decoding.
    if (breedte > maxPixels || hoogte > maxPixels) {
        *fout = QStringLiteral("de foto is te groot (meer dan %1 x %1 beeldpunten)").arg(maxPixels);
        return {};
    }
    heif_image* i = nullptr;
    // Interleaved RGBA has the same byte order as Format_RGBA8888 below; the two must change
    // together.
    if (heif_decode_image(h, &i, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr).code != heif_error_Ok)
        return kapot();
    const std::unique_ptr<heif_image, Image> beeld(i);
    int stride = 0;
    const uint8_t* punten = heif_image_get_plane_readonly(i, heif_channel_interleaved, &stride);
    const int w = heif_image_get_width(i, heif_channel_interleaved);
    const int hh = heif_image_get_height(i, heif_channel_interleaved);
    if (!punten || w <= 0 || hh <= 0)
        return kapot();
    // The QImage first merely borrows libheif's memory, which beeld frees on return; copy() gives
    // the caller pixels of its own. stride is passed because a row may be longer than 4 * w bytes.
    return QImage(punten, w, hh, stride, QImage::Format_RGBA8888).copy();
}

} // namespace HeicFoto
