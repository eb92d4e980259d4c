/*
 * Turns a list of picture paths into problem records, and those records into one dialog; a list
 * without problems opens no dialog.
 */
#include "shell/KapotteBeelden.h"

#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "toolkit/Environment.h"
#include "toolkit/Screen.h"

Problemen kapotteBeelden(const QStringList& paden)
{
    Problemen problemen;
    for (const QString& pad : paden) {
        if (Inlezen::beeld(pad).isNull()) {
            const Probleem::Soort fout = Inlezen::leesPlaatje(pad).fout;
            problemen << Probleem{Paden::relatief(pad), 0, -1, fout, Inlezen::plaatjeFout(fout)};
        }
    }
    return problemen;
}

void meldKapotteBeelden(Screen& scherm, const Problemen& problemen, const QString& wat, const QString& verder)
{
    if (problemen.isEmpty())
        return;
    QStringList regels;
    for (const Probleem& p : problemen)
        regels << p.melding();
    // Only the first literal goes through arg(); the problem lines and verder are joined on
    // afterwards, so a percent sign in a file name stays as it is.
    scherm.environment().dialogs.reportProblem(
        &scherm,
        QStringLiteral("Een plaatje van %1 kan niet getoond worden.\n\n").arg(wat) + regels.join(QLatin1Char('\n')) +
            QStringLiteral("\n\nVraag een volwassene om het programma opnieuw te installeren. ") + verder,
        QStringLiteral("Kwekelo"));
}
