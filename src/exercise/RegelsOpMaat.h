#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "exercise/Regelkeuze.h"
#include "exercise/Vraagbestand.h"
#include "exercise/Vraagsoort.h"
#include "exercise/Vraagvolgorde.h"
#include "klas/Voortgang.h"

// "Oefenen op maat": the lines of each series chosen for the child who plays
// (klas/Oefenplan) from the question file's played lines, in place of the
// walk. The child's standing is asked anew at every "Starten", so the answers
// of the series before count.
class RegelsOpMaat final : public IRegelkeuze {
public:
    // `vraagBestand` names the question file when a series starts.
    RegelsOpMaat(std::function<QString()> vraagBestand, Vraagsoort soort, std::function<Voortgang::Kind()> stand,
                 std::function<QDate()> vandaag, int aantal);

    void begin(IRandom& toeval) override;
    std::int32_t volgende(IRandom& toeval, bool eerste) override;
    std::int32_t vooruit() const override;

    // The word a line is about.
    static QString woord(Vraagsoort soort, const QStringList& velden);

private:
    std::function<QString()> pad_;
    Vraagsoort soort_;
    std::function<Voortgang::Kind()> stand_;
    std::function<QDate()> vandaag_;
    int aantal_;
    std::vector<int> plan_;
    std::size_t volgende_ = 0;
    // A file with no line to choose from: the walk.
    Vraagvolgorde wandeling_;
};
