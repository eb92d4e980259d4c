#include "lesmaker/PlaatjePassen.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include "inhoud/Inlezen.h"
#include "lesmaker/HeicFoto.h"

namespace PlaatjePassen {

QStringList soorten()
{
    QStringList uit;
    for (const QByteArray& soort : QImageReader::supportedImageFormats()) {
        const QString s = QString::fromLatin1(soort).toLower();
        // Formats for icons and cursors, not for photos or drawings.
        if (s != QLatin1String("ico") && s != QLatin1String("cur") && s != QLatin1String("svgz"))
            uit << s;
    }
    uit << QStringLiteral("heic") << QStringLiteral("heif"); // HeicFoto
    return uit;
}

namespace {

// The decoder a file's first bytes name, whatever its name says ("foto.jpg"
// that is a PNG); empty for a kind Qt must find itself.
QByteArray soortVan(const QByteArray& b)
{
    if (b.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (b.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("jpeg");
    if (b.startsWith("GIF87a") || b.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    if (b.startsWith("BM"))
        return QByteArrayLiteral("bmp");
    if (b.startsWith("RIFF") && b.mid(8, 4) == "WEBP")
        return QByteArrayLiteral("webp");
    if (b.startsWith("II*\0") || b.startsWith("MM\0*"))
        return QByteArrayLiteral("tiff");
    return {};
}

// What a file no decoder takes is, in the words a teacher knows.
QString welkBestand(const QByteArray& b)
{
    if (b.mid(4, 4) == "ftyp") {
        const QByteArray merk = b.mid(8, 4);
        if (merk == "avif" || merk == "avis")
            return QStringLiteral("dit is een AVIF-plaatje dat de lesmaker niet kan lezen; sla het op als JPEG of PNG");
        return QStringLiteral("dit is een filmpje, geen foto");
    }
    if (b.startsWith("%PDF"))
        return QStringLiteral("dit is een PDF-bestand, geen plaatje");
    return QStringLiteral("dit is geen plaatje");
}

} // namespace

Gelezen lees(const QString& pad)
{
    const Inlezen::Bytes bestand = Inlezen::lees(pad, Inlezen::kMaxPlaatje);
    if (!bestand.ok())
        return {{}, bestandsFout(bestand.fout, Inlezen::kMaxPlaatje)};
    if (bestand.bytes.isEmpty())
        return {{}, QStringLiteral("dit bestand is leeg")};
    if (HeicFoto::is(bestand.bytes)) {
        QString fout;
        const QImage foto = HeicFoto::lees(bestand.bytes, Inlezen::kMaxPixels, &fout);
        if (foto.isNull())
            return {{}, fout};
        // Decoded whole: made smaller at once, as a JPEG is.
        const bool groot = foto.width() > kVak.width() || foto.height() > kVak.height();
        return {groot ? foto.scaled(kVak, Qt::KeepAspectRatio, Qt::SmoothTransformation) : foto, {}};
    }
    QBuffer buffer;
    buffer.setData(bestand.bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray soort = soortVan(bestand.bytes);
    QImageReader lezer(&buffer, soort);
    lezer.setAutoDetectImageFormat(soort.isEmpty());
    lezer.setDecideFormatFromContent(soort.isEmpty());
    // Upright as the camera meant it (a phone held upright writes its photo sideways).
    lezer.setAutoTransform(true);
    if (!lezer.canRead())
        return {{}, soort.isEmpty() ? welkBestand(bestand.bytes) : QStringLiteral("het plaatje is kapot")};
    const QSize maat = lezer.size();
    if (maat.width() > Inlezen::kMaxPixels || maat.height() > Inlezen::kMaxPixels)
        return {{}, Inlezen::plaatjeFout(Probleem::Soort::TeGroot)};
    // A drawing (SVG) has no pixels of its own: draw it at the box's size. A
    // photo is decoded no larger than it is kept (a JPEG scales as it
    // decodes): the box turned with the photo when it is stored sideways.
    const bool opZijn = lezer.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize vak = opZijn ? kVak.transposed() : kVak;
    if (lezer.format() == "svg" && maat.isValid())
        lezer.setScaledSize(maat.scaled(kVak, Qt::KeepAspectRatio));
    else if (soort == "jpeg" && maat.isValid() && (maat.width() > vak.width() || maat.height() > vak.height()))
        lezer.setScaledSize(maat.scaled(vak, Qt::KeepAspectRatio));
    const QImage beeld = lezer.read();
    if (beeld.isNull())
        return {{}, QStringLiteral("het plaatje is kapot: het bestand is beschadigd of niet helemaal gekopieerd")};
    return {beeld, {}};
}

QImage pas(const QImage& beeld)
{
    QImage uit(kVak, QImage::Format_ARGB32_Premultiplied);
    uit.fill(Qt::transparent);
    const QImage geschaald = beeld.scaled(kVak, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&uit);
    // A picture of 1000 by 500 is scaled to 500 by 250 and drawn at (0, 115), with equal
    // transparent bands above and below.
    painter.drawImage((kVak.width() - geschaald.width()) / 2, (kVak.height() - geschaald.height()) / 2, geschaald);
    painter.end();
    return uit.convertToFormat(QImage::Format_ARGB32);
}

QByteArray png(const QImage& beeld)
{
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    return uit;
}

bool doorzichtig(const QImage& beeld)
{
    if (!beeld.hasAlphaChannel())
        return false;
    const QImage argb = beeld.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* rij = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(rij[x]) < 255)
                return true;
        }
    }
    return false;
}

QByteArray bewaar(const QImage& beeld)
{
    if (beeld.isNull() || doorzichtig(beeld))
        return png(pas(beeld));
    // No margins of its own: the quiz draws it in its own shape.
    const QImage foto = beeld.scaled(kVak, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter schrijver(&buffer, "jpeg");
    schrijver.setQuality(kJpegKwaliteit);
    schrijver.setOptimizedWrite(true);
    schrijver.write(foto.convertToFormat(QImage::Format_RGB32));
    return uit;
}

QString extensie(const QByteArray& bytes)
{
    return bytes.startsWith("\xff\xd8\xff") ? QStringLiteral(".jpg") : QStringLiteral(".png");
}

bool isWoordPlaatje(const QString& naam)
{
    return naam.endsWith(QLatin1String(".png")) || naam.endsWith(QLatin1String(".jpg"));
}

QString bestandsNaam(const QString& woord, const QStringList& bezet, const QString& extensie)
{
    QString basis;
    for (const QChar c : woord.normalized(QString::NormalizationForm_D).toLower()) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            basis += c;
        else if (c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            basis += QLatin1Char('_');
    }
    if (basis.isEmpty())
        basis = QStringLiteral("woord");
    QString naam = basis + extensie;
    for (int n = 2; bezet.contains(naam, Qt::CaseInsensitive); ++n)
        naam = QStringLiteral("%1_%2%3").arg(basis).arg(n).arg(extensie);
    return naam;
}

} // namespace PlaatjePassen
