#pragma once

#include <QColor>
#include <QString>

#include "inhoud/Probleem.h"

#include <vector>

// The help roll without a widget: where a line stands, which colour it has
// at that height, when a pass is over, and the bands of the gradient.
namespace HelpRol {

constexpr int kMaxRegels = 3000;
// The buffer font's size in points, taken as pixels, plus 6.
constexpr int kLettergrootte = 12;
constexpr int kRegelAfstand = kLettergrootte + 6;

// Top of line i (1-based) in pixels for the given scroll offset.
int regelTop(int i, int verschuiving);

// White low in the window, light blue while rising, black in the top 31 rows.
QColor kleur(int y);

// True when the tick with this offset ends the pass: the last line's top
// is more than 25 pixels above the top edge. An empty text ends its first
// pass at once so "Sluiten" comes; later passes of it last as long as a
// line 0 would take to cross.
bool rondeVoorbij(int aantalRegels, int verschuiving, bool eersteRonde);

// One band of the gradient: the rectangle from (-1, y - 1) to (W, y + 5) in
// the box's own units, in blue 0..255.
struct Band {
    int y;
    int blauw;
};
std::vector<Band> verloop(int hoogte);

// Halves to the even neighbour.
int afgerond(double waarde);

// What keeps a help file from being shown; of kind Geen when it can be.
// leesFout is the reader's fault (Geen when it was read), pad the file
// relative to the content folder, e.g. "Data/Help.txt".
Probleem probleem(Probleem::Soort leesFout, qsizetype aantalRegels, const QString& pad);

// The window's message for it: what is wrong, then advice for a child.
QString bericht(const Probleem& probleem);

} // namespace HelpRol
