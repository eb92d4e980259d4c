#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// An iPhone's photo (HEIC, the HEIF container with HEVC pictures), which no
// Qt image plugin of Debian reads: decoded with libheif, turned upright as
// the file says (its rotation and mirroring boxes).
namespace HeicFoto {

// True when the bytes are a HEIF file by their first box ("ftyp" with a HEIF brand).
bool is(const QByteArray& bytes);

// The photo, or a null image with the reason in Dutch. Larger than
// maxPixels either way is refused before it is decoded.
QImage lees(const QByteArray& bytes, int maxPixels, QString* fout);

} // namespace HeicFoto
