/*
 * Looks up and replaces key lines in one small settings file. Both lookups read that file afresh
 * on each call, while both replacements work on bytes alone and leave storing the result to the
 * caller.
 */
#include "inhoud/Klaargezet.h"

#include <QStandardPaths>

#include "inhoud/Inlezen.h"
#include "inhoud/Tekst.h"

namespace Klaargezet {
namespace {

const QString kSleutel = QStringLiteral("les=");
const QString kKlasSleutel = QStringLiteral("klas=");

QString waarde(const QString& sleutel)
{
    // A file that cannot be read gives the same empty answer as a missing key.
    const Inlezen::Bytes bestand = Inlezen::lees(confPad(), Inlezen::kMaxTekst);
    if (!bestand.ok())
        return {};
    QString map;
    // No stop at the first match: of repeated keys the last line wins.
    for (const QString& regel : Tekst::splitsRegels(Tekst::decodeer(bestand.bytes))) {
        if (regel.startsWith(sleutel))
            map = regel.mid(sleutel.size()).trimmed();
    }
    return map;
}

} // namespace

QString confPad()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kwekelo/kwekelo.conf");
}

QString lees()
{
    return waarde(kSleutel);
}

QString leesKlas()
{
    return waarde(kKlasSleutel);
}

namespace {

QByteArray met(const QByteArray& oud, const QString& sleutel, const QString& map)
{
    QByteArray uit;
    // Every old line of the key goes and the new one lands at the end: setting les to c turns
    // "les=a, klas=b" into "klas=b, les=c".
    for (const QString& regel : Tekst::splitsRegels(Tekst::decodeer(oud))) {
        if (!regel.startsWith(sleutel))
            uit += regel.toUtf8() + '\n';
    }
    if (!map.isEmpty())
        uit += (sleutel + map).toUtf8() + '\n';
    return uit;
}

} // namespace

QByteArray metLes(const QByteArray& oud, const QString& map)
{
    return met(oud, kSleutel, map);
}

QByteArray metKlas(const QByteArray& oud, const QString& map)
{
    return met(oud, kKlasSleutel, map);
}

} // namespace Klaargezet
