/*
 * Finds the folder that holds the program's content and builds paths beneath it. contentRoot()
 * feeds the other path functions: a root set by setContentRoot() wins, otherwise the result of
 * findContentRoot() is computed at first need and kept. Paths come out with forward slashes,
 * though no function here checks that the file exists.
 */
#include "toolkit/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "KwekeloConfig.h"

namespace Paden {
namespace {

QString& overriddenRoot()
{
    static QString root;
    return root;
}

QString stripTrailingSeparator(QString path)
{
    // Stops at one character, so the root "/" survives.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

bool holdsContent(const QString& folder)
{
    return QFileInfo(folder + QStringLiteral("/Data")).isDir();
}

} // namespace

QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // What Qt itself reads on Linux; the link is already free of symlinks.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

// The first two candidates must hold a Data folder; the installed one is returned unchecked as the
// last resort. With "/opt/x/bin" and "../share" the second candidate is "/opt/x/share/kwekelo".
QString findContentRoot(const QString& programFolder, const QString& binToData, const QString& installed)
{
    const QString own = stripTrailingSeparator(QDir::cleanPath(programFolder));
    if (holdsContent(own))
        return own;
    const QString relocated = QDir::cleanPath(own + QLatin1Char('/') + binToData + QStringLiteral("/kwekelo"));
    if (holdsContent(relocated))
        return relocated;
    return stripTrailingSeparator(QDir::cleanPath(installed));
}

QString contentRoot()
{
    if (!overriddenRoot().isEmpty())
        return overriddenRoot();
    static const QString root = findContentRoot(programFolder(), QStringLiteral(KWEKELO_BIN_TO_DATADIR),
                                                QStringLiteral(KWEKELO_INSTALL_DATADIR));
    return root;
}

void setContentRoot(const QString& root)
{
    overriddenRoot() = stripTrailingSeparator(QDir::cleanPath(root));
}

// Adds no separators: each piece brings its own slash, as in "/a" + "\Data" + "\b.bmp", giving
// "/a/Data/b.bmp".
QString join(const QString& base, const QStringList& pieces)
{
    QString path = base;
    for (const QString& piece : pieces)
        path += piece;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString contentPath(const QStringList& pieces)
{
    return join(contentRoot(), pieces);
}

QString questionPicture(const QString& field)
{
    QString relativePart = field;
    relativePart.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relativePart.trimmed().isEmpty())
        return {};
    // A drive letter or a network path ("C:\...", "\\server\...") is absolute.
    if (relativePart.contains(QLatin1Char(':')) || relativePart.startsWith(QLatin1String("//")))
        return {};
    const QStringList parts = relativePart.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Only a whole part ".." is refused; a name such as "a..b" passes.
    for (const QString& part : parts) {
        if (part == QLatin1String(".."))
            return {};
    }
    if (!relativePart.startsWith(QLatin1Char('/')))
        relativePart.prepend(QLatin1Char('/'));
    return contentRoot() + relativePart;
}

QString relative(const QString& path)
{
    // The added slash keeps "/opt/kwekelo2/x" from matching the root "/opt/kwekelo".
    const QString root = contentRoot() + QLatin1Char('/');
    return path.startsWith(root) ? path.mid(root.size()) : path;
}

} // namespace Paden
