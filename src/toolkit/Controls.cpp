/*
 * Joins a Latin-1 base name and an index into one name.
 */
#include "toolkit/Controls.h"

QString indexedName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index);
}
