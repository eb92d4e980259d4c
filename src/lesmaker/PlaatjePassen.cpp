/*
 * Takes a teacher's picture from file to PNG bytes in steps the caller strings together: lees()
 * decodes it, pas() fits it into kVak, png() encodes the result. bestandsNaam() separately picks
 * the name to store it under. No state is kept between the calls.
 */
#include "lesmaker/PlaatjePassen.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "inhoud/Inlezen.h"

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
    return uit;
}

Gelezen lees(const QString& pad)
{
    const Inlezen::Bytes bestand = Inlezen::lees(pad, Inlezen::kMaxPlaatje);
    if (!bestand.ok())
        return {{}, bestandsFout(bestand.fout, Inlezen::kMaxPlaatje)};
    QBuffer buffer;
    buffer.setData(bestand.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer, QFileInfo(pad).suffix().toLower().toLatin1());
    lezer.setAutoDetectImageFormat(true);
    // Asked before read(), so an oversized picture is refused before it is decoded. A format that
    // cannot tell its size gives an invalid one, which passes here and is left to read().
    const QSize maat = lezer.size();
    if (maat.width() > Inlezen::kMaxPixels || maat.height() > Inlezen::kMaxPixels)
        return {{}, Inlezen::plaatjeFout(Probleem::Soort::TeGroot)};
    // A drawing (SVG) has no pixels of its own: draw it at the box's size.
    if (lezer.format() == "svg" && maat.isValid())
        lezer.setScaledSize(maat.scaled(kVak, Qt::KeepAspectRatio));
    const QImage beeld = lezer.read();
    if (beeld.isNull())
        return {{}, QStringLiteral("dit is geen plaatje dat de lesmaker kan lezen, of het plaatje is kapot")};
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

QString bestandsNaam(const QString& woord, const QStringList& bezet)
{
    QString basis;
    // Form D splits "è" into "e" and a loose accent; the accent matches neither branch and drops
    // out, so "crème" gives "creme".
    for (const QChar c : woord.normalized(QString::NormalizationForm_D).toLower()) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            basis += c;
        else if (c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            basis += QLatin1Char('_');
    }
    if (basis.isEmpty())
        basis = QStringLiteral("woord");
    QString naam = basis + QStringLiteral(".png");
    // The first name has no number: with "kool.png" taken the next is "kool_2.png", then
    // "kool_3.png". Case is ignored, since some file systems do not tell "Kool.png" from
    // "kool.png".
    for (int n = 2; bezet.contains(naam, Qt::CaseInsensitive); ++n)
        naam = QStringLiteral("%1_%2.png").arg(basis).arg(n);
    return naam;
}

} // namespace PlaatjePassen
