/*
 * Runs a program in a copy of this process's environment, stripped of its display settings, and
 * collects its exit code and output.
 */
#include "support/ZonderScherm.h"

#include <QProcess>
#include <QProcessEnvironment>

Uitkomst voerUitZonderScherm(const QString& programma, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    for (const char* naam : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        omgeving.remove(QString::fromLatin1(naam));
    p.setProcessEnvironment(omgeving);
    p.start(programma, args);
    // Also false when the program cannot start; status is then -1, and p's destructor kills a
    // program still running.
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}
