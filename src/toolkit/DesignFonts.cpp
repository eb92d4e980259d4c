#include "toolkit/DesignFonts.h"

#include "toolkit/Palette.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>

#include <algorithm>

#include <dlfcn.h>

namespace DesignFonts {
namespace {

// Asked for each control at each layout, so each answer is kept until the
// substitutes are named again.
QHash<QString, QString>& installed()
{
    static QHash<QString, QString> families;
    return families;
}

} // namespace

void nameSubstitutes()
{
    QFont::insertSubstitution(Palette::sansSerif(), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(Palette::arial(), QStringLiteral("Liberation Sans"));
    installed().clear();
}

QString installedFamily(const QString& designFamily)
{
    if (const auto kept = installed().constFind(designFamily); kept != installed().constEnd())
        return *kept;
    const QStringList families = QFontDatabase::families();
    // Substitutes come back in lower case; the database has each family's own spelling.
    const auto find = [&families](const QString& name) {
        return std::find_if(families.begin(), families.end(),
                            [&name](const QString& f) { return f.compare(name, Qt::CaseInsensitive) == 0; });
    };
    QString family = designFamily;
    if (find(designFamily) == families.end()) {
        for (const QString& substitute : QFont::substitutes(designFamily)) {
            if (const auto it = find(substitute); it != families.end()) {
                family = *it;
                break;
            }
        }
    }
    installed().insert(designFamily, family);
    return family;
}

ConfigurationAhead::ConfigurationAhead()
    : reader_([] {
          // Qt's own library holds fontconfig, so it is found without naming
          // it; a second FcInit, Qt's, then finds the configuration read.
          using Init = int (*)();
          if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
              init();
      })
{}

void ConfigurationAhead::wait()
{
    if (reader_.joinable())
        reader_.join();
}

} // namespace DesignFonts
