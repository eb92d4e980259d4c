#pragma once

#include <QString>

#include "controle/InhoudControle.h"

// A teacher's overview of the questions: one HTML page with every played
// line of both question files as the child will see it, the right answer
// marked and each problem in red beside its line.
namespace Overzicht {

// The page for the content folder (Paden::inhoudsMap()) and the report of
// its check. paginaMap is the folder the page will lie in: the pictures are
// referenced relative to it, so the page opens in any browser.
QString html(const InhoudControle::Verslag& verslag, const QString& paginaMap);

// Writes the page to pad; false with the reason in Dutch when it cannot.
bool schrijf(const QString& pad, const InhoudControle::Verslag& verslag, QString* fout);

} // namespace Overzicht
