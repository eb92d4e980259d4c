// The help file on any bytes: reading, the check that decides whether the
// window opens, and the positions and colours of every line of a pass.
#include "FuzzSteun.h"

#include "help/HelpRol.h"
#include "inhoud/Tekst.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString pad = schrijfKlad(QStringLiteral("Data/Help.txt"), data, size);
    const Tekst::Bestand bestand = Tekst::lees(pad);
    // A small file is read, unless it is no text at all (NUL bytes without a mark).
    FUZZ_EIS(bestand.ok == Tekst::isTekst(bytesVan(data, size)));
    const qsizetype aantal = bestand.regels.size();
    const Probleem probleem = HelpRol::probleem(bestand.fout, aantal, QStringLiteral("Data/Help.txt"));
    const bool toonbaar = probleem.soort == Probleem::Soort::Geen;
    FUZZ_EIS(toonbaar == (bestand.ok && aantal <= HelpRol::kMaxRegels));
    FUZZ_EIS(toonbaar || !HelpRol::bericht(probleem).isEmpty());
    if (!toonbaar)
        return 0;

    // As the window's set-up fills its slots: slot i holds line i.
    std::vector<QString> regels(HelpRol::kMaxRegels + 1);
    qint16 aantalRegels = 1;
    for (const QString& regel : bestand.regels)
        regels[std::size_t(aantalRegels++)] = regel;
    --aantalRegels;
    FUZZ_EIS(aantalRegels == aantal);

    // Where the first bytes say the roll stands; every line gets a place and
    // a colour, and a pass always ends.
    const int verschuiving = size >= 2 ? 277 - (int(data[0]) << 8 | data[1]) * 3 : 277;
    for (int i = 1; i <= aantalRegels; ++i) {
        const QColor kleur = HelpRol::kleur(HelpRol::regelTop(i, verschuiving));
        FUZZ_EIS(kleur.isValid());
    }
    FUZZ_EIS(HelpRol::rondeVoorbij(aantalRegels, -HelpRol::kRegelAfstand * (aantalRegels + 2), false));

    const int hoogte = size >= 3 ? data[2] * 20 : 277;
    const std::vector<HelpRol::Band> banden = HelpRol::verloop(hoogte);
    for (const HelpRol::Band& band : banden)
        FUZZ_EIS(band.blauw >= 0 && band.blauw <= 255 && band.y <= hoogte);
    return 0;
}
