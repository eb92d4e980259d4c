#include "help/HelpRol.h"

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
    const int k = std::min(afgerond(255.0 / 235.0 * y), 255);
    const int b = std::min(afgerond(255.0 / 25.0 * y), 255);
    return QColor(k, k, b);
}

bool rondeVoorbij(int aantalRegels, int verschuiving, bool eersteRonde)
{
    if (aantalRegels == 0 && eersteRonde)
        return true;
    return regelTop(aantalRegels, verschuiving) < -25;
}

std::vector<Band> verloop(int hoogte)
{
    std::vector<Band> banden;
    if (hoogte <= 0)
        return banden;
    // The blue runs in 32-bit floats, step by step, as it always has.
    float blauw = 255.0f;
    const float stap = -1275.0f / static_cast<float>(hoogte);
    for (int y = 0; y <= hoogte; y += 5) {
        banden.push_back({y, std::clamp(afgerond(blauw), 0, 255)});
        blauw += stap;
    }
    return banden;
}

QString probleem(bool gelezen, qsizetype aantalRegels, const QString& pad)
{
    if (!gelezen) {
        return QStringLiteral("De uitleg kan niet getoond worden: het bestand %1 ontbreekt of kan niet "
                              "gelezen worden.\n\nVraag een volwassene om het programma opnieuw te installeren.")
            .arg(pad);
    }
    if (aantalRegels > kMaxRegels) {
        return QStringLiteral("De uitleg kan niet getoond worden: het bestand %1 heeft %2 regels, "
                              "en de uitleg toont er hoogstens %3.\n\nVraag een volwassene om het bestand "
                              "korter te maken.")
            .arg(pad)
            .arg(aantalRegels)
            .arg(kMaxRegels);
    }
    return {};
}

} // namespace HelpRol
