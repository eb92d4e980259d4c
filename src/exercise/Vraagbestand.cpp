#include "exercise/Vraagbestand.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include "toolkit/Paths.h"
#include "toolkit/TextFile.h"

namespace Vraagbestand {
namespace {

// A question file is small; a bigger one is not a question file.
constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

QString regelTekst(const QString& pad, int regelNr)
{
    return QStringLiteral("%1, regel %2").arg(Paden::relative(pad)).arg(regelNr);
}

// A field as quoted in a message: a line of megabytes must not become a
// message of megabytes.
QString geciteerd(const QString& veld)
{
    constexpr qsizetype kMaxTekens = 60;
    return veld.size() <= kMaxTekens ? veld : veld.left(kMaxTekens) + QStringLiteral("...");
}

bool plaatjeLaadt(const QString& pad)
{
    if (pad.isEmpty() || !QFileInfo(pad).isFile())
        return false;
    QImageReader reader(pad);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return !image.isNull();
}

QString plaatjeProbleem(const QString& veld, const QString& pad)
{
    if (pad.isEmpty())
        return QStringLiteral("het plaatje \"%1\" ligt niet in de map van het programma").arg(geciteerd(veld));
    if (!QFileInfo(pad).isFile())
        return QStringLiteral("het plaatje \"%1\" bestaat niet").arg(geciteerd(veld));
    return QStringLiteral("\"%1\" is geen plaatje dat het programma kan tonen").arg(geciteerd(veld));
}

} // namespace

QStringList splits(const QString& regel)
{
    return regel.split(QLatin1Char('|'), Qt::KeepEmptyParts);
}

Vraag lees(const QString& pad, int regelNr)
{
    Vraag vraag;
    const Tekst::Bestand bestand = Tekst::lees(pad, kMaxBytes);
    if (!bestand.ok) {
        vraag.probleem = QStringLiteral("%1: het bestand ontbreekt of kan niet gelezen worden").arg(Paden::relative(pad));
        return vraag;
    }
    if (regelNr < 1 || regelNr > bestand.regels.size()) {
        vraag.probleem = QStringLiteral("%1: het bestand heeft maar %2 regels")
                             .arg(regelTekst(pad, regelNr))
                             .arg(bestand.regels.size());
        return vraag;
    }
    vraag.velden = splits(bestand.regels.at(regelNr - 1));
    if (vraag.velden.size() < kMinVelden) {
        vraag.probleem = QStringLiteral("%1: de regel heeft %2 velden in plaats van 6")
                             .arg(regelTekst(pad, regelNr))
                             .arg(vraag.velden.size());
        return vraag;
    }
    vraag.velden = vraag.velden.mid(0, kMinVelden);
    vraag.ok = true;
    return vraag;
}

namespace {

// Where a line keeps its pictures: exercise 1 one picture in field 1,
// exercise 2 four pictures in fields 2 to 5.
struct PlaatjeVelden {
    int eerste;
    int aantal;
};

PlaatjeVelden plaatjeVelden(Oefening oefening)
{
    switch (oefening) {
    case Oefening::Plaatje:
        return {0, 1};
    case Oefening::Woord:
        return {1, 4};
    }
    Q_UNREACHABLE();
}

} // namespace

QStringList plaatjes(Oefening oefening, const QStringList& velden)
{
    const PlaatjeVelden v = plaatjeVelden(oefening);
    QStringList paden;
    for (int i = v.eerste; i < v.eerste + v.aantal; ++i)
        paden << Paden::questionPicture(velden.value(i));
    return paden;
}

QStringList regelProblemen(Oefening oefening, const QStringList& velden)
{
    QStringList problemen;
    if (velden.size() < kMinVelden) {
        problemen << QStringLiteral("de regel heeft %1 velden in plaats van 6").arg(velden.size());
        return problemen;
    }
    switch (oefening) {
    case Oefening::Plaatje: {
        const QStringList keuzes = velden.mid(2, 4);
        if (!keuzes.contains(velden.at(1)))
            problemen << QStringLiteral("het juiste woord \"%1\" staat niet bij de vier keuzes").arg(geciteerd(velden.at(1)));
        break;
    }
    case Oefening::Woord: {
        static const QStringList kNummers = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                             QStringLiteral("4")};
        if (!kNummers.contains(velden.at(5)))
            problemen << QStringLiteral("het nummer van het juiste plaatje is \"%1\" in plaats van 1, 2, 3 of 4")
                             .arg(geciteerd(velden.at(5)));
        break;
    }
    }
    return problemen;
}

QStringList controleer(const QString& pad, Oefening oefening)
{
    const Tekst::Bestand bestand = Tekst::lees(pad, kMaxBytes);
    if (!bestand.ok)
        return {QStringLiteral("%1: het bestand ontbreekt of kan niet gelezen worden").arg(Paden::relative(pad))};

    QStringList problemen;
    if (bestand.regels.size() < kGespeeldeRegels) {
        problemen << QStringLiteral("%1: het bestand heeft maar %2 regels, er zijn er minstens %3 nodig")
                         .arg(Paden::relative(pad))
                         .arg(bestand.regels.size())
                         .arg(kGespeeldeRegels);
    }
    // Each picture is decoded once, however many lines name it.
    QHash<QString, bool> geladen;
    const int aantal = std::min<int>(kGespeeldeRegels, bestand.regels.size());
    for (int nr = 1; nr <= aantal; ++nr) {
        const QStringList velden = splits(bestand.regels.at(nr - 1));
        for (const QString& probleem : regelProblemen(oefening, velden))
            problemen << QStringLiteral("%1: %2").arg(regelTekst(pad, nr), probleem);
        if (velden.size() < kMinVelden)
            continue;
        const QStringList paden = plaatjes(oefening, velden);
        const int eersteVeld = plaatjeVelden(oefening).eerste;
        for (int i = 0; i < paden.size(); ++i) {
            const QString& p = paden.at(i);
            auto it = geladen.find(p);
            if (it == geladen.end())
                it = geladen.insert(p, plaatjeLaadt(p));
            if (!it.value())
                problemen << QStringLiteral("%1: %2").arg(regelTekst(pad, nr), plaatjeProbleem(velden.at(eersteVeld + i), p));
        }
    }
    return problemen;
}

QString bericht(const QStringList& problemen)
{
    constexpr int kMaxGetoond = 12;
    QString tekst = QStringLiteral("Deze oefening kan niet beginnen: het vragenbestand is niet in orde.\n\n");
    tekst += problemen.mid(0, kMaxGetoond).join(QLatin1Char('\n'));
    if (problemen.size() > kMaxGetoond)
        tekst += QStringLiteral("\n... en nog %1 andere problemen.").arg(problemen.size() - kMaxGetoond);
    tekst += QStringLiteral("\n\nVraag een volwassene om het bestand na te kijken. Je gaat nu terug naar het menu.");
    return tekst;
}

} // namespace Vraagbestand
