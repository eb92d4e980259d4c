#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Every file the program reads lives under one content folder (Beeld, Data,
// Geluid), whatever the working directory is.
namespace Paden {

// The program's own folder when the folders Data and Beeld lie beside the
// executable (build tree, portable copy), otherwise the installed
// share/kwekelo-inhoud found from the executable's folder when it holds both,
// otherwise the share/kwekelo-inhoud of the configured prefix.
QString inhoudsMap();

// The folder of the rule above, whatever zetInhoudsMap() chose: where the
// shipped content lies.
QString standaardInhoudsMap();

// The rule of inhoudsMap() for a given program folder: binToData is the path
// from an install's bin to its content folder ("../share/kwekelo-inhoud"),
// installed the absolute content folder of the configured prefix.
QString zoekInhoudsMap(const QString& programmaMap, const QString& binToData, const QString& installed);

// The folder that holds the running executable; works before the
// application object exists, for the command line.
QString programmaMap();

// For tests and tools that point the program at another content folder.
void zetInhoudsMap(const QString& root);

// Joins a base and pieces that each bring their own leading separator,
// written with backslashes: inhoudsPad("\\Beeld", "\\groenten5.gif").
QString voegSamen(const QString& base, const QStringList& pieces);
QString inhoudsPad(const QStringList& pieces);

// A picture field of a question line ("\Beeld\wortel.gif") as a path under
// the content folder; empty when the field is absolute or climbs out with "..".
QString vraagPlaatje(const QString& field);

// A path relative to the content folder, for messages ("Data/kwekelo1.txt").
QString relatief(const QString& path);

// The user's own folder of this kind with `sub` under it ("kwekelo/lessen").
// Empty, with why in Dutch in `fout`, when the system knows no home for the
// user (HOME and the XDG variables unset): Qt then answers the root folder
// or nothing, and a folder would be made in "/" or the current folder.
QString eigenMap(QStandardPaths::StandardLocation plek, const QString& sub, QString* fout = nullptr);

} // namespace Paden
