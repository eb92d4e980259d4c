/*
 * Reads, changes, makes and checks question lines: text fields joined by "|", whose roles for each
 * Vraagsoort come from vraagvelden. lees turns a line into a Rij with the asked word, the choices
 * and the place of the right one, and the editing and checking functions build on it. metVraag,
 * metKeuze and nieuw return a new line and leave the lesson alone. hernoem and zetPlaatje do
 * change the lesson, and let volg carry the change into the teacher's own lines. Nothing is kept
 * between calls.
 */
#include "lesmaker/Vraagregel.h"

#include <algorithm>

#include "exercise/Oefeningen.h"
#include "exercise/Vraagbestand.h"
#include "lesmaker/Vragenmaker.h"

namespace Vraagregel {
namespace {

constexpr int kKeuzes = Vraagvelden::kKeuzes;

// The line cut at its fields, as many as its kind has at least.
QStringList velden(Vraagsoort soort, const QString& regel)
{
    // Padding lets callers reach a field by its role without running past the end: a line of 3
    // fields for a kind of 7 gets 4 empty ones. Fields beyond the kind's own are kept.
    QStringList uit = Vraagbestand::splits(regel);
    while (uit.size() < vraagvelden(soort).aantal())
        uit << QString();
    return uit;
}

// The choices stand side by side, so keuze(kKeuzes) is the first field past them.
bool isKeuze(const Vraagvelden& v, int veld)
{
    return veld >= v.keuze(0) && veld < v.keuze(kKeuzes);
}

// How a field of this kind names a word.
QString veldVan(const Les::Woord& woord, Veld veld)
{
    return veld == Veld::Plaatje ? Vragenmaker::plaatjeVeld(woord.plaatje) : woord.woord;
}

QString veldVan(const Les& les, Veld veld, int i)
{
    return veldVan(les.woorden.at(i), veld);
}

// The way back from veldVan. A picture field gives its word as tekst, so that messages can name
// the word; a field that matches nothing keeps its own text and an index below 0.
Woord woordVan(const Les& les, Veld veld, const QString& tekst)
{
    if (veld == Veld::Plaatje) {
        for (int i = 0; i < les.woorden.size(); ++i) {
            if (Vragenmaker::plaatjeVeld(les.woorden.at(i).plaatje) == tekst)
                return {les.woorden.at(i).woord, i};
        }
        return {tekst, -1};
    }
    return {tekst, les.index(tekst)};
}

// Two fields name the same: the same word, or the same text where they name none.
bool zelfde(const Woord& a, const Woord& b)
{
    // A known word never equals an unknown one (3 against -1); two unknown ones, both -1, are told
    // apart by their text.
    return a.index >= 0 || b.index >= 0 ? a.index == b.index : a.tekst == b.tekst;
}

QString keuzeNaam(Veld veld)
{
    return veld == Veld::Plaatje ? QStringLiteral("plaatje") : QStringLiteral("woord");
}

// The line of these fields.
QString regelVan(const QStringList& velden)
{
    return velden.join(QLatin1Char('|'));
}

// The fields of the teacher's own lines that name word oud name nieuw.
void volg(Les& les, const Les::Woord& oud, const Les::Woord& nieuw)
{
    for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
        const auto eigen = les.eigenRegels.find(rij.nummer);
        if (eigen == les.eigenRegels.end())
            continue;
        const Vraagvelden& v = vraagvelden(rij.soort);
        for (QString& regel : *eigen) {
            QStringList alle = Vraagbestand::splits(regel);
            // Cut without padding, so a line that is too short stays so and problemen can still
            // report it.
            for (int f = 0; f < std::min(int(alle.size()), v.aantal()); ++f) {
                // Compares a field with the old word or the old picture, by its kind. Number
                // fields are left out: otherwise renaming a word "2" would also change an answer
                // that points to choice 2.
                if (v.veld(f) != Veld::Nummer && alle.at(f) == veldVan(oud, v.veld(f)))
                    alle[f] = veldVan(nieuw, v.veld(f));
            }
            regel = regelVan(alle);
        }
    }
}

} // namespace

Rij lees(const Les& les, Vraagsoort soort, const QString& regel)
{
    const Vraagvelden& v = vraagvelden(soort);
    const QStringList gesplitst = Vraagbestand::splits(regel);
    const QStringList alle = velden(soort, regel);
    Rij rij;
    // Taken from the unpadded fields, as velden hides a shortage.
    rij.volledig = gesplitst.size() >= v.aantal();
    rij.vraag = woordVan(les, v.veld(v.woord), alle.at(v.woord));
    for (int i = 0; i < kKeuzes; ++i)
        rij.keuzes[i] = woordVan(les, v.keuzes(), alle.at(v.keuze(i)));
    const QString& antwoord = alle.at(v.antwoord);
    // The number counts from 1: "3" gives goed 2. Text that is not exactly one of the choice
    // numbers leaves goed untouched.
    if (v.veld(v.antwoord) == Veld::Nummer) {
        for (int i = 0; i < kKeuzes; ++i) {
            if (antwoord == QString::number(i + 1))
                rij.goed = i;
        }
    } else {
        // Runs backwards so that the first match wins: with choices appel, peer, appel, ui and
        // answer appel, goed is first 2 and ends as 0.
        for (int i = kKeuzes - 1; i >= 0; --i) {
            if (alle.at(v.keuze(i)) == antwoord)
                rij.goed = i;
        }
    }
    return rij;
}

// Lets the line ask another word. The right answer keeps its place, so a number field stays as it
// is and the other choices are not touched.
QString metVraag(const Les& les, Vraagsoort soort, const QString& regel, int woord)
{
    const Vraagvelden& v = vraagvelden(soort);
    // Read before the fields change: where the answer is a text, it is found by comparing that
    // text with the choices, and the loop below overwrites it.
    const int goed = lees(les, soort, regel).goed;
    QStringList alle = velden(soort, regel);
    for (int f = 0; f < v.aantal(); ++f) {
        if (!isKeuze(v, f) && v.veld(f) != Veld::Nummer)
            alle[f] = veldVan(les, v.veld(f), woord);
    }
    if (goed >= 0)
        alle[v.keuze(goed)] = veldVan(les, v.keuzes(), woord);
    return regelVan(alle);
}

// Puts a word at one choice while keeping question and answer in step. At the place of the right
// answer that means asking the new word, hence metVraag.
QString metKeuze(const Les& les, Vraagsoort soort, const QString& regel, int plaats, int woord)
{
    const Vraagvelden& v = vraagvelden(soort);
    const Rij rij = lees(les, soort, regel);
    if (plaats == rij.goed)
        return metVraag(les, soort, regel, woord);
    QStringList alle = velden(soort, regel);
    // Example: appel is asked and the choices are appel, peer, ui, kool. Putting appel at plaats 2
    // gives ui, peer, appel, kool, and an answer number becomes 3. An answer in text names appel
    // already.
    if (woord == rij.vraag.index && rij.vraag.index >= 0) {
        // The right answer moves: the word that stood here takes its old place.
        if (rij.goed >= 0)
            alle[v.keuze(rij.goed)] = alle.at(v.keuze(plaats));
        if (v.veld(v.antwoord) == Veld::Nummer)
            alle[v.antwoord] = QString::number(plaats + 1);
    }
    // Comes after the swap, which still needs the word that stood here.
    alle[v.keuze(plaats)] = veldVan(les, v.keuzes(), woord);
    return regelVan(alle);
}

// Makes a line for a word that is asked little so far, with the right answer at the place used
// least. Empty when the lesson has too few words or no word finds three others.
QString nieuw(const Les& les, Vraagsoort soort, const QStringList& regels)
{
    const int n = les.woorden.size();
    if (n < kKeuzes)
        return {};
    QList<int> gevraagd(n, 0);
    QList<int> plaatsen(kKeuzes, 0);
    // Lines past kGespeeldeRegels do not count, nor do words and answers that lees could not find.
    for (int nr = 0; nr < regels.size() && nr < Vraagbestand::kGespeeldeRegels; ++nr) {
        const Rij rij = lees(les, soort, regels.at(nr));
        if (rij.vraag.index >= 0)
            ++gevraagd[rij.vraag.index];
        if (rij.goed >= 0)
            ++plaatsen[rij.goed];
    }
    const auto lijkt = [&](int a, int b) { return les.lijktOp(les.woorden.at(a).woord, les.woorden.at(b).woord); };
    // The least asked word that has three others to go with it.
    QList<int> volgorde;
    for (int i = 0; i < n; ++i)
        volgorde << i;
    // Stable, so equally often asked words keep the lesson's order: counts 1, 0, 0 give the order
    // 1, 2, 0.
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](int a, int b) { return gevraagd[a] < gevraagd[b]; });
    for (const int w : std::as_const(volgorde)) {
        QList<int> anderen;
        // Takes the first words in lesson order that resemble neither w nor a word already taken,
        // and stops at three.
        for (int i = 0; i < n && anderen.size() < kKeuzes - 1; ++i) {
            bool past = i != w && !lijkt(w, i);
            for (const int a : std::as_const(anderen))
                past = past && !lijkt(a, i);
            if (past)
                anderen << i;
        }
        // Too few words go with this one; the next least asked word gets its turn.
        if (anderen.size() < kKeuzes - 1)
            continue;
        // The first of the lowest counts: 2, 1, 1, 2 gives place 1, written as "2" in a number
        // field. With three others in the list, inserting at 0 to 3 is in range.
        const int plaats = int(std::min_element(plaatsen.begin(), plaatsen.end()) - plaatsen.begin());
        anderen.insert(plaats, w);
        const Vraagvelden& v = vraagvelden(soort);
        QStringList alle;
        for (int f = 0; f < v.aantal(); ++f) {
            if (v.veld(f) == Veld::Nummer)
                alle << QString::number(plaats + 1);
            else
                alle << veldVan(les, v.veld(f), isKeuze(v, f) ? anderen.at(f - v.eersteKeuze) : w);
        }
        return regelVan(alle);
    }
    return {};
}

void hernoem(Les& les, int i, const QString& nieuw)
{
    // A copy, since volg needs the old name after the lesson has changed.
    const Les::Woord oud = les.woorden.at(i);
    les.hernoem(i, nieuw);
    volg(les, oud, les.woorden.at(i));
}

void zetPlaatje(Les& les, int i, const QString& bestand)
{
    const Les::Woord oud = les.woorden.at(i);
    les.woorden[i].plaatje = bestand;
    // The word's text is the same before and after, so in effect the picture fields are what
    // changes.
    volg(les, oud, les.woorden.at(i));
}

// The keys are line numbers from 1. The first kGespeeldeRegels lines go in whatever eigen says,
// later ones when marked; eigen may be shorter than regels, as value gives false past its end.
QMap<int, QString> alsEigen(const QStringList& regels, const QList<bool>& eigen)
{
    QMap<int, QString> uit;
    for (int i = 0; i < regels.size(); ++i) {
        if (i < Vraagbestand::kGespeeldeRegels || eigen.value(i))
            uit.insert(i + 1, regels.at(i));
    }
    return uit;
}

// True for the two kinds that leave no right answer to point at: too few fields, or no choice that
// matches the answer. Doubles, look-alikes and unknown words give false.
bool doorControle(Probleem::Soort soort)
{
    return soort == Probleem::Soort::TeWeinigVelden || soort == Probleem::Soort::GoedOntbreekt;
}

QList<Probleem> problemen(const Les& les, Vraagsoort soort, const QString& regel)
{
    using S = Probleem::Soort;
    const Vraagvelden& v = vraagvelden(soort);
    QList<Probleem> uit;
    const int aantal = int(Vraagbestand::splits(regel).size());
    // Stops here, because the padded fields would otherwise be reported one by one as empty or
    // unknown.
    if (aantal < v.aantal()) {
        uit.append(
            {S::TeWeinigVelden, QStringLiteral("deze vraag is niet af: de regel heeft %1 velden in plaats van %2")
                                    .arg(aantal)
                                    .arg(v.aantal())});
        return uit;
    }
    const Rij rij = lees(les, soort, regel);
    const QStringList alle = velden(soort, regel);
    const QString naam = keuzeNaam(v.keuzes());

    if (rij.vraag.index < 0) {
        uit.append(
            {S::GeenWoord, rij.vraag.tekst.trimmed().isEmpty()
                               ? QStringLiteral("er wordt geen woord gevraagd")
                               : QStringLiteral("\"%1\" is geen woord van deze les (meer)").arg(rij.vraag.tekst)});
    }
    // The other fields of the line's word show that word.
    for (int f = 0; f < v.aantal(); ++f) {
        // Leaves out the question field itself, the choices and numbers, which have checks of
        // their own.
        if (f == v.woord || isKeuze(v, f) || v.veld(f) == Veld::Nummer)
            continue;
        const Woord w = woordVan(les, v.veld(f), alle.at(f));
        const QString wat = v.veld(f) == Veld::Plaatje ? QStringLiteral("het plaatje bij de vraag")
                                                       : QStringLiteral("het woord bij de vraag");
        if (w.index < 0)
            uit.append({S::GeenWoord, QStringLiteral("%1 hoort bij geen woord van deze les (meer)").arg(wat)});
        else if (rij.vraag.index >= 0 && w.index != rij.vraag.index)
            uit.append({S::VraagKlopt,
                        QStringLiteral("%1 is dat van \"%2\", niet van \"%3\"").arg(wat, w.tekst, rij.vraag.tekst)});
    }
    if (rij.goed < 0) {
        uit.append(
            {S::GoedOntbreekt,
             v.veld(v.antwoord) == Veld::Nummer
                 ? QStringLiteral("geen van de vier %1en is aangewezen als het goede").arg(naam)
                 : QStringLiteral("het goede antwoord \"%1\" staat niet bij de vier keuzes").arg(alle.at(v.antwoord))});
    } else if (rij.vraag.index >= 0 && rij.keuzes[rij.goed].index >= 0 &&
               rij.keuzes[rij.goed].index != rij.vraag.index) {
        // Reported when both words are known; an unknown one gets its own message instead.
        uit.append({S::VraagKlopt,
                    QStringLiteral("het goede %1 (keuze %2) is dat van \"%3\", niet van \"%4\"")
                        .arg(naam)
                        .arg(rij.goed + 1)
                        .arg(rij.keuzes[rij.goed].tekst, rij.vraag.tekst),
                    rij.goed});
    }
    for (int i = 0; i < kKeuzes; ++i) {
        const Woord& k = rij.keuzes[i];
        if (k.index < 0) {
            uit.append(
                {S::GeenWoord,
                 k.tekst.trimmed().isEmpty() ? QStringLiteral("keuze %1 is leeg").arg(i + 1)
                 : v.keuzes() == Veld::Plaatje
                     ? QStringLiteral("keuze %1 is een plaatje dat bij geen woord van deze les hoort").arg(i + 1)
                     : QStringLiteral("keuze %1, \"%2\", is geen woord van deze les (meer)").arg(i + 1).arg(k.tekst),
                 i});
        }
        // The right choice is still checked for being a word of the lesson, but not for being a
        // double.
        if (i == rij.goed)
            continue;
        // The asked word at a wrong place would give two right answers. The continue keeps the
        // same choice from being reported as an ordinary double too.
        if (rij.goed >= 0 && zelfde(k, rij.vraag)) {
            uit.append({S::DubbelGoed,
                        QStringLiteral("\"%1\" is het goede antwoord en staat ook bij de foute keuzes (keuze %2)")
                            .arg(rij.vraag.tekst)
                            .arg(i + 1),
                        i});
            continue;
        }
        // Looks back and stops at the first match, so a word at choices 2, 3 and 4 gives two
        // messages (2 and 3, 2 and 4), not three.
        for (int j = 0; j < i; ++j) {
            if (j != rij.goed && zelfde(rij.keuzes[j], k)) {
                uit.append({S::Dubbel,
                            QStringLiteral("\"%1\" staat twee keer bij de keuzes (keuze %2 en %3)")
                                .arg(k.tekst)
                                .arg(j + 1)
                                .arg(i + 1),
                            i});
                break;
            }
        }
    }
    // Compares each pair once, the right choice included, and puts the problem at the later one.
    // Equal words are left out, as they were reported above.
    for (int i = 0; i < kKeuzes; ++i) {
        for (int j = i + 1; j < kKeuzes; ++j) {
            const Woord& a = rij.keuzes[i];
            const Woord& b = rij.keuzes[j];
            if (a.index >= 0 && b.index >= 0 && a.index != b.index && les.lijktOp(a.tekst, b.tekst))
                uit.append({S::LijktOp,
                            QStringLiteral("\"%1\" en \"%2\" lijken op elkaar en staan toch samen in deze vraag")
                                .arg(a.tekst, b.tekst),
                            j, false});
        }
    }
    return uit;
}

} // namespace Vraagregel
