// Every screen's layout table, found by the screen's name.
#pragma once

#include <QStringList>

#include "IndelingOefening.h"
#include "IndelingShell.h"

namespace Indeling {

// Lists the names of the screens and turns such a name into that screen's layout table, built by a
// function of its own.
inline const QStringList kSchermen = {
    QStringLiteral("frmIntro"), QStringLiteral("frmMenu"),     QStringLiteral("frmGebruik"), QStringLiteral("frmEinde"),
    QStringLiteral("frmHelp"),  QStringLiteral("frmKwekelo1"), QStringLiteral("frmKwekelo2")};

inline std::vector<Rij> tabel(const QString& scherm)
{
    if (scherm == QLatin1String("frmIntro"))
        return intro();
    if (scherm == QLatin1String("frmMenu"))
        return menu();
    if (scherm == QLatin1String("frmGebruik"))
        return gebruik();
    if (scherm == QLatin1String("frmEinde"))
        return einde();
    if (scherm == QLatin1String("frmHelp"))
        return help();
    // Both exercise screens share one builder, told apart by number. Whatever matched nothing
    // above and is not frmKwekelo1 gets 2.
    return oefening(scherm == QLatin1String("frmKwekelo1") ? 1 : 2);
}

} // namespace Indeling
