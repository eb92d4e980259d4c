#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

class QPagedPaintDevice;

// A lesson on paper, for the teacher: its name, its words as cards with
// their pictures (to show in the class, to hang up, to send home), and on
// request every question of each exercise with the right answer marked, to
// look over. A4, painted by Qt itself onto a printer or a PDF: no browser,
// no display. Nothing technical on it: no folder, no file name.
namespace LesAfdruk {

struct Kaart {
    QString woord;      // empty: a picture of no word of the lesson
    QImage plaatje;     // null: no picture to show
    bool juist = false; // a choice: the right one
};

struct Vraag {
    Kaart gevraagd; // what the child sees: a picture or a word
    QList<Kaart> keuzes;
};

struct Oefening {
    QString titel;  // "Oefening 1: welk woord hoort bij het plaatje?"
    QString uitleg; // what the child does, in a teacher's words
    bool plaatjeGevraagd = false;
    bool plaatjesAlsKeuze = false;
    QList<Vraag> vragen; // the lines that are played
};

struct Inhoud {
    QString naam;
    QList<Kaart> woorden;
    QList<Oefening> oefeningen;
};

// The lesson in map as it is saved; false with the reason in Dutch when there is none.
bool lees(const QString& map, Inhoud* inhoud, QString* fout);

constexpr int kWoordenPerBlad = 12; // three across, four down
constexpr int kVragenPerBlad = 13;

// How many sheets the print takes.
int bladen(const Inhoud& inhoud, bool metVragen);

// Paints the lesson onto apparaat, A4 upright, one sheet a page; false when
// the device cannot be painted on.
bool teken(const Inhoud& inhoud, bool metVragen, QPagedPaintDevice* apparaat);

// The print as a PDF file, written whole or not at all; false with the
// reason in Dutch.
bool schrijfPdf(const Inhoud& inhoud, bool metVragen, const QString& pdf, QString* fout);
// Any print as a PDF file in the same way: tekenaar paints it onto the writer.
bool schrijfPdf(const std::function<bool(QPagedPaintDevice*)>& tekenaar, const QString& titel, const QString& pdf,
                QString* fout);

} // namespace LesAfdruk
