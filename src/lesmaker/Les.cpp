/*
 * Holds a lesson and converts it to and from JSON: its words with their pictures, the pairs of
 * words that look alike, the exercises' own lines and the seed. The pairs refer to words by their
 * text and not by index, so renaming and removing have to go through hernoem and verwijder to keep
 * them in step. uitJson builds a separate lesson and hands it over only when every word passes
 * woordProbleem.
 */
#include "lesmaker/Les.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "exercise/Oefeningen.h"

namespace {

constexpr int kVersie = 1;

// The smaller word comes first, so (peer, beer) and (beer, peer) are both stored as (beer, peer)
// and one lookup finds either.
std::pair<QString, QString> paar(const QString& a, const QString& b)
{
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

QJsonObject regelsNaarJson(const QMap<int, QString>& regels)
{
    QJsonObject uit;
    for (auto it = regels.cbegin(); it != regels.cend(); ++it)
        uit.insert(QString::number(it.key()), it.value());
    return uit;
}

// The key of an exercise's own lines: "eigenRegels1", "eigenRegels2", ...
QString regelsSleutel(int oefening)
{
    return QStringLiteral("eigenRegels%1").arg(oefening);
}

// Exercises without lines of their own count as having none.
bool zelfdeRegels(const QMap<int, QMap<int, QString>>& a, const QMap<int, QMap<int, QString>>& b)
{
    // value() gives an empty map for a missing exercise, which makes {1: {}} equal to {}. One
    // direction alone would overlook an exercise that occurs only in the other map, hence both.
    const auto alleIn = [](const QMap<int, QMap<int, QString>>& x, const QMap<int, QMap<int, QString>>& y) {
        for (auto it = x.cbegin(); it != x.cend(); ++it) {
            if (it.value() != y.value(it.key()))
                return false;
        }
        return true;
    };
    return alleIn(a, b) && alleIn(b, a);
}

} // namespace

QString Les::bestandsNaam()
{
    return QStringLiteral("les.json");
}

// id is not compared: two lessons that differ only in id are equal.
bool Les::operator==(const Les& ander) const
{
    return naam == ander.naam && woorden == ander.woorden && lijkenOp == ander.lijkenOp &&
           zelfdeRegels(eigenRegels, ander.eigenRegels) && zaad == ander.zaad;
}

// Compares exactly, capitals included, and gives the first match. woordProbleem depends on that to
// find repeats.
int Les::index(const QString& woord) const
{
    for (int i = 0; i < woorden.size(); ++i) {
        if (woorden.at(i).woord == woord)
            return i;
    }
    return -1;
}

bool Les::lijktOp(const QString& a, const QString& b) const
{
    return lijkenOp.contains(paar(a, b));
}

// A word cannot resemble itself, so that request is ignored. Removing before adding keeps a pair
// from occurring twice, and sorting makes operator== and the JSON independent of the order in
// which pairs were set.
void Les::zetLijktOp(const QString& a, const QString& b, bool aan)
{
    if (a == b)
        return;
    const auto p = paar(a, b);
    lijkenOp.removeAll(p);
    if (aan) {
        lijkenOp.append(p);
        std::sort(lijkenOp.begin(), lijkenOp.end());
    }
}

QStringList Les::lijktOp(const QString& woord) const
{
    QStringList uit;
    for (const auto& [a, b] : lijkenOp) {
        if (a == woord)
            uit << b;
        else if (b == woord)
            uit << a;
    }
    return uit;
}

// i must be a valid index, and nieuw is not checked here, so ask woordProbleem first. Renaming kat
// to mat while kat is paired with rat removes (kat, rat) and adds (mat, rat).
void Les::hernoem(int i, const QString& nieuw)
{
    const QString oud = woorden.at(i).woord;
    // A copy taken beforehand, because zetLijktOp changes lijkenOp inside both loops.
    const QStringList buren = lijktOp(oud);
    for (const QString& buur : buren)
        zetLijktOp(oud, buur, false);
    woorden[i].woord = nieuw;
    for (const QString& buur : buren)
        zetLijktOp(nieuw, buur, true);
}

// i must be a valid index. The pairs go along with the word, or a word added later under the same
// name would inherit them.
void Les::verwijder(int i)
{
    const QString oud = woorden.at(i).woord;
    for (const QString& buur : lijktOp(oud))
        zetLijktOp(oud, buur, false);
    woorden.removeAt(i);
}

// zelf is the index of the word being judged, so that it does not clash with itself; with a
// negative zelf any equal word counts. An empty result means the word can be used.
QString Les::woordProbleem(const QString& woord, int zelf) const
{
    // A word of nothing but blanks is empty too. Blanks around other text are not removed, so "
    // kat" and "kat" are two words.
    if (woord.trimmed().isEmpty())
        return QStringLiteral("het woord is leeg");
    if (woord.contains(QLatin1Char('|')))
        return QStringLiteral("een woord mag geen streep | bevatten");
    if (woord.contains(QLatin1Char('\n')) || woord.contains(QLatin1Char('\r')))
        return QStringLiteral("een woord past op één regel");
    const int ander = index(woord);
    if (ander >= 0 && ander != zelf)
        return QStringLiteral("\"%1\" staat al in de les").arg(woord);
    return {};
}

QByteArray Les::naarJson() const
{
    QJsonArray lijst;
    for (const Woord& w : woorden)
        lijst.append(QJsonObject{{QStringLiteral("woord"), w.woord}, {QStringLiteral("plaatje"), w.plaatje}});
    QJsonArray paren;
    for (const auto& [a, b] : lijkenOp)
        paren.append(QJsonArray{a, b});
    QJsonObject les{
        {QStringLiteral("kwekelo-les"), kVersie},
        {QStringLiteral("naam"), naam},
        {QStringLiteral("woorden"), lijst},
        {QStringLiteral("lijkenOp"), paren},
        {QStringLiteral("zaad"), static_cast<qint64>(zaad)},
    };
    if (!id.isEmpty())
        les.insert(QStringLiteral("id"), id);
    // Every exercise of the table has its key, as a lesson always had for
    // exercises 1 and 2; lines of an exercise this build does not know (a
    // lesson from a newer one) are kept.
    for (const Oefeningen::Oefening& rij : Oefeningen::alle())
        les.insert(regelsSleutel(rij.nummer), regelsNaarJson(eigen(rij.nummer)));
    // For exercises in the table this writes the same key with the same lines again; it matters
    // for the numbers the table lacks.
    for (auto it = eigenRegels.cbegin(); it != eigenRegels.cend(); ++it) {
        if (!it.value().isEmpty())
            les.insert(regelsSleutel(it.key()), regelsNaarJson(it.value()));
    }
    return QJsonDocument(les).toJson(QJsonDocument::Indented);
}

// On failure *les is untouched and *fout gives the reason; on success *fout is untouched. Neither
// pointer may be null.
bool Les::uitJson(const QByteArray& json, Les* les, QString* fout)
{
    QJsonParseError parseFout;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseFout);
    const QJsonObject o = doc.object();
    // A document that is an array gives an empty object, so it fails on the missing key as well.
    if (doc.isNull() || !o.value(QStringLiteral("kwekelo-les")).isDouble()) {
        *fout = QStringLiteral("dit is geen beschrijving van een Kwekelo-les");
        return false;
    }
    if (o.value(QStringLiteral("kwekelo-les")).toInt() > kVersie) {
        *fout = QStringLiteral("deze les is gemaakt met een nieuwere versie van de lesmaker");
        return false;
    }
    Les uit;
    uit.naam = o.value(QStringLiteral("naam")).toString();
    uit.id = o.value(QStringLiteral("id")).toString();
    for (const QJsonValue& v : o.value(QStringLiteral("woorden")).toArray()) {
        const QJsonObject w = v.toObject();
        uit.woorden.append(
            {w.value(QStringLiteral("woord")).toString(), w.value(QStringLiteral("plaatje")).toString()});
    }
    for (const QJsonValue& v : o.value(QStringLiteral("lijkenOp")).toArray()) {
        const QJsonArray p = v.toArray();
        // Entries that are not a pair are skipped. The others go through zetLijktOp, which puts
        // right the order, repeats and words paired with themselves.
        if (p.size() == 2)
            uit.zetLijktOp(p.at(0).toString(), p.at(1).toString(), true);
    }
    // Accepts 1 to 9999 without leading zeros, so "eigenRegels0" and "eigenRegels01" are skipped,
    // and toInt on the captured digits cannot overflow.
    static const QRegularExpression sleutel(QStringLiteral("^eigenRegels([1-9][0-9]{0,3})$"));
    for (auto oef = o.constBegin(); oef != o.constEnd(); ++oef) {
        const QRegularExpressionMatch m = sleutel.match(oef.key());
        if (!m.hasMatch())
            continue;
        const QJsonObject regels = oef.value().toObject();
        for (auto it = regels.constBegin(); it != regels.constEnd(); ++it) {
            bool ok = false;
            const int nr = it.key().toInt(&ok);
            // Keys that are no number, or a number below 1, are dropped. An exercise gets an entry
            // only with its first valid line, so the empty objects naarJson writes leave nothing
            // behind here; zelfdeRegels counts that as equal.
            if (ok && nr >= 1)
                uit.eigenRegels[m.captured(1).toInt()].insert(nr, it.value().toString());
        }
    }
    // A lesson without a usable seed gets 1, so it has the same seed each time it is read.
    uit.zaad = static_cast<quint32>(o.value(QStringLiteral("zaad")).toInteger(1));
    // A word twice or a broken word would make broken question files.
    for (int i = 0; i < uit.woorden.size(); ++i) {
        // index finds the first of two equal words, so the later one is reported: with "kat" at 0
        // and 2, i = 0 finds itself and passes, while i = 2 finds 0 and gives "woord 3: ...".
        const QString probleem = uit.woordProbleem(uit.woorden.at(i).woord, i);
        if (!probleem.isEmpty()) {
            *fout = QStringLiteral("woord %1: %2").arg(i + 1).arg(probleem);
            return false;
        }
    }
    *les = uit;
    return true;
}
