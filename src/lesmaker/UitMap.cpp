#include "lesmaker/UitMap.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

#include "lesmaker/PlaatjePassen.h"

namespace UitMap {
namespace {

// Photos decoded at once: more gains little on a school laptop and costs memory.
constexpr int kTegelijk = 4;
constexpr int kMeldMs = 50;

} // namespace

QString woordVoor(const QString& bestandsNaam)
{
    QString woord = QFileInfo(bestandsNaam).completeBaseName();
    woord.replace(QLatin1Char('_'), QLatin1Char(' '));
    woord = woord.simplified();
    // What a camera, a phone or a chat program names a photo says nothing of its subject.
    static const QRegularExpression camera(
        QStringLiteral("^(?:(?:img|dsc[nf]?|pxl|mvimg|pict?|photo|foto|image|wp|p) ?-?\\d[\\d -]*|whatsapp image .*|"
                       "schermafbeelding.*|screenshot.*)"),
        QRegularExpression::CaseInsensitiveOption);
    woord.remove(camera);
    // A copy's mark ("ui (1)", "ui - kopie") and a trailing number ("ui 2").
    static const QRegularExpression kopie(
        QStringLiteral("(?:\\s*\\(\\d+\\)|\\s*-?\\s*(?:kopie|copy)(?:\\s*\\d+)?|\\s*\\d+)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    for (qsizetype lengte = -1; lengte != woord.size();) {
        lengte = woord.size();
        woord.remove(kopie);
    }
    // A child reads the words in small letters; the teacher may type capitals.
    return woord.simplified().toLower();
}

QString naamloos()
{
    return QStringLiteral("geef dit plaatje een naam");
}

Nieuw plaatjeVoor(const QString& pad, const QString& woord, const QStringList& bezet)
{
    const PlaatjePassen::Gelezen gelezen = PlaatjePassen::lees(pad);
    if (!gelezen.fout.isEmpty())
        return {{}, {}, gelezen.fout};
    QByteArray bytes = PlaatjePassen::bewaar(gelezen.beeld);
    const QString bestand = PlaatjePassen::bestandsNaam(woord, bezet, PlaatjePassen::extensie(bytes));
    return {{woord, bestand}, std::move(bytes), {}};
}

namespace {

// The word for a picture named naam, as woordUit makes it; empty with fout
// set when it is refused.
QString nieuwWoord(const QString& naam, const Les& les, AlInDeLes alInDeLes, QString* fout)
{
    QString woord = woordVoor(naam);
    if (alInDeLes == AlInDeLes::Nummeren)
        woord.remove(QLatin1Char('|'));
    // Nothing left of the name: a word the teacher sees she must change.
    if (woord.isEmpty()) {
        woord = naamloos();
        for (int n = 2; !les.woordProbleem(woord).isEmpty(); ++n)
            woord = QStringLiteral("%1 %2").arg(naamloos()).arg(n);
    } else if (alInDeLes == AlInDeLes::Overslaan) {
        *fout = les.woordProbleem(woord);
        if (!fout->isEmpty())
            return {};
    } else {
        // A word already in the lesson gets a number; the teacher renames it.
        const QString basis = woord;
        for (int n = 2; !les.woordProbleem(woord).isEmpty(); ++n)
            woord = QStringLiteral("%1 %2").arg(basis).arg(n);
    }
    return woord;
}

} // namespace

Nieuw woordUit(const QString& pad, const Les& les, const QStringList& bezet, AlInDeLes alInDeLes)
{
    Nieuw uit;
    const QString woord = nieuwWoord(pad, les, alInDeLes, &uit.fout);
    return uit.ok() ? plaatjeVoor(pad, woord, bezet) : uit;
}

Nieuw woordUit(const QImage& beeld, const QString& naam, const Les& les, const QStringList& bezet)
{
    if (beeld.isNull())
        return {{}, {}, QStringLiteral("dit is geen plaatje")};
    QString fout;
    const QString woord = nieuwWoord(naam, les, AlInDeLes::Nummeren, &fout);
    QByteArray bytes = PlaatjePassen::bewaar(beeld);
    const QString bestand = PlaatjePassen::bestandsNaam(woord, bezet, PlaatjePassen::extensie(bytes));
    return {{woord, bestand}, std::move(bytes), {}};
}

Resultaat lees(const QString& map, const QList<Les::Woord>& alInDeLes, const Voortgang& voortgang)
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
    // By name without its extension: "ui.jpg" before its copy "ui (1).jpg".
    std::sort(namen.begin(), namen.end(), [&](const QString& a, const QString& b) {
        const int c = collator.compare(QFileInfo(a).completeBaseName(), QFileInfo(b).completeBaseName());
        return c != 0 ? c < 0 : collator.compare(a, b) < 0;
    });
    // Every file is looked at: its content says whether it is a picture. The
    // photos are decoded side by side, a few at a time (a large PNG is
    // decoded whole); their words are given in name order after.
    QList<Nieuw> gelezen(namen.size());
    {
        QThreadPool pool;
        pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, kTegelijk));
        std::atomic<int> klaar = 0;
        for (qsizetype i = 0; i < namen.size(); ++i) {
            pool.start([&, i] {
                gelezen[i] = plaatjeVoor(map + QLatin1Char('/') + namen.at(i), QString(), {});
                ++klaar;
            });
        }
        while (!pool.waitForDone(kMeldMs)) {
            if (voortgang && !voortgang(klaar, int(namen.size()))) {
                pool.clear(); // what has not begun; what has, ends on its own
                uit.afgebroken = true;
            }
        }
        if (uit.afgebroken || (voortgang && !voortgang(klaar, int(namen.size()))))
            return {{}, {}, {}, true};
    }
    for (qsizetype i = 0; i < namen.size(); ++i) {
        const QString& naam = namen.at(i);
        QString fout;
        const QString woord = nieuwWoord(naam, les, AlInDeLes::Overslaan, &fout);
        if (fout.isEmpty())
            fout = gelezen.at(i).fout;
        if (!fout.isEmpty()) {
            uit.overgeslagen.append({naam, fout});
            continue;
        }
        const QByteArray& bytes = gelezen.at(i).bytes;
        const Les::Woord nieuw{woord, PlaatjePassen::bestandsNaam(woord, bezet, PlaatjePassen::extensie(bytes))};
        bezet << nieuw.plaatje;
        les.woorden.append(nieuw);
        uit.woorden.append(nieuw);
        uit.plaatjes.append({nieuw.plaatje, bytes});
    }
    return uit;
}

} // namespace UitMap
