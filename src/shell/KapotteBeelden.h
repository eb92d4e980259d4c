#pragma once

#include <QString>
#include <QStringList>

#include "inhoud/Probleem.h"

class Screen;

// The pictures a screen shows only to look at (the collages of the menu and
// the farewell). One that cannot be shown is said, all of them in one
// message, as the exercises say theirs; the screen goes on without them.

// What is wrong with those at paden that cannot be shown. Those read ahead
// are found again; only a broken one is read once more, to say why.
Problemen kapotteBeelden(const QStringList& paden);

// The one message for them, when there are any: `wat` names whose pictures
// they are ("het menu"), `verder` says what comes next.
void meldKapotteBeelden(Screen& scherm, const Problemen& problemen, const QString& wat, const QString& verder);
