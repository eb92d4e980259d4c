#include "Collage.h"

#include "Art.h"

#include <QPainter>

namespace bouw {

QStringList collageNames()
{
    return {QStringLiteral("groenten2"), QStringLiteral("groenten3"), QStringLiteral("groenten5"),
            QStringLiteral("groenten6")};
}

QSize collageSize(const QString &name)
{
    if (name == QLatin1String("groenten2"))
        return {720, 610};
    if (name == QLatin1String("groenten3"))
        return {754, 738};
    if (name == QLatin1String("groenten5"))
        return {960, 1074};
    return {882, 958};
}

Matte collageMatte(const QString &name)
{
    Q_UNUSED(name);
    return Matte::flat(0xFFE0E0E0);
}

QImage composeCollage(const QString &name, const QString &artDir, QStringList *missing)
{
    QImage image(collageSize(name), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Q_UNUSED(artDir);
    Q_UNUSED(missing);
    return image;
}

} // namespace bouw
