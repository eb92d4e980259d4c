/*
 * Turns a folder of pictures into words, using each file name as the word. A file passes three
 * tests in turn, suffix, word and decoding, and the first that fails puts it in overgeslagen with
 * the reason.
 */
#include "lesmaker/UitMap.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include "lesmaker/PlaatjePassen.h"

namespace UitMap {

QString woordVoor(const QString& bestandsNaam)
{
    // Just the last suffix goes: "rode__kool.v2.jpg" gives "rode kool.v2", the double space made
    // single by simplified().
    QString woord = QFileInfo(bestandsNaam).completeBaseName();
    woord.replace(QLatin1Char('_'), QLatin1Char(' '));
    return woord.simplified();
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
    // Compares numbers by value, so "foto 2" comes before "foto 10".
    collator.setNumericMode(true);
    std::sort(namen.begin(), namen.end(), collator);
    const QStringList soorten = PlaatjePassen::soorten();
    for (const QString& naam : namen) {
        if (!soorten.contains(QFileInfo(naam).suffix().toLower())) {
            uit.overgeslagen.append(
                {naam,
                 QStringLiteral("dit is geen plaatje (de lesmaker leest %1)").arg(soorten.join(QStringLiteral(", ")))});
            continue;
        }
        const QString woord = woordVoor(naam);
        const QString probleem = les.woordProbleem(woord);
        if (!probleem.isEmpty()) {
            uit.overgeslagen.append({naam, probleem});
            continue;
        }
        const PlaatjePassen::Gelezen gelezen = PlaatjePassen::lees(map + QLatin1Char('/') + naam);
        if (!gelezen.fout.isEmpty()) {
            uit.overgeslagen.append({naam, gelezen.fout});
            continue;
        }
        const QString bestand = PlaatjePassen::bestandsNaam(woord, bezet);
        bezet << bestand;
        // The local lesson grows along, so that with "kool.jpg" and "kool.png" the second is
        // refused as a duplicate; uit receives just the new words.
        les.woorden.append({woord, bestand});
        uit.woorden.append({woord, bestand});
        uit.plaatjes.append({bestand, PlaatjePassen::png(PlaatjePassen::pas(gelezen.beeld))});
    }
    return uit;
}

} // namespace UitMap
