#include "lesmaker/UitMap.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include "lesmaker/PlaatjePassen.h"

namespace UitMap {

QString woordVoor(const QString& bestandsNaam)
{
    QString woord = QFileInfo(bestandsNaam).completeBaseName();
    woord.replace(QLatin1Char('_'), QLatin1Char(' '));
    return woord.simplified();
}

Nieuw plaatjeVoor(const QString& pad, const QString& woord, const QStringList& bezet)
{
    const PlaatjePassen::Gelezen gelezen = PlaatjePassen::lees(pad);
    if (!gelezen.fout.isEmpty())
        return {{}, {}, gelezen.fout};
    return {
        {woord, PlaatjePassen::bestandsNaam(woord, bezet)}, PlaatjePassen::png(PlaatjePassen::pas(gelezen.beeld)), {}};
}

Nieuw woordUit(const QString& pad, const Les& les, const QStringList& bezet, AlInDeLes alInDeLes)
{
    Nieuw uit;
    QString woord = woordVoor(pad);
    if (alInDeLes == AlInDeLes::Overslaan) {
        uit.fout = les.woordProbleem(woord);
        if (!uit.ok())
            return uit;
    } else {
        woord.remove(QLatin1Char('|'));
        // A word already in the lesson gets a number; the teacher renames it.
        const QString basis = woord.isEmpty() ? QStringLiteral("nieuw woord") : woord;
        for (int n = 2; !les.woordProbleem(woord).isEmpty(); ++n)
            woord = QStringLiteral("%1 %2").arg(basis).arg(n);
    }
    return plaatjeVoor(pad, woord, bezet);
}

Resultaat lees(const QString& map, const QList<Les::Woord>& alInDeLes)
{
    Resultaat uit;
    Les les;
    les.woorden = alInDeLes;
    QStringList bezet;
    for (const Les::Woord& w : alInDeLes)
        bezet << w.plaatje;

    QStringList namen = QDir(map).entryList(QDir::Files | QDir::NoDotAndDotDot);
    QCollator collator{QLocale(QLocale::Dutch)};
    collator.setNumericMode(true);
    std::sort(namen.begin(), namen.end(), collator);
    for (const QString& naam : namen) {
        // Every file is looked at: its content says whether it is a picture.
        const Nieuw nieuw = woordUit(map + QLatin1Char('/') + naam, les, bezet, AlInDeLes::Overslaan);
        if (!nieuw.ok()) {
            uit.overgeslagen.append({naam, nieuw.fout});
            continue;
        }
        bezet << nieuw.woord.plaatje;
        les.woorden.append(nieuw.woord);
        uit.woorden.append(nieuw.woord);
        uit.plaatjes.append({nieuw.woord.plaatje, nieuw.png});
    }
    return uit;
}

} // namespace UitMap
