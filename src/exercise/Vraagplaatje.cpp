/*
 * Decodes pictures and draws them at the sizes asked, either at once or ahead of time on another
 * thread. begin starts a batch, wacht moves the finished batch into klaar_, and neem hands out one
 * picture if its file is unchanged.
 */
#include "exercise/Vraagplaatje.h"

#include "inhoud/Inlezen.h"
#include "toolkit/ImageControl.h"

Vraagplaatje maakVraagplaatje(const QString& pad, const QList<QSize>& maten)
{
    Vraagplaatje uit;
    const Inlezen::Plaatje plaatje = Inlezen::ontcijferPlaatje(pad);
    uit.fout = plaatje.fout;
    if (!plaatje.ok())
        return uit;
    const QImage pixels = ImageControl::pixmapPixels(plaatje.beeld);
    // An empty size still gets a null image, so that results keep the order of maten.
    for (const QSize& maat : maten)
        uit.maten << (maat.isEmpty() ? QImage() : ImageControl::drawnImage(maat, pixels, true));
    return uit;
}

Voorbereiding::~Voorbereiding()
{
    // valid() is false before any begin and after get(); waiting then is undefined.
    if (bezig_.valid())
        bezig_.wait();
}

void Voorbereiding::begin(QList<Opdracht> opdrachten)
{
    if (bezig_.valid())
        bezig_.wait();
    bezig_ = {};
    klaar_.clear();
    if (opdrachten.isEmpty())
        return;
    // The thread owns its list and touches no member, so no lock is needed.
    bezig_ = std::async(std::launch::async, [opdrachten = std::move(opdrachten)] {
        QList<Klaar> klaar;
        for (const Opdracht& opdracht : opdrachten) {
            // Stamped before reading, so a change during the decode shows up in neem.
            const std::optional<Bekeken::Stempel> stempel = Bekeken::stempel(opdracht.pad);
            klaar.append({opdracht, stempel, maakVraagplaatje(opdracht.pad, opdracht.maten)});
        }
        return klaar;
    });
}

void Voorbereiding::wacht()
{
    if (bezig_.valid())
        klaar_ = bezig_.get();
}

std::optional<Vraagplaatje> Voorbereiding::neem(const QString& pad, const QList<QSize>& maten)
{
    wacht();
    for (qsizetype i = 0; i < klaar_.size(); ++i) {
        const Klaar& k = klaar_.at(i);
        if (k.opdracht.pad != pad || k.opdracht.maten != maten)
            continue;
        // Changed since it was read (or no plain file then or now): read again.
        if (!k.stempel || Bekeken::stempel(pad) != k.stempel)
            return std::nullopt;
        Bekeken::onthoud(Bekeken::Wat::Plaatje, pad, *k.stempel, k.plaatje.fout);
        // Copied before removeAt, which ends k.
        Vraagplaatje uit = k.plaatje;
        klaar_.removeAt(i);
        return uit;
    }
    return std::nullopt;
}
