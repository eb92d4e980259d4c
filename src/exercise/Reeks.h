#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "exercise/Vraagvolgorde.h"

class IRandom;

// One series of questions, without a window: the count of questions judged
// and of right answers, the answer gate, the countdown and the choice of
// each question's line. The exercise screen tells it what the child and
// the clock do, and shows what its signals say.
class Reeks final : public QObject {
    Q_OBJECT
public:
    enum class Uitkomst { Goed, Fout, TijdOm };
    Q_ENUM(Uitkomst)

    // Questions in a series, and seconds per question.
    static constexpr int kAantalOef = 10;
    static constexpr int kSeconden = 10;

    // `spreekt` says whether the word said at a question's opening still
    // sounds; the countdown waits for it.
    Reeks(IRandom& toeval, std::function<bool()> spreekt);

    // The lines come from `keuze` instead of the walk; it must outlive the
    // series.
    void kiesRegelsMet(IRegelkeuze& keuze) { keuze_ = &keuze; }
    // The series is `aantal` questions long instead of ten.
    void zetAantalOef(int aantal) { aantalOef_ = aantal; }

    // The set-up: both counts at 0, the gate shut; the next question is the
    // first of a series.
    void zetKlaar();
    // "Starten" and "Volgende".
    void start();
    void vervolg();
    // The countdown back at ten seconds; it runs when `aan`.
    void StartTijd(bool aan);
    // Chooses the next question's line; true for the first of a series.
    bool KiesRegel();
    // The line the next KiesRegel will choose within this series, when that
    // is known without a draw; 0 otherwise.
    int volgendeRegel() const { return keuze_->vooruit(); }
    // The question stands on the screen: the gate opens. When `openingsWoord`
    // the countdown waits until the word said at the opening has sounded.
    void openVraag(bool openingsWoord);
    // An answer, right or wrong; dropped while the gate is shut.
    void antwoord(bool juist);
    // A second of the countdown; the tenth is a time-out.
    void tik();
    // The countdown stops and the gate shuts, with no judging.
    void sluit();

    int Aantal() const { return aantal_; }
    int Score() const { return score_; }
    int Tijd() const { return tijd_; }
    int AantalOef() const { return aantalOef_; }
    bool MagAntwoorden() const { return magAntwoorden_; }
    // The line of the question asked last.
    int RegelNr() const { return regelNr_; }
    Vraagvolgorde& volgorde() { return volgorde_; }

    // The message at the end of this series.
    QString eindTekst() const;

    // " punt" for exactly one point, " punten" otherwise (also for 0).
    static QString eenheid(const QString& score);
    // The series-end message: L questions made, S points, and the question
    // whether to practise again; six lines.
    static QString eindBericht(const QString& aantalOef, const QString& score);
    // "seconde over" at 1, "seconden over" otherwise.
    static QString tijdTekst(int tijd);
    // Numeric value of a caption as the old number parser reads it: leading
    // blanks skipped, digits up to the first non-digit, 0 when none.
    static int waarde(const QString& tekst);

Q_SIGNALS:
    // The countdown's timer is to run, or to stand still.
    void aftellen(bool loopt);
    // The seconds left changed.
    void tijdVeranderd(int tijd);
    // The count of questions judged changed: at the set-up, and first thing
    // in each judging, once the gate has shut.
    void geteld(int aantal);
    // The judging itself: the answer's sound, before the score changes.
    void oordeel(Reeks::Uitkomst uitkomst);
    // The score changed, or stayed, after the judging; and 0 at the set-up.
    void gescoord(int score);
    // The judged question's feedback.
    void uitslag(Reeks::Uitkomst uitkomst);
    // After a judging: the series goes on, or it is over.
    void volgende();
    void einde();

private:
    void beoordeel(Uitkomst uitkomst);

    IRandom& toeval_;
    std::function<bool()> spreekt_;
    Vraagvolgorde volgorde_;
    IRegelkeuze* keuze_ = &volgorde_;
    int aantal_ = 0;
    int score_ = 0;
    int tijd_ = 0;
    int aantalOef_ = kAantalOef;
    int regelNr_ = 0;
    bool magAntwoorden_ = false;
    bool eerste_ = true;
    // The word said at the opening still sounds: the countdown waits for it.
    bool openingsWoord_ = false;
};
