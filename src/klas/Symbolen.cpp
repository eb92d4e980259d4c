/*
 * Finds the children's pictures: it reads the table of symbols and builds the paths of symbol
 * pictures and photos. The functions that give a path only put it together and do not look whether
 * the picture exists. An id becomes part of a file name, so table ids and a child's photo id pass
 * Klas::isVeiligId first.
 */
#include "klas/Symbolen.h"

#include <QDir>
#include <QFileInfo>

#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "inhoud/Tekst.h"
#include "klas/Klas.h"

namespace Symbolen {
namespace {

const QString kTabel = QStringLiteral("Data/symbolen.tabel");

} // namespace

QString map()
{
    const QString inGebruik = Paden::inhoudsMap();
    // The table alone decides; the pictures themselves are not looked for.
    if (QFileInfo(QDir(inGebruik).filePath(kTabel)).isFile())
        return inGebruik;
    return Paden::standaardInhoudsMap();
}

QList<Symbool> lees(const QString& inhoudsMap)
{
    QList<Symbool> uit;
    const Inlezen::Bytes bestand = Inlezen::lees(QDir(inhoudsMap).filePath(kTabel), Inlezen::kMaxTekst);
    if (!bestand.ok())
        return uit;
    for (const QString& regel : Tekst::splitsRegels(Tekst::decodeer(bestand.bytes))) {
        const QString id = regel.section(QLatin1Char('\t'), 0, 0).trimmed();
        // All that follows the first tab is the name, further tabs included; a line without a name
        // shows its id instead.
        const QString naam = regel.section(QLatin1Char('\t'), 1).trimmed();
        if (Klas::isVeiligId(id))
            uit.append({id, naam.isEmpty() ? id : naam});
    }
    return uit;
}

QString plaatje(const QString& id, const QString& inhoudsMap)
{
    return QDir(inhoudsMap).filePath(QStringLiteral("Beeld/Symbolen/%1.png").arg(id));
}

QString fotoPad(const QString& klasMap, const QString& kindId)
{
    return QDir(klasMap).filePath(QStringLiteral("fotos/%1.png").arg(kindId));
}

QString plaatjeVan(const QString& symbool, const QString& kindId, const QString& klasMap, const QString& inhoudsMap)
{
    // The word kept in kFoto is no picture id but a switch to the child's own file; an unsafe
    // child id gives an empty path.
    if (symbool == kFoto)
        return Klas::isVeiligId(kindId) ? fotoPad(klasMap, kindId) : QString();
    return plaatje(symbool, inhoudsMap);
}

} // namespace Symbolen
