#include "exercise/RegelsOpMaat.h"

#include "klas/Oefenplan.h"

RegelsOpMaat::RegelsOpMaat(QString vraagBestand, Vraagbestand::Oefening soort, std::function<Voortgang::Kind()> stand,
                           std::function<QDate()> vandaag, int aantal)
    : pad_(std::move(vraagBestand)),
      soort_(soort),
      stand_(std::move(stand)),
      vandaag_(std::move(vandaag)),
      aantal_(aantal)
{}

QString RegelsOpMaat::woord(Vraagbestand::Oefening soort, const QStringList& velden)
{
    return velden.value(soort == Vraagbestand::Oefening::Plaatje ? 1 : 0).trimmed();
}

void RegelsOpMaat::begin(IRandom& toeval)
{
    QList<Oefenplan::Regel> regels;
    for (int n = 1; n <= Vraagbestand::kGespeeldeRegels; ++n) {
        const Vraagbestand::Vraag vraag = Vraagbestand::lees(pad_, n);
        if (vraag.ok && vraag.velden.size() >= Vraagbestand::kMinVelden && !woord(soort_, vraag.velden).isEmpty())
            regels.append({n, woord(soort_, vraag.velden)});
    }
    plan_ = Oefenplan::kies(regels, stand_(), vandaag_(), aantal_, toeval);
    volgende_ = 0;
}

std::int32_t RegelsOpMaat::volgende(IRandom&, bool eerste)
{
    if (eerste)
        volgende_ = 0;
    // A file the series start did not refuse but that gave no lines: the
    // lines in order, as the check before the series would have found them.
    if (plan_.empty())
        return std::int32_t(volgende_++ % Vraagbestand::kGespeeldeRegels) + 1;
    return plan_[volgende_++ % plan_.size()];
}
