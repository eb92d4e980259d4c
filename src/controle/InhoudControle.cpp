/*
 * Checks the files of the content folder and gathers what is wrong with them in a Verslag.
 * controleer() tests the folder itself first and stops there when it cannot be used; otherwise
 * small helpers, one per kind of file, append to the same list of problems, so the order of their
 * calls is the order of the lines in regels(). Remarks go to a list of their own and leave
 * status() and samenvatting() unchanged. The functions at the end need no Verslag: they word what
 * is missing on this machine, or name files the program expects.
 */
#include "controle/InhoudControle.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

#include "audio/AudioLibraries.h"
#include "audio/MidiImage.h"
#include "exercise/Oefeningen.h"
#include "exercise/Vraagbestand.h"
#include "help/HelpRol.h"
#include "inhoud/Bekeken.h"
#include "inhoud/Bestanden.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "inhoud/Stemmen.h"
#include "inhoud/Tekst.h"
#include "media/Deuntjes.h"
#include "media/Golfbeeld.h"
#include "media/Muziek.h"

namespace InhoudControle {
namespace {

using Soort = Probleem::Soort;

// The limit goes into the message with the kind of fault, so a caller passes the one it read the
// file with. muziek() passes 0 for GeenMuziek, a fault of content rather than size.
Probleem bestandsProbleem(const QString& rel, Soort soort, qint64 maxBytes)
{
    return Probleem{rel, 0, -1, soort, bestandsFout(soort, maxBytes)};
}

// The leading :: picks the global list type: inside this namespace plain Problemen is the value
// that status() returns.
void vragen(::Problemen& problemen, const QString& naam, Vraagsoort soort, Inlezen::Toets toets)
{
    problemen << Vraagbestand::controleer(Paden::inhoudsPad({QStringLiteral("\\Data\\") + naam}), soort, toets);
}

// Without SDL no sound can be decoded: its lack is said once (see
// bibliotheekMelding), not as a fault of every file.
bool geenGeluid(const QByteArray& bytes)
{
    return sdlLibrary() && !isWaveImage(bytes);
}

// What is wrong with a sound file, read as the program reads it, so a FIFO
// or a huge file is named here while the program stays silent. With Kop, a
// sound found in order is not decoded again while the file is unchanged.
Soort geluidFout(const QString& pad, qint64 maxBytes, Inlezen::Toets toets)
{
    // The stamp is taken before the bytes are read, so the result for a file replaced in between
    // is filed under the older stamp, not the newer. With another Toets it stays empty, and
    // nothing is looked up or remembered.
    const std::optional<Bekeken::Stempel> stempel = toets == Inlezen::Toets::Kop ? Bekeken::stempel(pad) : std::nullopt;
    if (stempel) {
        if (const std::optional<Soort> eerder = Bekeken::gevonden(Bekeken::Wat::Geluid, pad, *stempel))
            return *eerder;
    }
    const Inlezen::Bytes bestand = Inlezen::lees(pad, maxBytes);
    // A failed read returns before onthoud() and is tried again at the next check; of the outcomes
    // below, GeenGeluid is handed to onthoud() as well as Geen.
    if (!bestand.ok())
        return bestand.fout;
    const Soort soort = geenGeluid(bestand.bytes) ? Soort::GeenGeluid : Soort::Geen;
    // Without SDL nothing was decoded, and there is nothing to remember.
    if (stempel && sdlLibrary())
        Bekeken::onthoud(Bekeken::Wat::Geluid, pad, *stempel, soort);
    return soort;
}

void geluid(::Problemen& problemen, const QString& naam, Inlezen::Toets toets)
{
    const QString rel = QStringLiteral("Geluid/") + naam;
    const Soort fout = geluidFout(Paden::inhoudsPad({QStringLiteral("\\Geluid\\") + naam}), Inlezen::kMaxGeluid, toets);
    if (fout != Soort::Geen)
        problemen << bestandsProbleem(rel, fout, Inlezen::kMaxGeluid);
}

// Takes no Toets: a tune is read and its tracks are walked whichever check is asked for.
void muziek(::Problemen& problemen, int nummer)
{
    const QString naam = MuziekBestand(nummer);
    const QString rel = QStringLiteral("Geluid/") + naam;
    const Inlezen::Bytes bestand =
        Inlezen::lees(Paden::inhoudsPad({QStringLiteral("\\Geluid\\") + naam}), Inlezen::kMaxMuziek);
    // A file that cannot be read keeps the fault of the read. Only bytes that were read can become
    // GeenMuziek, when a track holds something FluidSynth would give up on.
    if (!bestand.ok())
        problemen << bestandsProbleem(rel, bestand.fout, Inlezen::kMaxMuziek);
    else if (!midiTracksReadable(bestand.bytes))
        problemen << bestandsProbleem(rel, Soort::GeenMuziek, 0);
}

// HelpRol judges both the read fault and the number of lines; an answer of kind Geen is dropped.
void help(::Problemen& problemen)
{
    const QString pad =
        Paden::inhoudsPad({QStringLiteral("\\Data"), QLatin1Char('\\') + QLatin1String(Bestanden::kHelp)});
    const Tekst::Bestand bestand = Tekst::lees(pad);
    const Probleem probleem = HelpRol::probleem(bestand.fout, bestand.regels.size(), Paden::relatief(pad));
    if (probleem.soort != Soort::Geen)
        problemen << probleem;
}

// The message comes from plaatjeFout(), not bestandsFout(), so the Probleem is built here instead
// of by bestandsProbleem().
void plaatje(::Problemen& problemen, const QString& naam, Inlezen::Toets toets)
{
    const Soort fout = Inlezen::toetsPlaatje(Paden::inhoudsPad({QStringLiteral("\\Beeld\\") + naam}), toets);
    if (fout != Soort::Geen)
        problemen << Probleem{QStringLiteral("Beeld/") + naam, 0, -1, fout, Inlezen::plaatjeFout(fout)};
}

// The word's voice, read as the quiz reads it. A word may have no voice at
// all: a remark, since the quiz then just stays silent.
void stem(Verslag& verslag, const QString& woord, Inlezen::Toets toets)
{
    // An empty path means that no voice was found. Further down, the voices folder is compared
    // with a slash behind it, so that a neighbouring folder whose name merely begins the same does
    // not count as inside it.
    const QString pad = Stemmen::pad(woord);
    if (pad.isEmpty()) {
        const QString rel = QStringLiteral("Geluid/Woorden/") + woord + QStringLiteral(".wav");
        verslag.opmerkingen << Probleem{rel, 0, -1, Soort::Ontbreekt,
                                        QStringLiteral("\"%1\" heeft geen stem en wordt niet voorgelezen").arg(woord)};
        return;
    }
    // The user's own voices lie outside the folder: named in full.
    const QString rel = pad.startsWith(Stemmen::inhoudsStemmen() + QLatin1Char('/')) ? Paden::relatief(pad) : pad;
    const Soort fout = geluidFout(pad, Stemmen::kMaxStem, toets);
    if (fout != Soort::Geen)
        verslag.problemen << bestandsProbleem(rel, fout, Stemmen::kMaxStem);
}

// Empty when the folder can be used, else the first fault found. The text is a clause without
// capital or full stop, because samenvatting() sets it inside its own sentence.
QString mapProbleem(const QString& root)
{
    const QFileInfo map(root);
    // Must come before isDir(), which is false for a missing path too: that would then be reported
    // as not being a folder.
    if (!map.exists())
        return QStringLiteral("de map %1 bestaat niet").arg(QDir::toNativeSeparators(root));
    if (!map.isDir())
        return QStringLiteral("%1 is geen map").arg(QDir::toNativeSeparators(root));
    if (!map.isReadable())
        return QStringLiteral("de map %1 kan niet gelezen worden").arg(QDir::toNativeSeparators(root));
    // Missing subfolders are collected first, so one message names them together: without Data and
    // Geluid it says "Data, Geluid".
    QStringList weg;
    for (const QString& sub : {QStringLiteral("Beeld"), QStringLiteral("Data"), QStringLiteral("Geluid")}) {
        if (!QFileInfo(root + QLatin1Char('/') + sub).isDir())
            weg << sub;
    }
    if (!weg.isEmpty()) {
        // Both values go into one arg() call, which fills them in a single pass; with two calls, a
        // "%2" in the folder's own name would be replaced as well.
        return QStringLiteral("in de map %1 ontbreekt %2; is dit wel de map van Kwekelo?")
            .arg(QDir::toNativeSeparators(root), weg.join(QStringLiteral(", ")));
    }
    return {};
}

} // namespace

QStringList Verslag::regels() const
{
    QStringList uit;
    for (const Probleem& p : problemen)
        uit << p.controleRegel();
    return uit;
}

QStringList Verslag::opmerkingRegels() const
{
    QStringList uit;
    for (const Probleem& p : opmerkingen)
        uit << QStringLiteral("let op: ") + p.controleRegel();
    return uit;
}

// The words of the question files, in order of first appearance and without repeats: "aap" in two
// exercises is listed once, but "Aap" beside it stays, since the comparison heeds case.
QStringList woorden()
{
    QStringList uit;
    for (const Oefeningen::Oefening& oefening : Oefeningen::alle()) {
        const QList<int> woordVelden = Vraagbestand::woordVelden(oefening.soort);
        const Tekst::Bestand bestand =
            Tekst::lees(Paden::inhoudsPad({QStringLiteral("\\Data\\") + QLatin1String(oefening.vraagBestand)}));
        for (const QString& regel : bestand.regels) {
            const QStringList velden = Vraagbestand::splits(regel);
            for (const int i : woordVelden) {
                // A line may have fewer fields than its kind expects: with word fields 0 and 2, a
                // line of two fields gives only field 0. Such lines are passed over here, as
                // vragen() checks the same files.
                if (i < velden.size() && !velden.at(i).isEmpty() && !uit.contains(velden.at(i)))
                    uit << velden.at(i);
            }
        }
    }
    return uit;
}

// onleesbaar is tested first: controleer() then returns with no problems listed, which would
// otherwise count as InOrde.
Status Verslag::status() const
{
    if (!onleesbaar.isEmpty())
        return Onleesbaar;
    return problemen.isEmpty() ? InOrde : Problemen;
}

QString Verslag::samenvatting() const
{
    if (!onleesbaar.isEmpty())
        return QStringLiteral("De map kan niet gecontroleerd worden: %1.").arg(onleesbaar);
    if (problemen.isEmpty())
        return QStringLiteral("Alles in orde: 0 problemen.");
    if (problemen.size() == 1)
        return QStringLiteral("1 probleem gevonden.");
    return QStringLiteral("%1 problemen gevonden.").arg(problemen.size());
}

Verslag controleer(Inlezen::Toets toets)
{
    Verslag verslag;
    verslag.onleesbaar = mapProbleem(Paden::inhoudsMap());
    // The helpers would only add faults of files in a folder already known to be unusable.
    if (!verslag.onleesbaar.isEmpty())
        return verslag;

    ::Problemen& p = verslag.problemen;
    for (const Oefeningen::Oefening& oefening : Oefeningen::alle())
        vragen(p, QLatin1String(oefening.vraagBestand), oefening.soort, toets);
    help(p);
    for (const char* naam : Bestanden::kGroenten)
        plaatje(p, QLatin1String(naam), toets);
    // Landscapes are numbered from 1 up to and including the count: with three, n is 1, 2 and 3.
    for (int n = 1; n <= Bestanden::aantalLandschappen(); ++n)
        plaatje(p, Bestanden::landschap(n), toets);
    geluid(p, QLatin1String(Bestanden::kGoed), toets);
    geluid(p, QLatin1String(Bestanden::kFout), toets);
    for (const Deuntje& deuntje : kDeuntjes)
        muziek(p, deuntje.nummer);
    // Without a single voice nothing is read aloud, and there is nothing to say.
    if (Stemmen::zijnEr()) {
        for (const QString& woord : woorden())
            stem(verslag, woord, toets);
    }
    return verslag;
}

// Empty as soon as one place holds a readable file; its contents are not looked at. With no places
// at all, only the first line is returned.
QStringList soundFontMelding(const QStringList& plaatsen)
{
    for (const QString& plaats : plaatsen) {
        const QFileInfo info(plaats);
        if (info.isFile() && info.isReadable())
            return {};
    }
    QStringList regels{QStringLiteral("geen SoundFont gevonden: de muziek blijft stil")};
    for (const QString& plaats : plaatsen)
        regels << QStringLiteral("  gezocht: %1").arg(plaats);
    return regels;
}

// The arguments tell whether each library is present, so false adds a line; with both false there
// are two.
QStringList bibliotheekMelding(bool geluid, bool muziek)
{
    QStringList regels;
    if (!geluid)
        regels << QStringLiteral("de geluidsbibliotheek %1 ontbreekt: alles blijft stil en de geluiden zijn niet "
                                 "gecontroleerd")
                      .arg(QLatin1String(sdlLibraryName()));
    if (!muziek)
        regels << QStringLiteral("de muziekbibliotheek %1 ontbreekt: de muziek blijft stil")
                      .arg(QLatin1String(fluidLibraryName()));
    return regels;
}

// Paths use the same form as the names in the reports. The lists match those controleer() walks,
// without the question files and the voices, so a fixed file added there belongs here too.
QStringList vasteBestanden()
{
    QStringList uit{QStringLiteral("Data/") + QLatin1String(Bestanden::kHelp)};
    for (const char* naam : Bestanden::kGroenten)
        uit << QStringLiteral("Beeld/") + QLatin1String(naam);
    for (int n = 1; n <= Bestanden::aantalLandschappen(); ++n)
        uit << QStringLiteral("Beeld/") + Bestanden::landschap(n);
    for (const char* naam : {Bestanden::kGoed, Bestanden::kFout})
        uit << QStringLiteral("Geluid/") + QLatin1String(naam);
    for (const Deuntje& deuntje : kDeuntjes)
        uit << QStringLiteral("Geluid/") + MuziekBestand(deuntje.nummer);
    return uit;
}

} // namespace InhoudControle
