/*
 * Reads question files and turns what is wrong with them into problems with a file, line and
 * field. lees fetches a single line for play, while controleer goes through the played lines
 * beforehand and collects every problem instead of stopping at the first. Both cut lines with
 * splits, and the field numbers come from the vraagvelden table, so the functions here work for
 * either kind of question. bericht turns the collected problems into the text for the screen.
 */
#include "exercise/Vraagbestand.h"

#include <QHash>

#include "inhoud/Geteld.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "inhoud/Tekst.h"

namespace Vraagbestand {
namespace {

using Soort = Probleem::Soort;

Probleem maak(const QString& pad, int regelNr, Soort soort, const QString& tekst, int veld = -1)
{
    return Probleem{Paden::relatief(pad), regelNr, veld, soort, tekst};
}

// A field as quoted in a message: a line of megabytes must not become a
// message of megabytes.
QString geciteerd(const QString& veld)
{
    // A field of 60 characters is quoted whole; one of 61 becomes its first 60 and three dots.
    constexpr qsizetype kMaxTekens = 60;
    return veld.size() <= kMaxTekens ? veld : veld.left(kMaxTekens) + QStringLiteral("...");
}

bool leeg(const QString& veld)
{
    return veld.trimmed().isEmpty();
}

// What is wrong with picture field `veld`, given why its file did not load.
QString plaatjeTekst(const QString& veldTekst, int veld, Soort soort)
{
    const QString naam = geciteerd(veldTekst);
    switch (soort) {
    case Soort::VeldLeeg:
        // Fields count from 0 in the code but from 1 in the message: field 0 is reported as "veld
        // 1".
        return QStringLiteral("in veld %1 ontbreekt het plaatje: het veld is leeg").arg(veld + 1);
    case Soort::BuitenDeMap:
        return QStringLiteral("het plaatje \"%1\" ligt niet in de map van het programma").arg(naam);
    case Soort::Ontbreekt:
        return QStringLiteral("het plaatje \"%1\" bestaat niet").arg(naam);
    case Soort::GeenPlaatje:
        return QStringLiteral("\"%1\" is geen plaatje dat het programma kan tonen").arg(naam);
    default:
        return QStringLiteral("\"%1\": %2").arg(naam, Inlezen::plaatjeFout(soort));
    }
}

// Why the picture of one field cannot be shown; Geen when it can.
Soort plaatjeSoort(const QString& veldTekst, const QString& pad)
{
    // Blank comes first: a blank field has an empty path too, and would otherwise be reported as
    // lying outside the folder.
    if (leeg(veldTekst))
        return Soort::VeldLeeg;
    if (pad.isEmpty())
        return Soort::BuitenDeMap;
    return Soort::Geen;
}

} // namespace

QStringList splits(const QString& regel)
{
    return regel.split(QLatin1Char('|'), Qt::KeepEmptyParts);
}

Vraag lees(const QString& pad, int regelNr)
{
    Vraag vraag;
    const Tekst::Bestand bestand = Tekst::lees(pad);
    if (!bestand.ok) {
        vraag.probleem = maak(pad, 0, bestand.fout, bestandsFout(bestand.fout, Inlezen::kMaxTekst));
        return vraag;
    }
    if (regelNr < 1 || regelNr > bestand.regels.size()) {
        vraag.probleem = maak(pad, regelNr, Soort::TeWeinigRegels,
                              geteld(bestand.regels.size(), QStringLiteral("het bestand heeft maar %1 regel"),
                                     QStringLiteral("het bestand heeft maar %1 regels")));
        return vraag;
    }
    vraag.velden = splits(bestand.regels.at(regelNr - 1));
    // On this failure velden keeps the few fields that were found, so a caller must go by ok and
    // not by whether velden is filled.
    if (vraag.velden.size() < kMinVelden) {
        vraag.probleem = maak(pad, regelNr, Soort::TeWeinigVelden,
                              geteld(vraag.velden.size(), QStringLiteral("de regel heeft %1 veld in plaats van 6"),
                                     QStringLiteral("de regel heeft %1 velden in plaats van 6")));
        return vraag;
    }
    // Fields past the sixth are dropped here, so a line with extra "|" at its end still plays.
    vraag.velden = vraag.velden.mid(0, kMinVelden);
    vraag.ok = true;
    return vraag;
}

namespace {

// Compares each letter of the kind's row with the one asked for. For "WPPPPN", Veld::Plaatje gives
// 1, 2, 3, 4 and Veld::Woord gives 0.
QList<int> veldenMet(Vraagsoort vraagsoort, Veld veld)
{
    const Vraagvelden& v = vraagvelden(vraagsoort);
    QList<int> nummers;
    for (int i = 0; i < v.aantal(); ++i) {
        if (v.veld(i) == veld)
            nummers << i;
    }
    return nummers;
}

} // namespace

QList<int> plaatjeVelden(Vraagsoort vraagsoort)
{
    return veldenMet(vraagsoort, Veld::Plaatje);
}

QList<int> woordVelden(Vraagsoort vraagsoort)
{
    return veldenMet(vraagsoort, Veld::Woord);
}

QString woord(Vraagsoort vraagsoort, const QStringList& velden)
{
    // value() gives an empty string when the line is too short. The word comes back untrimmed,
    // unlike that of RegelsOpMaat::woord.
    return velden.value(vraagvelden(vraagsoort).woord);
}

QString woordPlaatje(Vraagsoort vraagsoort, const QStringList& velden)
{
    const Vraagvelden& v = vraagvelden(vraagsoort);
    if (v.veld(v.vraag) == Veld::Plaatje)
        return velden.value(v.vraag);
    if (v.keuzes() == Veld::Plaatje && v.veld(v.antwoord) == Veld::Nummer) {
        // The answer is a place from 1 to 4. With answer "3" the picture is in field keuze(2) = 1
        // + 2 = 3. Text that is no number becomes 0 and falls outside the range, so the result is
        // empty.
        const int plaats = velden.value(v.antwoord).toInt();
        if (plaats >= 1 && plaats <= Vraagvelden::kKeuzes)
            return velden.value(v.keuze(plaats - 1));
    }
    return {};
}

QStringList plaatjes(Vraagsoort vraagsoort, const QStringList& velden)
{
    QStringList paden;
    // A path is added for every picture field, even an empty one, so that entry i here belongs to
    // entry i of plaatjeVelden. leesPlaatjes and controleer walk both lists with one index.
    for (const int veld : plaatjeVelden(vraagsoort))
        paden << Paden::vraagPlaatje(velden.value(veld));
    return paden;
}

Problemen regelProblemen(Vraagsoort vraagsoort, const QStringList& velden, const QString& pad, int regelNr)
{
    Problemen problemen;
    // The at() below needs all six fields: the answer can be in field 5. A short line therefore
    // gives this one problem and is not looked at further.
    if (velden.size() < kMinVelden) {
        problemen << maak(pad, regelNr, Soort::TeWeinigVelden,
                          geteld(velden.size(), QStringLiteral("de regel heeft %1 veld in plaats van 6"),
                                 QStringLiteral("de regel heeft %1 velden in plaats van 6")));
        return problemen;
    }
    const Vraagvelden& v = vraagvelden(vraagsoort);
    const QString& antwoord = velden.at(v.antwoord);
    if (v.veld(v.antwoord) == Veld::Woord) {
        // The match is exact, so a different capital or a stray space counts as a missing word.
        // For "PWWWWW" the word in field 1 has to be among fields 2 to 5.
        if (!velden.mid(v.eersteKeuze, Vraagvelden::kKeuzes).contains(antwoord))
            problemen << maak(
                pad, regelNr, Soort::JuistWoordOntbreekt,
                QStringLiteral("het juiste woord \"%1\" staat niet bij de vier keuzes").arg(geciteerd(antwoord)),
                v.antwoord);
    } else {
        static const QStringList kNummers = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                             QStringLiteral("4")};
        // Compared as text and not as a number: "03" or " 3" is refused although it could be read
        // as 3.
        if (!kNummers.contains(antwoord))
            problemen << maak(
                pad, regelNr, Soort::FoutNummer,
                QStringLiteral("het nummer van het juiste %1 is \"%2\" in plaats van 1, 2, 3 of 4")
                    .arg(v.keuzes() == Veld::Plaatje ? QStringLiteral("plaatje") : QStringLiteral("woord"),
                         geciteerd(antwoord)),
                v.antwoord);
    }
    return problemen;
}

Problemen leesPlaatjes(Vraagsoort vraagsoort, const QStringList& velden, const QString& pad, int regelNr,
                       const std::function<Soort(int, const QString&)>& lees)
{
    Problemen uit;
    const QStringList paden = plaatjes(vraagsoort, velden);
    const QList<int> nummers = plaatjeVelden(vraagsoort);
    for (int i = 0; i < paden.size(); ++i) {
        const QString& tekst = velden.value(nummers.at(i));
        Soort soort = plaatjeSoort(tekst, paden.at(i));
        // The callback gets only paths that are filled in. Its number i counts pictures and not
        // fields: in "WPPPPN" picture 0 is field 1, which is why the problem below takes
        // nummers.at(i).
        if (soort == Soort::Geen)
            soort = lees(i, paden.at(i));
        if (soort != Soort::Geen)
            uit << maak(pad, regelNr, soort, plaatjeTekst(tekst, nummers.at(i), soort), nummers.at(i));
    }
    return uit;
}

Problemen controleer(const QString& pad, Vraagsoort vraagsoort, Inlezen::Toets toets)
{
    const Tekst::Bestand bestand = Tekst::lees(pad);
    if (!bestand.ok)
        return {maak(pad, 0, bestand.fout, bestandsFout(bestand.fout, Inlezen::kMaxTekst))};

    Problemen problemen;
    // A short file is reported but does not end the check: the lines it does have are still looked
    // at, so one message can name all their problems.
    if (bestand.regels.size() < kGespeeldeRegels) {
        problemen << maak(pad, 0, Soort::TeWeinigRegels,
                          geteld(bestand.regels.size(),
                                 QStringLiteral("het bestand heeft maar %1 regel, er zijn er minstens %2 nodig"),
                                 QStringLiteral("het bestand heeft maar %1 regels, er zijn er minstens %2 nodig"))
                              .arg(kGespeeldeRegels));
    }
    // Each picture is looked at once, however many lines name it.
    QHash<QString, Soort> geladen;
    const QList<int> nummers = plaatjeVelden(vraagsoort);
    const int aantal = std::min<int>(kGespeeldeRegels, bestand.regels.size());
    for (int nr = 1; nr <= aantal; ++nr) {
        const QStringList velden = splits(bestand.regels.at(nr - 1));
        problemen << regelProblemen(vraagsoort, velden, pad, nr);
        // regelProblemen has already reported this line; its picture fields may not exist, and
        // velden.at() below needs them.
        if (velden.size() < kMinVelden)
            continue;
        const QStringList paden = plaatjes(vraagsoort, velden);
        for (int i = 0; i < paden.size(); ++i) {
            const QString& tekst = velden.at(nummers.at(i));
            Soort soort = plaatjeSoort(tekst, paden.at(i));
            if (soort == Soort::Geen) {
                auto it = geladen.find(paden.at(i));
                // The outcome is kept whether good or bad. A broken picture named on three lines
                // is tested once but gives three problems, each with its own line and field.
                if (it == geladen.end())
                    it = geladen.insert(paden.at(i), Inlezen::toetsPlaatje(paden.at(i), toets));
                soort = it.value();
            }
            if (soort != Soort::Geen)
                problemen << maak(pad, nr, soort, plaatjeTekst(tekst, nummers.at(i), soort), nummers.at(i));
        }
    }
    return problemen;
}

QString bericht(const Problemen& problemen)
{
    constexpr int kMaxGetoond = 12;
    QString tekst = QStringLiteral("Deze oefening kan niet beginnen: het vragenbestand is niet in orde.\n\n");
    // The list is capped to keep the message readable on screen: of 15 problems 12 are written
    // out, and the line after them counts the other 3.
    for (qsizetype i = 0; i < std::min<qsizetype>(kMaxGetoond, problemen.size()); ++i)
        tekst += (i > 0 ? QStringLiteral("\n") : QString()) + problemen.at(i).melding();
    if (problemen.size() > kMaxGetoond)
        tekst += QStringLiteral("\n... en nog %1 andere problemen.").arg(problemen.size() - kMaxGetoond);
    tekst += QStringLiteral("\n\nVraag een volwassene om het bestand na te kijken. Je gaat nu terug naar het menu.");
    return tekst;
}

} // namespace Vraagbestand
