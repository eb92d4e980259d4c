#pragma once

#include <QImage>
#include <QStringList>

namespace bouw {

// Every picture as a thumbnail with its file name under it.
QImage contactSheet(const QStringList &files);

} // namespace bouw
