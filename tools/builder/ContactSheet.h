#pragma once

#include <QImage>
#include <QStringList>

namespace builder {

// Every picture as a thumbnail with its file name under it.
QImage contactSheet(const QStringList& files);

} // namespace builder
