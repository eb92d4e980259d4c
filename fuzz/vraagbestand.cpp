// The question file reader and checker on any bytes: splitting, reading a
// line, the checks of a line, the picture paths it names.
#include "FuzzSteun.h"

#include "exercise/Vraagbestand.h"
#include "inhoud/Paden.h"

namespace {

void controleerPaden(const QStringList& paden)
{
    const QString root = Paden::inhoudsMap() + QLatin1Char('/');
    for (const QString& pad : paden) {
        if (pad.isEmpty())
            continue; // refused
        // A named picture never lies outside the content folder.
        FUZZ_EIS(pad.startsWith(root));
        FUZZ_EIS(!pad.split(QLatin1Char('/')).contains(QStringLiteral("..")));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Paden::zetInhoudsMap(kladMap());
    const QString pad = schrijfKlad(QStringLiteral("Data/kwekelo1.txt"), data, size);

    for (int nr = 0; nr <= Vraagbestand::kGespeeldeRegels + 1; ++nr) {
        const Vraagbestand::Vraag vraag = Vraagbestand::lees(pad, nr);
        FUZZ_EIS(vraag.ok == (vraag.probleem.soort == Probleem::Soort::Geen));
        // Every problem names its file, and a line when it is about one.
        FUZZ_EIS(vraag.ok || vraag.probleem.bestand == QStringLiteral("Data/kwekelo1.txt"));
        if (!vraag.ok)
            continue;
        FUZZ_EIS(vraag.velden.size() == Vraagbestand::kMinVelden);
        for (const Vraagvelden& vorm : kVraagvelden) {
            const Vraagsoort oefening = vorm.soort;
            for (const Probleem& probleem : Vraagbestand::regelProblemen(oefening, vraag.velden, pad, nr)) {
                FUZZ_EIS(!probleem.tekst.isEmpty() && probleem.regel == nr);
                FUZZ_EIS(probleem.veld >= 0 && probleem.veld < Vraagbestand::kMinVelden);
            }
            controleerPaden(Vraagbestand::plaatjes(oefening, vraag.velden));
        }
    }

    // One line as it is, whatever it holds.
    const QString regel = QString::fromUtf8(bytesVan(data, size));
    const QStringList velden = Vraagbestand::splits(regel);
    FUZZ_EIS(velden.join(QLatin1Char('|')) == regel);
    for (const Vraagvelden& vorm : kVraagvelden) {
        const Vraagsoort oefening = vorm.soort;
        Vraagbestand::regelProblemen(oefening, velden);
        controleerPaden(Vraagbestand::plaatjes(oefening, velden));
        const Problemen problemen = Vraagbestand::controleer(pad, oefening);
        for (const Probleem& probleem : problemen) {
            FUZZ_EIS(probleem.soort != Probleem::Soort::Geen && !probleem.tekst.isEmpty());
            FUZZ_EIS(probleem.regel >= 0 && probleem.regel <= Vraagbestand::kGespeeldeRegels);
            // The checker's line and the program's message say the same.
            FUZZ_EIS(probleem.controleRegel().endsWith(probleem.tekst) && probleem.melding().endsWith(probleem.tekst));
        }
        if (!problemen.isEmpty())
            FUZZ_EIS(!Vraagbestand::bericht(problemen).isEmpty());
    }
    return 0;
}
