#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// One of our programs run as a script would run it: no display of any kind
// to reach and an English locale, so that what it prints is its own Dutch.
struct Uitkomst {
    int status = -1; // -1: it did not end by itself
    QString uit, fout;
};

inline QProcessEnvironment zonderSchermOmgeving()
{
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    for (const char* naam : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "LANGUAGE"})
        omgeving.remove(QString::fromLatin1(naam));
    omgeving.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    omgeving.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return omgeving;
}

inline Uitkomst draaiZonderScherm(const QString& programma, const QStringList& args)
{
    QProcess p;
    p.setProcessEnvironment(zonderSchermOmgeving());
    p.start(programma, args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}
