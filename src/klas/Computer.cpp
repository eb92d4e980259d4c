/*
 * Puts this computer's id together from two parts: one kept in a config file, made at random when
 * no usable one can be read, and one worked out from the machine in each run. Only the first part
 * is written to the file.
 */
#include "klas/Computer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>

#include "inhoud/Inlezen.h"
#include "klas/Klas.h"

namespace Computer {
namespace {

QString nieuw()
{
    // 36 characters, so bounded(36) gives 0 to 35 and never reaches the closing NUL.
    static const char tekens[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString id;
    for (int i = 0; i < 16; ++i)
        id += QLatin1Char(tekens[QRandomGenerator::system()->bounded(36)]);
    return id;
}

// A home folder that roams between computers brings its id along; the
// machine's own id keeps the two computers' files apart all the same.
QString machine()
{
    const QByteArray eigen = QSysInfo::machineUniqueId();
    if (eigen.isEmpty())
        return {};
    return QString::fromLatin1(QCryptographicHash::hash(eigen, QCryptographicHash::Sha1).toHex().left(8));
}

} // namespace

QString id()
{
    static QString gekozen;
    if (!gekozen.isEmpty())
        return gekozen;
    const QString pad =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/kwekelo/computer");
    const Inlezen::Bytes bestand = Inlezen::lees(pad, 1024);
    const QString gelezen = bestand.ok() ? QString::fromLatin1(bestand.bytes).trimmed() : QString();
    // isVeiligId allows a hyphen, but the names of answer files take only letters and digits after
    // the day.
    if (Klas::isVeiligId(gelezen) && !gelezen.contains(QLatin1Char('-'))) {
        gekozen = gelezen + machine();
        return gekozen;
    }
    const QString eigen = nieuw();
    QDir().mkpath(QFileInfo(pad).path());
    QSaveFile uit(pad);
    if (uit.open(QIODevice::WriteOnly) && uit.write(eigen.toLatin1() + '\n') > 0)
        uit.commit();
    gekozen = eigen + machine();
    return gekozen;
}

} // namespace Computer
