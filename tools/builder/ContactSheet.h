#pragma once

#include <QImage>
#include <QStringList>

namespace builder {

// Every picture as a thumbnail with its file name under it.
QImage contactSheet(const QStringList& files);

// The same with a caption of one's own under each picture and thumbnails of
// the given size, e.g. the size a screen shows them at.
QImage contactSheet(const QStringList& files, const QStringList& captions, int thumb);

// The symbols of symbolen.tabel: their ids and names, in the table's order.
// False, with the line, when a line is not "id<TAB>name".
struct Symbol {
    QString id;
    QString name;
};
bool readSymbolTable(const QString& path, QList<Symbol>* symbols, QString* error);

} // namespace builder
