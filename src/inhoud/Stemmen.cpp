#include "inhoud/Stemmen.h"

#include <QDir>
#include <QFileInfo>

#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"

namespace Stemmen {

namespace {

const QString kExtensie = QStringLiteral(".wav");

// A name that exists in the folder; a broken link counts, so the checker and
// the quiz agree that the user meant to give the word a voice.
bool bestaat(const QString& pad)
{
    const QFileInfo info(pad);
    return info.exists() || info.isSymLink();
}

bool heeftStemmen(const QString& map)
{
    return !Inlezen::bestandenMet(map, kExtensie).isEmpty();
}

} // namespace

QString gebruikersMap()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG path is invalid and ignored, as the XDG rules say.
    if (data.isEmpty() || QDir::isRelativePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/kwekelo/stemmen");
}

QString inhoudsStemmen()
{
    return Paden::inhoudsMap() + QStringLiteral("/Geluid/Woorden");
}

bool magStem(const QString& woord)
{
    if (woord.isEmpty() || woord.startsWith(QLatin1Char('.')) || woord.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : woord) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString pad(const QString& woord)
{
    if (!magStem(woord))
        return QString();
    for (const QString& map : {gebruikersMap(), inhoudsStemmen()}) {
        const QString kandidaat = map + QLatin1Char('/') + woord + kExtensie;
        if (bestaat(kandidaat))
            return kandidaat;
    }
    return QString();
}

QByteArray lees(const QString& woord)
{
    const QString bestand = pad(woord);
    if (bestand.isEmpty())
        return QByteArray();
    return Inlezen::lees(bestand, kMaxStem).bytes;
}

bool zijnEr()
{
    return heeftStemmen(gebruikersMap()) || heeftStemmen(inhoudsStemmen());
}

} // namespace Stemmen
