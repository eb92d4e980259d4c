#include "shell/StartInhoud.h"

#include <QDir>

#include "controle/InhoudControle.h"
#include "inhoud/Bekeken.h"
#include "inhoud/Klaargezet.h"
#include "inhoud/Paden.h"

namespace {

constexpr int kGetoond = 5; // problems named in a message; the checker names them all

// The checker's report on map, or empty when the folder can be played.
QString bezwaar(const QString& map)
{
    const QString vorige = Paden::inhoudsMap();
    Paden::zetInhoudsMap(map);
    // A lesson put ready is looked at in full once after it changes; then
    // its pictures cost a stat each (what was found is in the cache folder).
    const QString cache = Bekeken::cacheBestand();
    Bekeken::laad(cache);
    const InhoudControle::Verslag verslag = InhoudControle::controleer(Inlezen::Toets::Kop);
    Bekeken::bewaar(cache);
    Paden::zetInhoudsMap(vorige == Paden::standaardInhoudsMap() ? QString() : vorige);
    if (verslag.status() == InhoudControle::InOrde)
        return {};
    if (verslag.status() == InhoudControle::Onleesbaar)
        return verslag.samenvatting();
    QStringList regels = verslag.regels().mid(0, kGetoond);
    if (verslag.problemen.size() > kGetoond)
        regels << QStringLiteral("...");
    return regels.join(QLatin1Char('\n')) + QLatin1Char('\n') + verslag.samenvatting();
}

} // namespace

StartInhoud StartInhoud::kies(const QString& inhoud)
{
    StartInhoud keuze;
    if (!inhoud.isEmpty()) {
        const QString probleem = bezwaar(inhoud);
        if (probleem.isEmpty())
            keuze.map = inhoud;
        else
            keuze.fout = QStringLiteral("kwekelo: met de inhoud in %1 kan niet gespeeld worden:\n%2\n"
                                        "Alle problemen staan er met: kwekelo-controle %1\n")
                             .arg(QDir::toNativeSeparators(inhoud), probleem);
        return keuze;
    }
    const QString klaar = Klaargezet::lees();
    if (klaar.isEmpty())
        return keuze;
    const QString probleem = bezwaar(klaar);
    if (probleem.isEmpty())
        keuze.map = klaar;
    else
        keuze.melding = QStringLiteral("De les die met de lesmaker is klaargezet (%1) kan niet gespeeld worden:\n\n"
                                       "%2\n\nKwekelo speelt nu de gewone groenten. Open de les in de "
                                       "Kwekelo lesmaker om haar te herstellen.")
                            .arg(QDir::toNativeSeparators(klaar), probleem);
    return keuze;
}
