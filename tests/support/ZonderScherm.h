#pragma once

#include <QString>
#include <QStringList>

// What a program run to its end left: its exit status (-1 when it did not
// end within a minute) and what it wrote.
struct Uitkomst {
    int status = -1;
    QString uit, fout;
};

// Runs `programma` with `args` to its end, without a display (no DISPLAY,
// WAYLAND_DISPLAY or QT_QPA_PLATFORM), as a teacher's batch job would.
Uitkomst voerUitZonderScherm(const QString& programma, const QStringList& args);
