#pragma once

#include <QByteArray>
#include <QString>

// The lesson a teacher put ready for the children with the lesson maker: one
// line "les=MAP" in $XDG_CONFIG_HOME/kwekelo/kwekelo.conf. The quiz plays it
// when it is started without --inhoud.
namespace Klaargezet {

QString confPad();

// The folder put ready, or empty when none is.
QString lees();

// The class folder put ready ("klas=MAP"), or empty.
QString leesKlas();

// The conf file's bytes with the lesson set to map (empty: no lesson), every
// other line of oud kept.
QByteArray metLes(const QByteArray& oud, const QString& map);
// The same with the class set to map (empty: no class).
QByteArray metKlas(const QByteArray& oud, const QString& map);

} // namespace Klaargezet
