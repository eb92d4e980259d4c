/*
 * Computes a text roll that climbs through a window, keeping no state between calls. The caller
 * lowers one offset per tick; regelTop turns it into a height, which kleur colours and
 * rondeVoorbij tests for the end. Before that, probleem judges the file and bericht words the
 * refusal.
 */
#include "help/HelpRol.h"

#include "inhoud/Inlezen.h"

#include <algorithm>
#include <cmath>

namespace HelpRol {

int afgerond(double waarde)
{
    return static_cast<int>(std::nearbyint(waarde));
}

int regelTop(int i, int verschuiving)
{
    return kLettergrootte * i + 6 * i + verschuiving;
}

QColor kleur(int y)
{
    if (y >= 245)
        return QColor(0xFF, 0xFF, 0xFF);
    if (y <= 30)
        return QColor(0x00, 0x00, 0x00);
    // At y = 100 this gives red and green 109; from y = 236 the raw value passes 255, hence the
    // cap.
    const int k = std::min(afgerond(255.0 / 235.0 * y), 255);
    const int b = std::min(afgerond(255.0 / 25.0 * y), 255);
    return QColor(k, k, b);
}

bool rondeVoorbij(int aantalRegels, int verschuiving, bool eersteRonde)
{
    if (aantalRegels == 0 && eersteRonde)
        return true;
    // With 10 lines the last top is 180 + offset, so -206 is the first offset that ends the pass.
    return regelTop(aantalRegels, verschuiving) < -25;
}

std::vector<Band> verloop(int hoogte)
{
    std::vector<Band> banden;
    if (hoogte <= 0)
        return banden;
    // The blue runs in 32-bit floats, step by step, as it always has.
    float blauw = 255.0f;
    // Five units' share of the fall from 255 to 0: -2.55 per band at height 500.
    const float stap = -1275.0f / static_cast<float>(hoogte);
    for (int y = 0; y <= hoogte; y += 5) {
        banden.push_back({y, std::clamp(afgerond(blauw), 0, 255)});
        blauw += stap;
    }
    return banden;
}

Probleem probleem(Probleem::Soort leesFout, qsizetype aantalRegels, const QString& pad)
{
    // A read fault goes first, since the line count means nothing then.
    if (leesFout != Probleem::Soort::Geen)
        return Probleem{pad, 0, -1, leesFout, bestandsFout(leesFout, Inlezen::kMaxTekst)};
    if (aantalRegels > kMaxRegels) {
        return Probleem{pad, kMaxRegels + 1, -1, Probleem::Soort::TeVeelRegels,
                        QStringLiteral("het bestand heeft %1 regels, en de uitleg toont er hoogstens %2")
                            .arg(aantalRegels)
                            .arg(kMaxRegels)};
    }
    return {};
}

QString bericht(const Probleem& probleem)
{
    const bool teLang = probleem.soort == Probleem::Soort::TeVeelRegels || probleem.soort == Probleem::Soort::TeGroot;
    // The three-argument arg fills all places in one pass, so a "%1" inside a file name stays as
    // it is.
    return QStringLiteral("De uitleg kan niet getoond worden: %1 (%2).\n\n%3")
        .arg(probleem.tekst, probleem.bestand,
             teLang ? QStringLiteral("Vraag een volwassene om het bestand korter te maken.")
                    : QStringLiteral("Vraag een volwassene om het programma opnieuw te installeren."));
}

} // namespace HelpRol
