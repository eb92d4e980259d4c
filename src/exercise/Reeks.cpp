/*
 * Keeps the state of one series of questions and reports each change by signal. The caller chooses
 * a line with KiesRegel and opens the gate with openVraag; then antwoord or a tik that uses up the
 * time leads to beoordeel, which ends in volgende or einde. The gate, magAntwoorden_, shuts at the
 * judging, so a question is judged once.
 */
#include "exercise/Reeks.h"

#include "toolkit/Random.h"

Reeks::Reeks(IRandom& toeval, std::function<bool()> spreekt) : toeval_(toeval), spreekt_(std::move(spreekt)) {}

void Reeks::zetKlaar()
{
    eerste_ = true;
    aantal_ = 0;
    Q_EMIT geteld(aantal_);
    score_ = 0;
    Q_EMIT gescoord(score_);
    magAntwoorden_ = false;
}

void Reeks::start()
{
    keuze_->begin(toeval_);
}

void Reeks::vervolg()
{
    eerste_ = false;
}

void Reeks::StartTijd(bool aan)
{
    tijd_ = kSeconden;
    Q_EMIT tijdVeranderd(tijd_);
    Q_EMIT aftellen(aan);
}

bool Reeks::KiesRegel()
{
    // eerste_ is not cleared here but by vervolg, which therefore has to come before the call for
    // the second question.
    regelNr_ = keuze_->volgende(toeval_, eerste_);
    return eerste_;
}

void Reeks::openVraag(bool openingsWoord)
{
    magAntwoorden_ = true;
    openingsWoord_ = openingsWoord;
}

void Reeks::antwoord(bool juist)
{
    if (!magAntwoorden_)
        return;
    beoordeel(juist ? Uitkomst::Goed : Uitkomst::Fout);
}

void Reeks::tik()
{
    if (!magAntwoorden_)
        return;
    // A child who listens to the question loses no time.
    if (openingsWoord_ && spreekt_())
        return;
    // Cleared at the first tick after the word has sounded, so later speech no longer holds the
    // clock. From 10, the tenth counted tick reaches 0.
    openingsWoord_ = false;
    --tijd_;
    Q_EMIT tijdVeranderd(tijd_);
    if (tijd_ > 0)
        return;
    beoordeel(Uitkomst::TijdOm);
}

void Reeks::sluit()
{
    Q_EMIT aftellen(false);
    magAntwoorden_ = false;
}

void Reeks::beoordeel(Uitkomst uitkomst)
{
    if (uitkomst == Uitkomst::TijdOm)
        Q_EMIT aftellen(false);
    // Shut before the signals below, so an answer given from one of their slots is dropped.
    magAntwoorden_ = false;
    ++aantal_;
    Q_EMIT geteld(aantal_);
    Q_EMIT oordeel(uitkomst);
    if (uitkomst == Uitkomst::Goed)
        ++score_;
    Q_EMIT gescoord(score_);
    Q_EMIT uitslag(uitkomst);
    // In a series of 10, the ninth judging emits volgende and the tenth einde.
    if (aantalOef_ > aantal_)
        Q_EMIT volgende();
    else
        Q_EMIT einde();
}

QString Reeks::eindTekst() const
{
    return eindBericht(QString::number(aantalOef_), QString::number(score_));
}

int Reeks::waarde(const QString& tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst.at(i) == QLatin1Char(' '))
        ++i;
    bool negatief = false;
    if (i < tekst.size() && (tekst.at(i) == QLatin1Char('-') || tekst.at(i) == QLatin1Char('+'))) {
        negatief = tekst.at(i) == QLatin1Char('-');
        ++i;
    }
    long long getal = 0;
    // isDigit also accepts digits of other scripts, for which subtracting '0' gives a wrong value;
    // the limit of 128 leaves 0 to 9. "12x" gives 12.
    while (i < tekst.size() && tekst.at(i).isDigit() && tekst.at(i).unicode() < 128) {
        getal = getal * 10 + (tekst.at(i).unicode() - '0');
        if (getal > 1000000000)
            break;
        ++i;
    }
    return static_cast<int>(negatief ? -getal : getal);
}

QString Reeks::eenheid(const QString& score)
{
    return waarde(score) == 1 ? QStringLiteral(" punt") : QStringLiteral(" punten");
}

QString Reeks::eindBericht(const QString& aantalOef, const QString& score)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Deze oefeningenreeks is ten einde.") + crlf + QStringLiteral("Je hebt ") + aantalOef +
           QStringLiteral(" oefeningen gemaakt.") + crlf + crlf + QStringLiteral("Je hebt ") + score + eenheid(score) +
           QStringLiteral(" behaald.") + crlf + crlf + QStringLiteral("Wil je nog eens oefenen ?");
}

QString Reeks::tijdTekst(int tijd)
{
    return tijd == 1 ? QStringLiteral("seconde over") : QStringLiteral("seconden over");
}
