/*
 * Builds one HTML page from a finished check report and writes it to disk. schrijf refuses an
 * unusable target, then has html render the whole page as one string and hands its UTF-8 bytes to
 * VeiligSchrijven. html puts the summary and the problems outside the question files first, then
 * calls oefening for each row of the exercise table; that reads the question file again and lets
 * vraag fill the cells of one line at a time. The page's folder travels down through these calls,
 * because the links to pictures and voices are relative to it.
 */
#include "controle/Overzicht.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

#include "exercise/Oefeningen.h"
#include "exercise/Vraagbestand.h"
#include "inhoud/Paden.h"
#include "inhoud/Stemmen.h"
#include "inhoud/Tekst.h"
#include "inhoud/VeiligSchrijven.h"

namespace Overzicht {
namespace {

// Every text from a question file is outside input.
QString e(const QString& tekst)
{
    // Escapes angle brackets, the ampersand and the double quote, but not the single quote, so
    // attributes that take this text have to stay in double quotes.
    return tekst.toHtmlEscaped();
}

// A file as a link relative to the page, each piece percent-encoded.
QString link(const QString& pad, const QString& paginaMap)
{
    // Splitting before encoding keeps the slashes as separators; toPercentEncoding would turn them
    // into %2F. "../Beeld/een huis.jpg" becomes "../Beeld/een%20huis.jpg".
    QStringList stukken = QDir(paginaMap).relativeFilePath(pad).split(QLatin1Char('/'));
    for (QString& stuk : stukken)
        stuk = QString::fromLatin1(QUrl::toPercentEncoding(stuk));
    return stukken.join(QLatin1Char('/'));
}

// A picture field as a link relative to the page.
QString plaatjeLink(const QString& veld, const QString& paginaMap)
{
    const QString pad = Paden::vraagPlaatje(veld);
    return pad.isEmpty() ? QString() : link(pad, paginaMap);
}

// A play control for the word's voice (the user's own where it has one),
// when the word has one.
QString stemKnop(const QString& woord, const QString& paginaMap)
{
    const QString pad = Stemmen::pad(woord);
    // A path alone does not prove that there is a voice; without the file check the page could
    // show a player with nothing to play.
    if (pad.isEmpty() || !QFileInfo(pad).isFile())
        return {};
    // Both values go in through one arg call, which does not search inserted text for place
    // markers. With chained calls, the %2C of an encoded comma in the link would be read as marker
    // %2 followed by a C.
    return QStringLiteral(
               "<audio class=\"stem\" controls=\"controls\" preload=\"none\" src=\"%1\" title=\"%2\"></audio>")
        .arg(e(link(pad, paginaMap)), e(woord));
}

QString plaatje(const QString& veld, const QString& paginaMap, const QString& klasse)
{
    const QString link = plaatjeLink(veld, paginaMap);
    // Only an empty link counts as missing here; it gives a visible box instead of a broken image.
    if (link.isEmpty())
        return QStringLiteral("<div class=\"%1 leeg\">geen plaatje</div>").arg(klasse);
    return QStringLiteral("<img class=\"%1\" src=\"%2\" alt=\"%3\"/>").arg(klasse, e(link), e(veld));
}

QString problemenLijst(const Problemen& problemen)
{
    // No problems gives no element at all, so the cell of a correct line stays empty.
    if (problemen.isEmpty())
        return {};
    QString uit = QStringLiteral("<ul class=\"problemen\">");
    for (const Probleem& p : problemen)
        uit += QStringLiteral("<li>%1</li>").arg(e(p.tekst));
    return uit + QStringLiteral("</ul>");
}

// A line: what is asked, and its four choices two by two as on the screen,
// the right one marked.
QString vraag(Vraagsoort soort, const QStringList& velden, const QString& paginaMap)
{
    const Vraagvelden& v = vraagvelden(soort);
    // value() gives an empty string for a field the line does not have, so a line cut short still
    // gets its question cell and its full number of choices.
    const QString& gevraagd = velden.value(v.vraag);
    QString uit = v.veld(v.vraag) == Veld::Plaatje
                      ? QStringLiteral("<td class=\"afbeelding\">%1</td>")
                            .arg(plaatje(gevraagd, paginaMap, QStringLiteral("vraagplaatje")))
                      : QStringLiteral("<td class=\"woord\">%1%2</td>").arg(e(gevraagd), stemKnop(gevraagd, paginaMap));
    const bool plaatjes = v.keuzes() == Veld::Plaatje;
    uit += QStringLiteral("<td><ul class=\"keuzes %1\">")
               .arg(plaatjes ? QStringLiteral("plaatjes") : QStringLiteral("woorden"));
    const QString& antwoord = velden.value(v.antwoord);
    for (int i = 0; i < Vraagvelden::kKeuzes; ++i) {
        const QString& keuze = velden.value(v.keuze(i));
        // An answer of kind Nummer holds the choice's position from 1: "3" marks the choice at i =
        // 2. The comparison is on text, so "03" marks nothing. For other kinds the answer repeats
        // the choice itself, and two equal choices are both marked.
        const bool juist = v.veld(v.antwoord) == Veld::Nummer ? antwoord == QString::number(i + 1) : keuze == antwoord;
        uit += QStringLiteral("<li class=\"keuze%1\">%2</li>")
                   .arg(juist ? QStringLiteral(" juist") : QString(),
                        plaatjes ? plaatje(keuze, paginaMap, QStringLiteral("keuzeplaatje"))
                                 : e(keuze) + stemKnop(keuze, paginaMap));
    }
    return uit + QStringLiteral("</ul></td>");
}

// The problems come from the report but the lines are read anew, and the two are joined by line
// number. The file must not change between the check and this call, or problems end up beside the
// wrong lines.
QString oefening(const Oefeningen::Oefening& rij, const Problemen& alle, const QString& paginaMap)
{
    const Vraagsoort soort = rij.soort;
    const bool plaatjeGevraagd = vraagvelden(soort).veld(vraagvelden(soort).vraag) == Veld::Plaatje;
    const QString pad = Paden::inhoudsPad({QStringLiteral("\\Data\\") + QLatin1String(rij.vraagBestand)});
    const QString rel = Paden::relatief(pad);
    // Picks from the whole report by file and line: the table rows ask for 1 and up, and 0 fetches
    // what is shown above the table. rel has to be spelt as the report spells it, such as
    // "Data/kwekelo1.txt".
    auto vanRegel = [&](int regel) {
        Problemen uit;
        for (const Probleem& p : alle) {
            if (p.bestand == rel && p.regel == regel)
                uit << p;
        }
        return uit;
    };

    // One arg fills both places of %1. The number goes in first, as it can hold no marker; the two
    // texts follow together in one call.
    QString uit = QStringLiteral("<section id=\"oefening%1\" data-oefening=\"%1\" data-bestand=\"%2\">\n<h2>%3</h2>\n")
                      .arg(rij.nummer)
                      .arg(e(rel), e(QString::fromUtf8(rij.overzicht)));
    uit += problemenLijst(vanRegel(0));
    const Tekst::Bestand bestand = Tekst::lees(pad);
    // The smaller of the lines played and the lines present, so that at(nr - 1) below stays within
    // the list.
    const int aantal = std::min<int>(Vraagbestand::kGespeeldeRegels, bestand.regels.size());
    if (aantal == 0)
        return uit + QStringLiteral("<p>Geen regels om te tonen.</p>\n</section>\n");

    uit += QStringLiteral("<table>\n<tr><th>regel</th><th>%1</th><th>keuzes</th><th>problemen</th></tr>\n")
               .arg(plaatjeGevraagd ? QStringLiteral("plaatje") : QStringLiteral("woord"));
    for (int nr = 1; nr <= aantal; ++nr) {
        const QStringList velden = Vraagbestand::splits(bestand.regels.at(nr - 1));
        const Problemen problemen = vanRegel(nr);
        uit += QStringLiteral("<tr class=\"vraag%1\" data-regel=\"%2\"><td class=\"nummer\">%2</td>")
                   .arg(problemen.isEmpty() ? QString() : QStringLiteral(" fout"))
                   .arg(nr);
        uit += vraag(soort, velden, paginaMap);
        uit += QStringLiteral("<td>%1</td></tr>\n").arg(problemenLijst(problemen));
    }
    uit += QStringLiteral("</table>\n");
    // A file of exactly kGespeeldeRegels lines gets no note, since nothing was left out.
    if (bestand.regels.size() > Vraagbestand::kGespeeldeRegels) {
        uit += QStringLiteral("<p class=\"noot\">De regels na regel %1 worden nooit gevraagd en staan hier niet.</p>\n")
                   .arg(Vraagbestand::kGespeeldeRegels);
    }
    return uit + QStringLiteral("</section>\n");
}

// The class names have to match those written by the functions above and by html. The raw string
// lets \2714 reach the browser as a CSS escape, and white-space: pre keeps leading and double
// blanks in a word visible.
const char* const kStijl = R"(
body { font-family: "Liberation Sans", Arial, sans-serif; margin: 1.5em; color: #222; background: #fafaf5; }
h1 { color: #2a6a2a; }
table { border-collapse: collapse; width: 100%; }
th, td { border-bottom: 1px solid #ccc; padding: 6px; vertical-align: middle; text-align: left; }
td.nummer { font-weight: bold; width: 3em; }
tr.fout { background: #fff0f0; }
img.vraagplaatje { width: 140px; height: 140px; object-fit: contain; }
img.keuzeplaatje { width: 100px; height: 100px; object-fit: contain; }
div.leeg { width: 100px; height: 100px; border: 2px dashed #c00; color: #c00; display: flex; align-items: center; justify-content: center; }
td.woord { font-size: 1.6em; font-weight: bold; }
ul.keuzes { list-style: none; margin: 0; padding: 0; display: grid; grid-template-columns: repeat(2, max-content); gap: 8px; }
ul.woorden li { border: 2px solid #8ab; border-radius: 1.2em; padding: 0.3em 1em; background: #e8f6f6; white-space: pre; }
audio.stem { height: 1.8em; width: 7em; vertical-align: middle; margin-left: 0.4em; }
ul.plaatjes li { border: 3px solid transparent; padding: 2px; }
li.juist { font-weight: bold; }
ul.woorden li.juist { background: #d2f2d2; border-color: #2a8a2a; }
ul.plaatjes li.juist { border-color: #2a8a2a; background: #d2f2d2; }
li.juist::after { content: " \2714"; color: #2a8a2a; }
ul.problemen { color: #c00000; margin: 0; padding-left: 1.2em; }
p.noot { color: #666; font-style: italic; }
)";

} // namespace

QString html(const InhoudControle::Verslag& verslag, const QString& paginaMap)
{
    QString uit = QStringLiteral("<!DOCTYPE html>\n<html lang=\"nl\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                                 "<title>Kwekelo: overzicht van de vragen</title>\n<style>");
    uit += QString::fromUtf8(kStijl);
    uit += QStringLiteral("</style>\n</head>\n<body>\n<h1>Kwekelo: overzicht van de vragen</h1>\n");
    uit += QStringLiteral("<p>Inhoudsmap: <code>%1</code></p>\n").arg(e(QDir::toNativeSeparators(Paden::inhoudsMap())));
    uit += QStringLiteral("<p class=\"samenvatting\">%1</p>\n").arg(e(verslag.samenvatting()));
    // The report holds no problems in this case, so the page closes after the summary and no
    // question file is read.
    if (!verslag.onleesbaar.isEmpty())
        return uit + QStringLiteral("</body>\n</html>\n");

    // Problems of the other files first: they stop a whole exercise or go unheard.
    Problemen overige;
    for (const Probleem& p : verslag.problemen) {
        const auto oefeningen = Oefeningen::alle();
        // A problem in "Data/kwekelo1.txt" is left to that exercise's section; one in
        // "Data/Help.txt" is listed here. This test uses bestand() while oefening uses
        // Paden::relatief, so both must give the same text, or a problem appears twice or not at
        // all.
        const bool vragen = std::any_of(oefeningen.begin(), oefeningen.end(),
                                        [&p](const Oefeningen::Oefening& rij) { return p.bestand == rij.bestand(); });
        if (!vragen)
            overige << p;
    }
    if (!overige.isEmpty()) {
        uit += QStringLiteral("<section id=\"overige\">\n<h2>Andere bestanden</h2>\n<ul class=\"problemen\">");
        for (const Probleem& p : overige)
            uit += QStringLiteral("<li>%1</li>").arg(e(p.melding()));
        uit += QStringLiteral("</ul>\n</section>\n");
    }
    for (const Oefeningen::Oefening& rij : Oefeningen::alle())
        uit += oefening(rij, verslag.problemen, paginaMap);
    return uit + QStringLiteral("</body>\n</html>\n");
}

// fout is written only on failure and must not be null then; on success it keeps what it held.
bool schrijf(const QString& pad, const InhoudControle::Verslag& verslag, QString* fout)
{
    const QFileInfo info(pad);
    // The page goes where it is asked, into a folder that is there already.
    const QString gevraagd = !QFileInfo(info.absolutePath()).isDir() ? QStringLiteral("de map bestaat niet")
                             : info.isDir()                          ? QStringLiteral("dat is een map")
                                                                     : QString();
    if (!gevraagd.isEmpty()) {
        *fout = QStringLiteral("het overzicht %1 kan niet geschreven worden: %2")
                    .arg(QDir::toNativeSeparators(pad), gevraagd);
        return false;
    }
    QString reden;
    // The file and the links both start from the absolute path, so the links are reckoned from the
    // folder the page lands in, even when pad is relative.
    if (!VeiligSchrijven::schrijf(info.absoluteFilePath(), html(verslag, info.absolutePath()).toUtf8(), &reden)) {
        *fout = QStringLiteral("het overzicht ") + reden;
        return false;
    }
    return true;
}

} // namespace Overzicht
