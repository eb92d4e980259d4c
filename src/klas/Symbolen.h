#pragma once

#include <QList>
#include <QString>

// The children's symbols, as on the coat hooks: pictures in
// Beeld/Symbolen/<id>.png of the content folder, listed in
// Data/symbolen.tabel, one "id<TAB>naam" a line, in the order they are given
// to the children of a new class.
namespace Symbolen {

struct Symbool {
    QString id;
    QString naam;
};

// The content folder that holds them: the one in use when it has the table,
// else the shipped one (a teacher's lesson brings none of its own).
QString map();
// The table's symbols whose id is safe in a file name; empty without a table.
QList<Symbool> lees(const QString& inhoudsMap = map());
QString plaatje(const QString& id, const QString& inhoudsMap = map());

// A child may have its own photo instead: its symbol is then kFoto and the
// picture is fotos/<kind-id>.png in the class folder.
inline const QString kFoto = QStringLiteral("foto");
QString fotoPad(const QString& klasMap, const QString& kindId);
// The picture of a child: its photo or its symbol.
QString plaatjeVan(const QString& symbool, const QString& kindId, const QString& klasMap,
                   const QString& inhoudsMap = map());

} // namespace Symbolen
