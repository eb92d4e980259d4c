/*
 * Keeps the children of one class and turns them into JSON and back. lees and schrijf connect the
 * class folder with uitJson and naarJson. voegToe and uitJson both put names through naamProbleem,
 * so a child added by either has a name that is not blank, too long or a double. Both keep ids
 * unique as well, since an id names the child's folder of answers.
 */
#include "klas/Klas.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include "inhoud/Geteld.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "inhoud/VeiligSchrijven.h"

namespace {

// The class files this version writes; a newer one is read as far as it can be.
constexpr int kVersie = 1;
constexpr int kMaxNaam = 200;

// Case and spacing do not tell names apart: "Jan  B" and " jan b" are the same.
QString vergelijkbaar(const QString& naam)
{
    return naam.simplified().toCaseFolded();
}

} // namespace

// zelf is the id of a child to leave out of the comparison, so that it does not clash with its own
// name. The length counts the text as given, surrounding spaces included.
QString Klas::naamProbleem(const QString& naam, const QString& zelf) const
{
    if (naam.trimmed().isEmpty())
        return QStringLiteral("Een naam mag niet leeg zijn.");
    if (naam.size() > kMaxNaam)
        return QStringLiteral("Een naam is hoogstens %1 tekens lang.").arg(kMaxNaam);
    for (const Kind& k : kinderen) {
        if (k.id != zelf && vergelijkbaar(k.naam) == vergelijkbaar(naam))
            return QStringLiteral("Er is al een kind dat %1 heet. Geef het een andere naam, bijvoorbeeld met "
                                  "de eerste letter van de achternaam erbij.")
                .arg(k.naam);
    }
    return {};
}

bool Klas::voegToe(const QString& naam, const QString& symbool, QString* fout)
{
    const QString probleem = naamProbleem(naam);
    if (!probleem.isEmpty()) {
        if (fout)
            *fout = probleem;
        return false;
    }
    QSet<QString> bezet;
    for (const Kind& k : kinderen)
        bezet.insert(k.id);
    // The search starts past the number of children, not at 1: with kind-1 and kind-3, n starts at
    // 3, which is taken, and the new child becomes kind-4.
    int n = int(kinderen.size()) + 1;
    while (bezet.contains(QStringLiteral("kind-%1").arg(n)))
        ++n;
    kinderen.append({QStringLiteral("kind-%1").arg(n), naam.trimmed(), symbool});
    return true;
}

// The result points into kinderen, so use it before the list changes; an unknown id gives null.
const Klas::Kind* Klas::kind(const QString& id) const
{
    for (const Kind& k : kinderen) {
        if (k.id == id)
            return &k;
    }
    return nullptr;
}

// Keeps the order of alle.
QStringList Klas::vrijeSymbolen(const QStringList& alle) const
{
    QSet<QString> bezet;
    for (const Kind& k : kinderen)
        bezet.insert(k.symbool);
    QStringList vrij;
    for (const QString& s : alle) {
        if (!bezet.contains(s))
            vrij << s;
    }
    return vrij;
}

QString Klas::getoondeNaam(const QString& map) const
{
    return naam.trimmed().isEmpty() ? QDir(map).dirName() : naam;
}

// Ids become folder names, so slashes and dots are out, and with them a path such as ../x.
// Capitals are out too, so two ids cannot differ by case alone. Computer::id checks its stored id
// with this as well.
bool Klas::isVeiligId(const QString& id)
{
    if (id.isEmpty() || id.size() > 40 || id.startsWith(QLatin1Char('-')))
        return false;
    for (const QChar c : id) {
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              c == QLatin1Char('-')))
            return false;
    }
    return true;
}

Klas::Lezing Klas::uitJson(const QByteArray& json)
{
    Lezing uit;
    QJsonParseError fout;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &fout);
    // fromJson gives a null document on a parse error, so this catches broken JSON as well as a
    // valid array at the top.
    if (!doc.isObject()) {
        uit.melding = QStringLiteral("Het klasbestand is beschadigd en kan niet gelezen worden.");
        return uit;
    }
    const QJsonObject o = doc.object();
    uit.gevonden = true;
    uit.klas.naam = o.value(QStringLiteral("naam")).toString().left(kMaxNaam);
    // A missing opMaat, or one that is not true or false, counts as true.
    uit.klas.opMaat = o.value(QStringLiteral("opMaat")).toBool(true);
    QSet<QString> ids;
    for (const QJsonValue& waarde : o.value(QStringLiteral("kinderen")).toArray()) {
        // An entry that is no object gives an empty id here, and so is left out and counted below.
        const QJsonObject k = waarde.toObject();
        const Kind kind{k.value(QStringLiteral("id")).toString(), k.value(QStringLiteral("naam")).toString(),
                        k.value(QStringLiteral("symbool")).toString()};
        // An id that could climb out of the folder, a second child with an
        // id or a name already read: that child is left out, the others play.
        if (!isVeiligId(kind.id) || ids.contains(kind.id) || !uit.klas.naamProbleem(kind.naam).isEmpty()) {
            ++uit.overgeslagen;
            continue;
        }
        ids.insert(kind.id);
        uit.klas.kinderen.append(kind);
    }
    // There is room for one note: skipped children go before a newer versie. A missing versie
    // counts as this one.
    if (uit.overgeslagen > 0)
        uit.melding = geteld(uit.overgeslagen,
                             QStringLiteral("In het klasbestand staat %1 kind dat niet gelezen kon worden; open de "
                                            "klas in de lesmaker om het na te kijken."),
                             QStringLiteral("In het klasbestand staan %1 kinderen die niet gelezen konden worden; "
                                            "open de klas in de lesmaker om ze na te kijken."));
    else if (o.value(QStringLiteral("versie")).toInt(kVersie) > kVersie)
        uit.melding = QStringLiteral("Het klasbestand is van een nieuwere Kwekelo; wat deze versie kent, wordt "
                                     "gebruikt.");
    return uit;
}

QByteArray Klas::naarJson() const
{
    QJsonArray lijst;
    for (const Kind& k : kinderen)
        lijst.append(QJsonObject{
            {QStringLiteral("id"), k.id}, {QStringLiteral("naam"), k.naam}, {QStringLiteral("symbool"), k.symbool}});
    QJsonObject o{
        {QStringLiteral("versie"), kVersie}, {QStringLiteral("opMaat"), opMaat}, {QStringLiteral("kinderen"), lijst}};
    // Left out when empty; uitJson reads a missing naam as empty again.
    if (!naam.isEmpty())
        o.insert(QStringLiteral("naam"), naam);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

Klas::Lezing Klas::lees(const QString& map)
{
    const Inlezen::Bytes bestand = Inlezen::lees(QDir(map).filePath(bestandsNaam()), Inlezen::kMaxTekst);
    if (!bestand.ok()) {
        Lezing uit;
        uit.melding = QStringLiteral("In de klasmap %1 staat geen klas die gelezen kan worden.")
                          .arg(QDir::toNativeSeparators(map));
        return uit;
    }
    return uitJson(bestand.bytes);
}

bool Klas::schrijf(const QString& map, QString* fout) const
{
    return VeiligSchrijven::schrijf(QDir(map).filePath(bestandsNaam()), naarJson(), fout);
}

// A number at the end is set apart so that the cut at 60 characters cannot remove it: "Groep 3/4
// (2)" becomes "Groep 3_4" plus " (2)".
QString Klas::standaardMap(const QString& naam, QString* fout)
{
    static const QRegularExpression nummer(QStringLiteral(" \\(\\d{1,6}\\)$"));
    const QString heel = naam.trimmed();
    const QString staart = nummer.match(heel).captured();
    QString veilig;
    // A character that takes two QChars, such as an emoji, gives two underscores.
    for (const QChar c : heel.chopped(staart.size()).left(60)) {
        const bool gewoon = c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') ||
                            c == QLatin1Char('_') || c == QLatin1Char('(') || c == QLatin1Char(')');
        veilig += gewoon ? c : QLatin1Char('_');
    }
    // The cut, or taking off the number, can leave a space at the end; a name with nothing left
    // becomes klas.
    veilig = veilig.trimmed();
    if (veilig.isEmpty() || veilig.startsWith(QLatin1Char('.')))
        veilig = QStringLiteral("klas");
    return Paden::eigenMap(QStandardPaths::GenericDataLocation, QStringLiteral("kwekelo/klassen/") + veilig + staart,
                           fout);
}
