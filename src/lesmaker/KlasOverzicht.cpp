/*
 * Works out what each child of a class knows of a lesson's words, and puts it on paper. lees reads
 * the class and its answers, maak turns them into one row per child, and html writes that as a
 * page. teken paints this page and bladen counts its sheets; both lay it out through zetBlad and
 * zetOp, so that they divide it by the same rules.
 */
#include "lesmaker/KlasOverzicht.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include "klas/Antwoorden.h"

namespace KlasOverzicht {
namespace {

// The lowest box that counts as known: boxes 1 and 2 are still practising, 3 is known.
constexpr int kKent = 3;

QString dag(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("d-M-yyyy")) : QStringLiteral("nog nooit");
}

} // namespace

Kennis kennis(const Voortgang::Stand& stand)
{
    if (stand.doos <= 0)
        return Kennis::NietGezien;
    return stand.doos >= kKent ? Kennis::Kent : Kennis::Oefent;
}

QString tekst(Kennis k)
{
    switch (k) {
    case Kennis::NietGezien:
        return QStringLiteral("nog niet gezien");
    case Kennis::Oefent:
        return QStringLiteral("oefent");
    case Kennis::Kent:
        return QStringLiteral("kent het");
    }
    // Reached only by a value outside the enum. Having no default in the switch lets the compiler
    // warn when a kind is added.
    return {};
}

QString teken(Kennis k)
{
    switch (k) {
    case Kennis::NietGezien:
        return QStringLiteral("\u25CB"); // an empty circle
    case Kennis::Oefent:
        return QStringLiteral("\u25B2"); // a triangle
    case Kennis::Kent:
        return QStringLiteral("\u2714"); // a tick
    }
    return {};
}

// Works on its arguments alone and reads no files; klas and meldingen are left empty for lees to
// fill. The lists moeilijk, standen and cellen run parallel to woorden, which html relies on when
// it looks them up by index.
Overzicht maak(const Klas& klas, const QList<Antwoorden::Antwoord>& antwoorden, const QStringList& woorden)
{
    Overzicht uit;
    uit.woorden = woorden;
    uit.moeilijk.resize(woorden.size());
    // Grouped first, so that the answers are gone through once and not again for each child.
    // Answers of someone who is not in the class end up in no row.
    QMap<QString, QList<Antwoorden::Antwoord>> perKind;
    for (const Antwoorden::Antwoord& a : antwoorden)
        perKind[a.kind].append(a);
    for (const Klas::Kind& k : klas.kinderen) {
        const Voortgang::Kind stand = Voortgang::bereken(perKind.value(k.id));
        Rij rij;
        rij.kind = k;
        // Without any day played laatst stays an invalid date, which dag writes as "nog nooit".
        if (!stand.speeldagen.isEmpty())
            rij.laatst = stand.speeldagen.constLast();
        for (int w = 0; w < woorden.size(); ++w) {
            const Voortgang::Stand s = stand.stand(woorden.at(w));
            const Kennis c = kennis(s);
            rij.standen.append(s);
            rij.cellen.append(c);
            rij.bekend += c == Kennis::Kent ? 1 : 0;
            if (c == Kennis::Oefent)
                rij.oefenen << woorden.at(w);
            // Box 1 is also Oefent, so such a word lands in both lists. A child with four words in
            // boxes 0, 1, 2 and 3 gets bekend 1 and two words in oefenen, and is named under one
            // word in moeilijk.
            if (s.doos == 1)
                uit.moeilijk[w] << k.naam;
        }
        uit.rijen.append(rij);
    }
    return uit;
}

Overzicht lees(const QString& klasMap, const QStringList& woorden)
{
    const Klas::Lezing klas = Klas::lees(klasMap);
    // Only answers of the children now in the class are asked for.
    QStringList ids;
    for (const Klas::Kind& k : klas.klas.kinderen)
        ids << k.id;
    const Antwoorden::Lezing antwoorden = Antwoorden::lees(klasMap, ids);
    Overzicht uit = maak(klas.klas, antwoorden.antwoorden, woorden);
    uit.klas = klas.klas.getoondeNaam(klasMap);
    // Trouble with the class and with the answers are noted separately; the overview is still made
    // from what could be read.
    if (!klas.melding.isEmpty())
        uit.meldingen << klas.melding;
    if (!antwoorden.melding().isEmpty())
        uit.meldingen << antwoorden.melding();
    return uit;
}

QString deel(const Rij& rij, int woorden)
{
    return QStringLiteral("%1 van %2").arg(rij.bekend).arg(woorden);
}

// Names, words and messages pass through e, as they may contain < or &. The texts are filled in
// with one arg call for several values, which replaces them in a single pass: a "%2" inside a
// class name is then left as it is.
QString html(const Overzicht& o, const QString& klasNaam, const QString& lesNaam)
{
    const auto e = [](const QString& t) { return t.toHtmlEscaped(); };
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html lang=\"nl\"><head><meta charset=\"utf-8\"><title>Hoe gaat het? %1 – "
                        "%2</title>\n<style>body{font-family:Arial,sans-serif;margin:1.5em}table{border-collapse:"
                        "collapse}th,td{border:1px solid #888;padding:3px 6px;text-align:center}th.kind,td.kind{"
                        "text-align:left}td.kent{background:#c8ecc8}td.oefent{background:#ffe2a8}td.niet{background:"
                        "#eeeeee;color:#666}.legenda span{margin-right:1.5em}</style></head><body>\n")
             .arg(e(klasNaam), e(lesNaam));
    h += QStringLiteral("<h1>Hoe gaat het? Klas %1, les %2</h1>\n").arg(e(klasNaam), e(lesNaam));
    h += QStringLiteral("<p class=\"legenda\">");
    for (Kennis k : {Kennis::Kent, Kennis::Oefent, Kennis::NietGezien})
        // Blanks between them as well: Qt's own page knows no margin on a span.
        h += QStringLiteral("<span>%1 %2</span>&nbsp;&nbsp;&nbsp; ").arg(teken(k), tekst(k));
    h += QStringLiteral("</p>\n<table><thead><tr><th class=\"kind\">Kind</th><th>Kent</th><th>Laatst gespeeld</th>");
    for (const QString& w : o.woorden)
        h += QStringLiteral("<th>%1</th>").arg(e(w));
    h += QStringLiteral("<th class=\"kind\">Oefent nog</th></tr></thead>\n");
    // Each row needs as many cells as the head: the child, the share, the last day, one per word
    // and the words to practise, so 12 columns for 8 words.
    for (const Rij& r : o.rijen) {
        h += QStringLiteral("<tr><td class=\"kind\">%1</td><td>%2</td><td>%3</td>")
                 .arg(e(r.kind.naam), deel(r, int(o.woorden.size())), dag(r.laatst));
        for (const Kennis c : r.cellen) {
            const char* klasse = c == Kennis::Kent ? "kent" : c == Kennis::Oefent ? "oefent" : "niet";
            h += QStringLiteral("<td class=\"%1\" title=\"%2\">%3</td>").arg(QLatin1String(klasse), tekst(c), teken(c));
        }
        h += QStringLiteral("<td class=\"kind\">%1</td></tr>\n").arg(e(r.oefenen.join(QStringLiteral(", "))));
    }
    h += QStringLiteral("</table>\n<h2 style=\"margin-top:1em\">Moeilijke woorden</h2>\n<ul>\n");
    // Stays false when no word has a child listed, so that the list gets one line saying so
    // instead of being empty.
    bool iets = false;
    for (int w = 0; w < o.woorden.size(); ++w) {
        if (o.moeilijk.at(w).isEmpty())
            continue;
        iets = true;
        h += QStringLiteral("<li><b>%1</b>: %2</li>\n")
                 .arg(e(o.woorden.at(w)), e(o.moeilijk.at(w).join(QStringLiteral(", "))));
    }
    if (!iets)
        h += QStringLiteral("<li>Geen: bij elk woord was het laatste antwoord van elk kind goed.</li>\n");
    h += QStringLiteral("</ul>\n");
    for (const QString& m : o.meldingen)
        h += QStringLiteral("<p><i>%1</i></p>\n").arg(e(m));
    h += QStringLiteral("</body></html>\n");
    return h;
}

namespace {

// A4 across is 297 by 210 mm, so these margins leave 273 by 186 mm. To be called before a painter
// starts on the device, or the first sheet would not have this layout.
void zetBlad(QPagedPaintDevice* apparaat)
{
    apparaat->setPageSize(QPageSize(QPageSize::A4));
    apparaat->setPageOrientation(QPageLayout::Landscape);
    apparaat->setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
}

// The page laid out on the device's sheets, in its own units, so the letters
// keep their size on paper.
void zetOp(QTextDocument& pagina, QPagedPaintDevice* apparaat, const QString& html)
{
    // Set before the text goes in, so that point sizes are converted with the device's resolution
    // and not the screen's.
    pagina.documentLayout()->setPaintDevice(apparaat);
    QFont letter(QStringLiteral("Liberation Sans"));
    letter.setPointSizeF(10);
    pagina.setDefaultFont(letter);
    pagina.setHtml(html);
    // A page size with a height is what divides the document into sheets; pageCount and the
    // painting in teken depend on it.
    pagina.setPageSize(apparaat->pageLayout().paintRectPixels(apparaat->logicalDpiX()).size());
}

} // namespace

// Lays out the whole page to count, so it costs about as much as printing without the painting.
// The count is for a device of 300 dpi; rounding at another resolution may shift a line.
int bladen(const Overzicht& overzicht, const QString& klasNaam, const QString& lesNaam)
{
    // Laid out on sheets as a PDF's, never painted.
    QBuffer niets;
    QPdfWriter telblad(&niets);
    telblad.setResolution(300);
    zetBlad(&telblad);
    QTextDocument pagina;
    zetOp(pagina, &telblad, html(overzicht, klasNaam, lesNaam));
    return pagina.pageCount();
}

bool teken(const Overzicht& overzicht, const QString& klasNaam, const QString& lesNaam, QPagedPaintDevice* apparaat)
{
    zetBlad(apparaat);
    QPainter p;
    if (!p.begin(apparaat))
        return false;
    QTextDocument pagina;
    zetOp(pagina, apparaat, html(overzicht, klasNaam, lesNaam));
    const QSizeF blad = pagina.pageSize();
    for (int i = 0; i < pagina.pageCount(); ++i) {
        // Asked for before each sheet but the first, so no blank sheet comes out at the end.
        if (i > 0)
            apparaat->newPage();
        p.save();
        // The document is one tall strip. With sheets 2000 units high, sheet i = 2 moves
        // everything up by 4000 and draws the part from 4000 to 6000. save and restore keep these
        // shifts from adding up.
        p.translate(0, -i * blad.height());
        pagina.drawContents(&p, QRectF(0, i * blad.height(), blad.width(), blad.height()));
        p.restore();
    }
    return p.end();
}

} // namespace KlasOverzicht
