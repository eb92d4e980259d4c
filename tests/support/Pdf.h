#pragma once

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A PDF read back as a person would see it, with poppler's own tools
// (poppler-utils): its number of pages, its text, a page as pixels.
namespace Pdf {

// Empty when the tools are there, else what is missing.
inline QString ontbreekt()
{
    for (const char* naam : {"pdfinfo", "pdftotext", "pdftoppm"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(naam)).isEmpty())
            return QStringLiteral("%1 (poppler-utils) is not installed").arg(QLatin1String(naam));
    }
    return {};
}

inline QByteArray draai(const QString& programma, const QStringList& args)
{
    QProcess p;
    p.start(programma, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// -1 when it is no PDF poppler can read.
inline int bladen(const QString& pdf)
{
    for (const QByteArray& regel : draai(QStringLiteral("pdfinfo"), {pdf}).split('\n')) {
        if (regel.startsWith("Pages:"))
            return regel.mid(6).trimmed().toInt();
    }
    return -1;
}

// The text as laid out, of one page (from 1) or of all (0).
inline QString tekst(const QString& pdf, int blad = 0)
{
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (blad > 0)
        args << QStringLiteral("-f") << QString::number(blad) << QStringLiteral("-l") << QString::number(blad);
    return QString::fromUtf8(draai(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-")));
}

inline QImage beeld(const QString& pdf, int blad, int dpi)
{
    QTemporaryDir map;
    const QString stam = map.filePath(QStringLiteral("blad"));
    draai(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                       QStringLiteral("-f"), QString::number(blad), QStringLiteral("-l"),
                                       QString::number(blad), QStringLiteral("-singlefile"), pdf, stam});
    return QImage(stam + QStringLiteral(".png"));
}

} // namespace Pdf
