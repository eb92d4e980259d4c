/*
 * Turns a saved lesson folder into printed A4 sheets, on a printer or as a PDF. lees reads the
 * folder once into a plain Inhoud holding names, words, questions and loaded pictures; from then
 * on bladen and teken work from that value alone and touch no files. bladen and teken share the
 * same sheet counts, so the number in each footer agrees with what is painted. All layout is in
 * millimetres, and Blad turns it into device pixels. schrijfPdf lets a painting function fill a
 * buffer in memory and only then hands the bytes on to be written.
 */
#include "lesmaker/LesAfdruk.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

#include "exercise/Oefeningen.h"
#include "exercise/Vraagbestand.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "inhoud/Tekst.h"
#include "inhoud/VeiligSchrijven.h"
#include "lesmaker/LesMap.h"

namespace LesAfdruk {
namespace {

// What the child does in each kind of question, as a teacher would say it.
QString uitleg(Vraagsoort soort)
{
    // Every kind other than Plaatje gets the second text, so a newly added Vraagsoort would be
    // explained as hearing a word and choosing a picture.
    return soort == Vraagsoort::Plaatje
               ? QStringLiteral("Het kind ziet een plaatje en kiest het woord dat erbij hoort. Het goede antwoord "
                                "is groen, met een vinkje.")
               : QStringLiteral("Het kind hoort en ziet een woord en kiest het plaatje dat erbij hoort. Het goede "
                                "antwoord is groen omrand, met een vinkje.");
}

// Points the question files' picture fields at the lesson while it is read.
class InhoudVan {
public:
    // The content folder is a setting of Paden, shared by whoever asks for it, and not of this
    // object. The old one is kept here and put back by the destructor, so every way out of the
    // enclosing scope restores it. Two of these alive at once must be nested, or the wrong folder
    // comes back. Copying is off because a copy would restore a second time.
    explicit InhoudVan(const QString& map) : vorige_(Paden::inhoudsMap()) { Paden::zetInhoudsMap(map); }
    ~InhoudVan() { Paden::zetInhoudsMap(vorige_ == Paden::standaardInhoudsMap() ? QString() : vorige_); }
    InhoudVan(const InhoudVan&) = delete;
    InhoudVan& operator=(const InhoudVan&) = delete;

private:
    QString vorige_;
};

// Every picture is read once, however often the questions show it.
class Plaatjes {
public:
    // The key is the path exactly as given, so two spellings of one path count as two pictures.
    // Whatever the first read gave is kept, also when it failed, so a bad file is not tried again
    // for each question. An empty path gives a null image, which Blad::plaatje shows as a dashed
    // box.
    QImage van(const QString& pad)
    {
        if (pad.isEmpty())
            return {};
        auto it = gelezen_.find(pad);
        if (it == gelezen_.end())
            it = gelezen_.insert(pad, Inlezen::leesPlaatje(pad).beeld);
        return *it;
    }

private:
    QHash<QString, QImage> gelezen_;
};

// --- Painting, in millimetres on an A4 sheet ---------------------------------

constexpr double kBreedte = 210, kHoogte = 297, kMarge = 15;
// These heights and both margins come off the sheet before the rest is divided: 297 - 30 - 26 - 8
// leaves 233 mm for four rows of cards, and 297 - 30 - 24 - 8 leaves 235 mm for thirteen
// questions. Making one larger shrinks every row.
constexpr double kVoet = 8;      // the sheet's number at the bottom
constexpr double kKop = 26;      // the lesson's name above the cards
constexpr double kVraagKop = 24; // an exercise's heading above its questions
const QColor kGroen(0x2a, 0x6a, 0x2a);
const QColor kJuistRand(0x2a, 0x8a, 0x2a);
const QColor kJuistVlak(0xd8, 0xf2, 0xd8);
const QColor kGrijs(0x66, 0x66, 0x66);
const QColor kLijn(0xbb, 0xbb, 0xbb);

// The painter with the scale of its device. The scale is read once in the constructor, so the
// painter must already have begun on its device and must outlive this object. At 300 dots per inch
// a millimetre is 300 / 25.4, about 11.8 pixels.
class Blad {
public:
    explicit Blad(QPainter& p) : p_(p), s_(p.device()->logicalDpiX() / 25.4) {}

    QRectF mm(double x, double y, double b, double h) const { return {x * s_, y * s_, b * s_, h * s_}; }
    double s() const { return s_; }
    QPainter& p() { return p_; }

    // Point sizes follow the device's resolution by themselves, so they do not go through the
    // millimetre scale. The font stays set on the painter, and tekst leaves behind whatever size
    // it ended with, so code that calls drawText directly sets its own font first.
    void letter(double punten, bool vet = false)
    {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSizeF(punten);
        f.setBold(vet);
        p_.setFont(f);
    }

    // Text in a box, made smaller (down to klein points) until it fits: on
    // one line, or where the box is high enough on two; else cut off with "…".
    void tekst(const QRectF& vak, const QString& tekst, double punten, bool vet, int uitlijning, double klein = 8)
    {
        // Goes down one point at a time and ends exactly on klein: from 12 with klein 8 it tries
        // 12, 11, 10, 9 and 8. A size is tried on one line first and then wrapped, before a
        // smaller one gets its turn.
        for (double pt = punten;; pt = std::max(klein, pt - 1)) {
            letter(pt, vet);
            const QFontMetricsF maat = p_.fontMetrics();
            if (maat.horizontalAdvance(tekst) <= vak.width()) {
                p_.drawText(vak, uitlijning | Qt::TextSingleLine, tekst);
                return;
            }
            const int breken = uitlijning | Qt::TextWordWrap;
            // The height of 1e6 lets the wrapped text grow freely, so the result tells what it
            // really needs. One long word cannot be wrapped and stays wider than the box, which
            // the width test catches. The limit of 2.5 line heights lets two lines through and
            // stops three, even in a high box.
            const QRectF nodig = maat.boundingRect(QRectF(0, 0, vak.width(), 1e6), breken, tekst);
            if (nodig.width() <= vak.width() && nodig.height() <= vak.height() &&
                nodig.height() < 2.5 * maat.height()) {
                p_.drawText(vak, breken, tekst);
                return;
            }
            if (pt <= klein)
                break;
        }
        // Reached only after klein was tried, so the font is still at that size when the text is
        // cut.
        p_.drawText(vak, uitlijning | Qt::TextSingleLine,
                    p_.fontMetrics().elidedText(tekst, Qt::ElideRight, int(vak.width())));
    }

    // A picture as large as fits in the box, in its own proportions; a
    // dashed box where there is none.
    void plaatje(const QRectF& vak, const QImage& beeld)
    {
        // Leaves a red pen and a small font behind; callers set their own pen again before they
        // draw on.
        if (beeld.isNull()) {
            p_.setPen(QPen(QColor(0xc0, 0, 0), 0.3 * s_, Qt::DashLine));
            p_.setBrush(Qt::NoBrush);
            p_.drawRect(vak);
            p_.setPen(QColor(0xc0, 0, 0));
            letter(8);
            p_.drawText(vak, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("geen plaatje"));
            return;
        }
        // Small pictures are enlarged as well. A picture of 400 x 200 in a card's box of 48 x
        // 38.25 mm becomes 48 x 24 mm, and the line below centres it with about 7 mm free above
        // and below.
        const QSizeF maat = QSizeF(beeld.size()).scaled(vak.size(), Qt::KeepAspectRatio);
        const QRectF doel(vak.center().x() - maat.width() / 2, vak.center().y() - maat.height() / 2, maat.width(),
                          maat.height());
        p_.drawImage(doel, beeld);
    }

    void voet(const QString& naam, int blad, int bladen)
    {
        p_.setPen(kGrijs);
        letter(9);
        // Runs from 276 to 282 mm, so the text rests exactly on the bottom margin, and the 2 mm
        // left out keep it off the last row.
        const QRectF vak = mm(kMarge, kHoogte - kMarge - kVoet + 2, kBreedte - 2 * kMarge, kVoet - 2);
        p_.drawText(vak, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Kwekelo – les \"%1\"").arg(naam));
        p_.drawText(vak, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("blad %1 van %2").arg(blad).arg(bladen));
    }

private:
    QPainter& p_;
    double s_; // device pixels per millimetre
};

int woordBladen(const Inhoud& inhoud)
{
    // Rounds up, with at least one sheet: 12 words give 23 / 12 = 1, 13 words give 24 / 12 = 2,
    // and no words still give one sheet, on which woordenBlad says that the lesson is empty.
    return std::max<int>(1, int((inhoud.woorden.size() + kWoordenPerBlad - 1) / kWoordenPerBlad));
}

int vraagBladen(const Oefening& o)
{
    // Rounds up in the same way: 13 questions take one sheet, 14 take two. An exercise without
    // questions keeps a sheet for its heading and the note that it has none yet.
    return std::max<int>(1, int((o.vragen.size() + kVragenPerBlad - 1) / kVragenPerBlad));
}

// Paints one sheet of word cards; blad counts from 0 here, while the footer counts from 1 over the
// whole print.
void woordenBlad(Blad& b, const Inhoud& inhoud, int blad)
{
    QPainter& p = b.p();
    p.setPen(kGroen);
    b.tekst(b.mm(kMarge, kMarge, kBreedte - 2 * kMarge, 13), inhoud.naam, 26, true, Qt::AlignLeft | Qt::AlignTop, 14);
    p.setPen(Qt::black);
    b.letter(12);
    const int n = int(inhoud.woorden.size());
    const QString onder = n == 0     ? QStringLiteral("Deze les heeft nog geen woorden.")
                          : blad > 0 ? QStringLiteral("De woorden van deze les, verder.")
                                     : QStringLiteral("De %1 woorden van deze les, met hun plaatjes.").arg(n);
    p.drawText(b.mm(kMarge, kMarge + 14, kBreedte - 2 * kMarge, 8), Qt::AlignLeft | Qt::AlignTop, onder);

    constexpr int kKolommen = 3, kRijen = kWoordenPerBlad / kKolommen;
    const double breed = (kBreedte - 2 * kMarge) / kKolommen;
    // A cell is 180 / 3 = 60 mm wide and 233 / 4 = 58.25 mm high. kRijen is derived from
    // kWoordenPerBlad, so that number has to stay a multiple of three, or the last cards would
    // fall below the rows.
    const double hoog = (kHoogte - 2 * kMarge - kKop - kVoet) / kRijen;
    for (int i = 0; i < kWoordenPerBlad; ++i) {
        const int w = blad * kWoordenPerBlad + i;
        if (w >= n)
            break;
        const Kaart& k = inhoud.woorden.at(w);
        // Cells fill from left to right and then downwards. For i = 4 that is column 1 and row 1,
        // so x = 15 + 60 = 75 mm and y = 15 + 26 + 58.25 = 99.25 mm.
        const double x = kMarge + (i % kKolommen) * breed, y = kMarge + kKop + (i / kKolommen) * hoog;
        const QRectF kaart = b.mm(x + 2, y + 2, breed - 4, hoog - 4);
        p.setPen(QPen(kLijn, 0.4 * b.s()));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(kaart, 3 * b.s(), 3 * b.s());
        b.plaatje(b.mm(x + 6, y + 5, breed - 12, hoog - 20), k.plaatje);
        p.setPen(Qt::black);
        // The picture ends 15 mm above the bottom of the cell and the word starts at 14 mm, so
        // they never overlap, however high the cell is.
        b.tekst(b.mm(x + 4, y + hoog - 14, breed - 8, 10), k.woord, 18, true, Qt::AlignCenter, 10);
    }
}

// A choice as the child sees it: a word in a rounded box or a picture with
// its word below, the right one green with a check mark.
void keuze(Blad& b, const QRectF& vak, const Kaart& k, bool plaatje)
{
    QPainter& p = b.p();
    p.setPen(k.juist ? QPen(kJuistRand, 0.7 * b.s()) : QPen(kLijn, 0.3 * b.s()));
    p.setBrush(k.juist ? QBrush(kJuistVlak) : QBrush(Qt::NoBrush));
    p.drawRoundedRect(vak, 2 * b.s(), 2 * b.s());
    // The check mark keeps the right choice recognisable on a print without colour. It is added
    // before the text is fitted, so its width counts too.
    const QString woord = k.juist ? k.woord + QStringLiteral(" \u2714") : k.woord;
    p.setPen(k.juist ? kJuistRand : QColor(Qt::black));
    if (!plaatje) {
        b.tekst(vak.adjusted(b.s(), 0, -b.s(), 0), woord, 12, k.juist, Qt::AlignCenter);
        return;
    }
    const double tekstHoog = 5.5 * b.s(); // room for a long word on two lines
    // On a question sheet this box is about 16 mm high; the text, the edge and the gap take 7 mm
    // of it, which leaves the picture about 9 mm.
    b.plaatje(vak.adjusted(b.s(), b.s(), -b.s(), -tekstHoog - b.s() / 2), k.plaatje);
    // Set again because a choice without a picture has just changed the pen to red.
    p.setPen(k.juist ? kJuistRand : kGrijs);
    b.tekst(QRectF(vak.left() + b.s() / 2, vak.bottom() - tekstHoog - b.s() / 2, vak.width() - b.s(), tekstHoog), woord,
            8, k.juist, Qt::AlignCenter, 6);
}

// Paints one sheet of an exercise: the heading, the explanation, and up to thirteen rows with
// number, question and choices side by side.
void vragenBlad(Blad& b, const Oefening& o, int blad)
{
    QPainter& p = b.p();
    const double breedte = kBreedte - 2 * kMarge;
    p.setPen(kGroen);
    b.tekst(b.mm(kMarge, kMarge, breedte, 9), blad == 0 ? o.titel : QStringLiteral("%1 (verder)").arg(o.titel), 16,
            true, Qt::AlignLeft | Qt::AlignTop, 10);
    p.setPen(Qt::black);
    b.letter(10);
    p.drawText(b.mm(kMarge, kMarge + 10, breedte, 12), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               o.vragen.isEmpty() ? QStringLiteral("Deze oefening heeft nog geen vragen: een les heeft er minstens "
                                                   "vier woorden met een plaatje voor nodig.")
                                  : o.uitleg);

    // 235 / 13 gives rows of about 18 mm. The choices get what is left of the 180 mm width after
    // the number and the question: 180 - 9 - 38 = 133 mm.
    const double hoog = (kHoogte - 2 * kMarge - kVraagKop - kVoet) / kVragenPerBlad;
    constexpr double kNummer = 9, kGevraagd = 38;
    const double keuzesBreed = breedte - kNummer - kGevraagd;
    for (int i = 0; i < kVragenPerBlad; ++i) {
        const int v = blad * kVragenPerBlad + i;
        if (v >= o.vragen.size())
            break;
        const Vraag& vraag = o.vragen.at(v);
        const double y = kMarge + kVraagKop + i * hoog;
        p.setPen(QPen(kLijn, 0.2 * b.s()));
        p.drawLine(b.mm(kMarge, y, breedte, 0).topLeft(), b.mm(kMarge, y, breedte, 0).topRight());
        p.setPen(kGrijs);
        b.letter(11, true);
        p.drawText(b.mm(kMarge, y, kNummer - 1, hoog), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1.").arg(v + 1));
        const QRectF gevraagd = b.mm(kMarge + kNummer + 2, y + 1, kGevraagd - 4, hoog - 2);
        p.setPen(Qt::black);
        // A picture gets a square as high as the row, at the left of its column; a word may use
        // the full width of that column.
        if (o.plaatjeGevraagd)
            b.plaatje(QRectF(gevraagd.left(), gevraagd.top(), gevraagd.height(), gevraagd.height()),
                      vraag.gevraagd.plaatje);
        else
            b.tekst(gevraagd, vraag.gevraagd.woord, 14, true, Qt::AlignLeft | Qt::AlignVCenter, 9);
        const double elk = keuzesBreed / Vraagvelden::kKeuzes;
        // The width was divided by kKeuzes, so a choice beyond that number would run off the
        // sheet; fewer choices leave the space at the right empty.
        for (int k = 0; k < vraag.keuzes.size() && k < Vraagvelden::kKeuzes; ++k) {
            const double x = kMarge + kNummer + kGevraagd + k * elk;
            const QRectF vak = o.plaatjesAlsKeuze ? b.mm(x + 2, y + 1, elk - 4, hoog - 2)
                                                  : b.mm(x + 1, y + hoog / 2 - 4.5, elk - 2, 9);
            keuze(b, vak, vraag.keuzes.at(k), o.plaatjesAlsKeuze);
        }
    }
}

} // namespace

bool lees(const QString& map, Inhoud* inhoud, QString* fout)
{
    // Fills in the reason, if the caller wants one, and gives the false to return. The result is
    // built in uit and copied to *inhoud at the very end, so a failure leaves the caller's value
    // as it was.
    const auto mislukt = [&](const QString& reden) {
        if (fout)
            *fout = reden;
        return false;
    };
    if (!QFileInfo(map).isDir())
        return mislukt(QStringLiteral("de map %1 bestaat niet").arg(QDir::toNativeSeparators(map)));
    const LesMap::Geladen geladen = LesMap::laad(map);
    if (!geladen.fout.isEmpty())
        return mislukt(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(map), geladen.fout));
    Inhoud uit;
    uit.naam = geladen.les.naam;
    Plaatjes plaatjes;
    QHash<QString, QString> woordVan; // picture file -> word
    for (const Les::Woord& w : geladen.les.woorden) {
        const QString pad = QDir(map).filePath(QStringLiteral("Beeld/") + w.plaatje);
        uit.woorden.append({w.woord, plaatjes.van(pad)});
        // When two words share one picture, the last one names it. Absolute paths are used as keys
        // so that the lesson's own pictures and those found through the questions can meet.
        woordVan.insert(QFileInfo(pad).absoluteFilePath(), w.woord);
    }

    // Must stay alive through both loops below, because both look up pictures with
    // Paden::vraagPlaatje.
    const InhoudVan inhoudVan(map);
    QList<Tekst::Bestand> bestanden;
    // A separate round before the questions are built, so that a picture in one exercise can take
    // its name from the lines of a later one. Here the first line that names a picture wins, and a
    // word of the lesson goes before any line.
    for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
        bestanden.append(Tekst::lees(QDir(map).filePath(rij.bestand())));
        // A picture no word of the lesson has (the shipped fruit) is named
        // after the word of the lines that ask it.
        for (const QString& regel : std::as_const(bestanden.last().regels)) {
            const QStringList velden = Vraagbestand::splits(regel);
            if (velden.size() < Vraagbestand::kMinVelden)
                continue;
            const QString pad = Paden::vraagPlaatje(Vraagbestand::woordPlaatje(rij.soort, velden));
            if (!pad.isEmpty() && !woordVan.contains(QFileInfo(pad).absoluteFilePath()))
                woordVan.insert(QFileInfo(pad).absoluteFilePath(), Vraagbestand::woord(rij.soort, velden));
        }
    }
    for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
        Oefening o;
        o.titel = QString::fromUtf8(rij.overzicht);
        o.uitleg = uitleg(rij.soort);
        const Vraagvelden& v = vraagvelden(rij.soort);
        o.plaatjeGevraagd = v.veld(v.vraag) == Veld::Plaatje;
        o.plaatjesAlsKeuze = v.keuzes() == Veld::Plaatje;
        // One entry is added to uit.oefeningen in each round, so its size is the index of the
        // current exercise's file. Skipping an exercise in this loop would pair the next ones with
        // the wrong file.
        const Tekst::Bestand& bestand = bestanden.at(int(uit.oefeningen.size()));
        const int aantal = std::min<int>(Vraagbestand::kGespeeldeRegels, int(bestand.regels.size()));
        // Turns a field of a question line into a card: a word as it stands, or a picture together
        // with the word found for it, which stays empty when there is none.
        const auto kaart = [&](Veld soort, const QString& veld) {
            if (soort != Veld::Plaatje)
                return Kaart{veld, {}, false};
            const QString pad = Paden::vraagPlaatje(veld);
            return Kaart{woordVan.value(QFileInfo(pad).absoluteFilePath()), plaatjes.van(pad), false};
        };
        for (int nr = 0; nr < aantal; ++nr) {
            const QStringList velden = Vraagbestand::splits(bestand.regels.at(nr));
            if (velden.size() < Vraagbestand::kMinVelden)
                continue;
            Vraag vraag;
            vraag.gevraagd = kaart(v.veld(v.vraag), velden.at(v.vraag));
            const QString& antwoord = velden.at(v.antwoord);
            for (int i = 0; i < Vraagvelden::kKeuzes; ++i) {
                Kaart k = kaart(v.keuzes(), velden.at(v.keuze(i)));
                // An answer given as a number counts from 1, so "2" marks the choice with i = 1.
                // Otherwise the answer is compared with the text of each choice, exactly as it
                // stands, and two equal choices would both be marked.
                k.juist = v.veld(v.antwoord) == Veld::Nummer ? antwoord.trimmed() == QString::number(i + 1)
                                                             : velden.at(v.keuze(i)) == antwoord;
                vraag.keuzes.append(k);
            }
            o.vragen.append(vraag);
        }
        uit.oefeningen.append(o);
    }
    *inhoud = uit;
    return true;
}

int bladen(const Inhoud& inhoud, bool metVragen)
{
    // With 14 words and two exercises of 13 and 14 questions this gives 2 + 1 + 2 = 5 sheets.
    int n = woordBladen(inhoud);
    if (metVragen) {
        for (const Oefening& o : inhoud.oefeningen)
            n += vraagBladen(o);
    }
    return n;
}

bool teken(const Inhoud& inhoud, bool metVragen, QPagedPaintDevice* apparaat)
{
    // The page layout is set before the painter begins, because a later change would not reach the
    // first page.
    apparaat->setPageSize(QPageSize(QPageSize::A4));
    apparaat->setPageOrientation(QPageLayout::Portrait);
    // Our own margins; a printer that needs more keeps its own (within ours).
    apparaat->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter p;
    if (!p.begin(apparaat))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    Blad b(p);
    // The printer's own margins (none on a PDF) come off our own.
    const QRectF vel = apparaat->pageLayout().paintRectPixels(apparaat->logicalDpiX());
    // The painter's origin is the corner of the printable area. Moving it back puts 0,0 on the
    // corner of the sheet: with a printer margin of 5 mm, our 15 mm margin lands 10 mm inside the
    // printable area. The shift holds for all following pages too.
    p.translate(-vel.topLeft());
    const int totaal = bladen(inhoud, metVragen);
    int blad = 0;
    // The first page is there as soon as the painter has begun, so newPage is called only from the
    // second sheet on; otherwise the print would open with a blank page.
    const auto volgende = [&] {
        if (blad > 0)
            apparaat->newPage();
        ++blad;
    };
    for (int i = 0; i < woordBladen(inhoud); ++i) {
        volgende();
        woordenBlad(b, inhoud, i);
        b.voet(inhoud.naam, blad, totaal);
    }
    if (metVragen) {
        for (const Oefening& o : inhoud.oefeningen) {
            for (int i = 0; i < vraagBladen(o); ++i) {
                volgende();
                vragenBlad(b, o, i);
                b.voet(inhoud.naam, blad, totaal);
            }
        }
    }
    // Ended by hand and not by the destructor, so that a failure at the end reaches the caller.
    return p.end();
}

bool schrijfPdf(const Inhoud& inhoud, bool metVragen, const QString& pdf, QString* fout)
{
    // Picks the overload below, which takes a painting function; the lesson's name becomes the
    // title of the PDF.
    return schrijfPdf([&](QPagedPaintDevice* apparaat) { return teken(inhoud, metVragen, apparaat); }, inhoud.naam, pdf,
                      fout);
}

bool schrijfPdf(const std::function<bool(QPagedPaintDevice*)>& tekenaar, const QString& titel, const QString& pdf,
                QString* fout)
{
    QByteArray bytes;
    {
        // The inner block matters: the writer is destroyed first and then the buffer, so the PDF
        // is complete in bytes before it is written to disk. When painting fails, nothing has been
        // done to the target file.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter schrijver(&buffer);
        // Has to come before painting, since Blad takes its scale from the resolution.
        schrijver.setResolution(300);
        schrijver.setTitle(titel);
        schrijver.setCreator(QStringLiteral("Kwekelo lesmaker"));
        if (!tekenaar(&schrijver)) {
            if (fout)
                *fout = QStringLiteral("de PDF kon niet gemaakt worden");
            return false;
        }
    }
    return VeiligSchrijven::schrijf(pdf, bytes, fout);
}

} // namespace LesAfdruk
