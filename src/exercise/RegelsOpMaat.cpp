/*
 * Fills a plan of line numbers when a series begins and hands them out in turn; while that plan is
 * empty, the walk answers instead. begin settles which of the two it is, so it comes before
 * volgende and vooruit.
 */
#include "exercise/RegelsOpMaat.h"

#include "klas/Oefenplan.h"

RegelsOpMaat::RegelsOpMaat(std::function<QString()> vraagBestand, Vraagsoort soort,
                           std::function<Voortgang::Kind()> stand, std::function<QDate()> vandaag, int aantal)
    : pad_(std::move(vraagBestand)),
      soort_(soort),
      stand_(std::move(stand)),
      vandaag_(std::move(vandaag)),
      aantal_(aantal)
{}

QString RegelsOpMaat::woord(Vraagsoort soort, const QStringList& velden)
{
    return velden.value(vraagvelden(soort).woord).trimmed();
}

void RegelsOpMaat::begin(IRandom& toeval)
{
    QList<Oefenplan::Regel> regels;
    const QString pad = pad_();
    // lees opens the file again for each n, so a line that fails is left out alone and the others
    // still count.
    for (int n = 1; n <= Vraagbestand::kGespeeldeRegels; ++n) {
        const Vraagbestand::Vraag vraag = Vraagbestand::lees(pad, n);
        if (vraag.ok && vraag.velden.size() >= Vraagbestand::kMinVelden && !woord(soort_, vraag.velden).isEmpty())
            regels.append({n, woord(soort_, vraag.velden)});
    }
    plan_ = Oefenplan::kies(regels, stand_(), vandaag_(), aantal_, toeval);
    volgende_ = 0;
    if (plan_.empty())
        wandeling_.begin(toeval);
}

std::int32_t RegelsOpMaat::volgende(IRandom& toeval, bool eerste)
{
    if (eerste)
        volgende_ = 0;
    if (plan_.empty())
        return wandeling_.volgende(toeval, eerste);
    // Past its end the plan starts over: with 5 lines the sixth question takes index 5 % 5 = 0.
    // The modulo needs the check for an empty plan above.
    return plan_[volgende_++ % plan_.size()];
}

std::int32_t RegelsOpMaat::vooruit() const
{
    if (plan_.empty())
        return wandeling_.vooruit();
    return plan_[volgende_ % plan_.size()];
}
