/*
 * Settles which folder is the content root and builds paths under it. A root that was set
 * explicitly wins; otherwise a search starting at the executable's folder decides, once per
 * process. Paths ask for the root each time they are built, so a later change of root leaves
 * strings already handed out as they were. The user's own writable folder is worked out separately
 * from that root.
 */
#include "inhoud/Paden.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "KwekeloConfig.h"

namespace Paden {
namespace {

// Empty means that no folder was chosen.
QString& gekozenMap()
{
    static QString root;
    return root;
}

QString zonderSlotstreep(QString path)
{
    // The size test keeps the root folder "/" from becoming empty.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// Pictures and questions are what no screen can do without; a folder that
// merely holds something called Data (another program's, or a file) is not
// ours. Links to folders count as folders.
bool bevatInhoud(const QString& folder)
{
    return QFileInfo(folder + QStringLiteral("/Data")).isDir() && QFileInfo(folder + QStringLiteral("/Beeld")).isDir();
}

} // namespace

QString programmaMap()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // What Qt itself reads on Linux; the link is already free of symlinks.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

QString zoekInhoudsMap(const QString& programmaMap, const QString& binToData, const QString& installed)
{
    const QString own = zonderSlotstreep(QDir::cleanPath(programmaMap));
    if (bevatInhoud(own))
        return own;
    // From /usr/bin, "../share/kwekelo-inhoud" becomes /usr/share/kwekelo-inhoud.
    const QString relocated = QDir::cleanPath(own + QLatin1Char('/') + binToData);
    if (bevatInhoud(relocated))
        return relocated;
    // The last resort is returned unchecked, so the result need not exist.
    return zonderSlotstreep(QDir::cleanPath(installed));
}

QString standaardInhoudsMap()
{
    static const QString root =
        zoekInhoudsMap(programmaMap(), QStringLiteral(KWEKELO_BIN_TO_DATADIR), QStringLiteral(KWEKELO_INSTALL_DATADIR));
    return root;
}

QString inhoudsMap()
{
    if (!gekozenMap().isEmpty())
        return gekozenMap();
    return standaardInhoudsMap();
}

void zetInhoudsMap(const QString& root)
{
    // An empty root stays empty through both steps, which brings the standard folder back.
    gekozenMap() = zonderSlotstreep(QDir::cleanPath(root));
}

QString voegSamen(const QString& base, const QStringList& pieces)
{
    QString path = base;
    for (const QString& piece : pieces)
        path += piece;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString inhoudsPad(const QStringList& pieces)
{
    return voegSamen(inhoudsMap(), pieces);
}

QString vraagPlaatje(const QString& field)
{
    QString relativePart = field;
    // Done first, so that the tests below need to know only one separator.
    relativePart.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relativePart.trimmed().isEmpty())
        return {};
    // A drive letter or a network path ("C:\...", "\\server\...") is absolute.
    if (relativePart.contains(QLatin1Char(':')) || relativePart.startsWith(QLatin1String("//")))
        return {};
    const QStringList parts = relativePart.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Only a whole part ".." is refused; a name such as "a..b.gif" passes.
    for (const QString& part : parts) {
        if (part == QLatin1String(".."))
            return {};
    }
    if (!relativePart.startsWith(QLatin1Char('/')))
        relativePart.prepend(QLatin1Char('/'));
    return inhoudsMap() + relativePart;
}

QString relatief(const QString& path)
{
    // The closing slash keeps a neighbour out: with root /x/inhoud, /x/inhoud2/a comes back
    // unchanged.
    const QString root = inhoudsMap() + QLatin1Char('/');
    return path.startsWith(root) ? path.mid(root.size()) : path;
}

QString eigenMap(QStandardPaths::StandardLocation plek, const QString& sub, QString* fout)
{
    const QString basis = QDir::cleanPath(QStandardPaths::writableLocation(plek));
    // Without a home Qt answers "/", which would give a base such as "/.local/share"; an absolute
    // base set elsewhere still passes.
    const bool zonderThuis =
        QDir::cleanPath(QDir::homePath()) == QDir::rootPath() && basis.startsWith(QDir::rootPath() + QLatin1Char('.'));
    if (basis.isEmpty() || basis == QLatin1String(".") || QDir::isRelativePath(basis) || basis == QDir::rootPath() ||
        zonderThuis) {
        if (fout)
            *fout = QStringLiteral("Er is geen eigen map voor deze gebruiker bekend (HOME is niet gezet), "
                                   "dus kan er niets bewaard worden.");
        return {};
    }
    // Only the path is made here, not the folder.
    return basis + QLatin1Char('/') + sub;
}

} // namespace Paden
