#include "controle/InhoudControle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

#include "exercise/Landschappen.h"
#include "exercise/Vraagbestand.h"
#include "help/HelpRol.h"
#include "media/FluidPlayer.h"
#include "media/Geluid.h"
#include "media/Deuntjes.h"
#include "media/Muziek.h"
#include "toolkit/Paths.h"
#include "toolkit/TextFile.h"

namespace InhoudControle {
namespace {

const QString kOntbreekt = QStringLiteral("het bestand ontbreekt of kan niet gelezen worden");

// "Data/kwekelo1.txt, regel 7: ..." -> "Data/kwekelo1.txt:7: ...", the form
// editors and terminals jump to.
QString alsBestandRegel(const QString& probleem)
{
    static const QRegularExpression regel(QStringLiteral("^(.*?), regel (\\d+): "));
    QString uit = probleem;
    uit.replace(regel, QStringLiteral("\\1:\\2: "));
    return uit;
}

void vragen(QStringList& problemen, const QString& naam, Vraagbestand::Oefening oefening)
{
    const QString pad = Paden::contentPath({QStringLiteral("\\Data\\") + naam});
    for (const QString& p : Vraagbestand::controleer(pad, oefening))
        problemen << alsBestandRegel(p);
}

void geluid(QStringList& problemen, const QString& naam)
{
    const QString rel = QStringLiteral("Geluid/") + naam;
    if (!QFileInfo(Paden::contentPath({QStringLiteral("\\Geluid\\") + naam})).isFile())
        problemen << QStringLiteral("%1: %2").arg(rel, kOntbreekt);
    else if (!isWaveImage(LeesGeluid(naam)))
        problemen << QStringLiteral("%1: geen WAVE-geluid dat het programma kan afspelen").arg(rel);
}

void muziek(QStringList& problemen, int nummer)
{
    const QString naam = MuziekBestand(nummer);
    const QString pad = Paden::contentPath({QStringLiteral("\\Geluid\\") + naam});
    const QString rel = QStringLiteral("Geluid/") + naam;
    QFile file(pad);
    if (!file.open(QIODevice::ReadOnly))
        problemen << QStringLiteral("%1: %2").arg(rel, kOntbreekt);
    else if (!isMidiImage(file.readAll()))
        problemen << QStringLiteral("%1: geen MIDI-bestand dat het programma kan spelen").arg(rel);
}

void help(QStringList& problemen)
{
    const QString pad = Paden::contentPath({QStringLiteral("\\Data"), QStringLiteral("\\Help.txt")});
    const QString rel = Paden::relative(pad);
    const Tekst::Bestand bestand = Tekst::lees(pad);
    const QString melding = HelpRol::probleem(bestand.ok, bestand.regels.size(), rel);
    if (melding.isEmpty())
        return;
    // The window's message says what the player sees; its first paragraph
    // is the fault, the rest is advice for a child.
    const QString fout = melding.section(QStringLiteral("\n\n"), 0, 0);
    if (bestand.ok)
        problemen << QStringLiteral("%1:%2: %3").arg(rel).arg(HelpRol::kMaxRegels + 1).arg(fout);
    else
        problemen << QStringLiteral("%1: %2").arg(rel, fout);
}

void plaatje(QStringList& problemen, const QString& naam)
{
    const QString pad = Paden::contentPath({QStringLiteral("\\Beeld\\") + naam});
    const QString rel = QStringLiteral("Beeld/") + naam;
    if (!QFileInfo(pad).isFile()) {
        problemen << QStringLiteral("%1: %2").arg(rel, kOntbreekt);
        return;
    }
    QImageReader reader(pad);
    if (reader.read().isNull())
        problemen << QStringLiteral("%1: geen plaatje dat het programma kan tonen").arg(rel);
}

QString mapProbleem(const QString& root)
{
    const QFileInfo map(root);
    if (!map.exists())
        return QStringLiteral("de map %1 bestaat niet").arg(QDir::toNativeSeparators(root));
    if (!map.isDir())
        return QStringLiteral("%1 is geen map").arg(QDir::toNativeSeparators(root));
    if (!map.isReadable())
        return QStringLiteral("de map %1 kan niet gelezen worden").arg(QDir::toNativeSeparators(root));
    QStringList weg;
    for (const QString& sub : {QStringLiteral("Beeld"), QStringLiteral("Data"), QStringLiteral("Geluid")}) {
        if (!QFileInfo(root + QLatin1Char('/') + sub).isDir())
            weg << sub;
    }
    if (!weg.isEmpty()) {
        return QStringLiteral("in de map %1 ontbreekt %2; is dit wel de map van Kwekelo?")
            .arg(QDir::toNativeSeparators(root), weg.join(QStringLiteral(", ")));
    }
    return {};
}

} // namespace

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

Verslag controleer()
{
    Verslag verslag;
    verslag.onleesbaar = mapProbleem(Paden::contentRoot());
    if (!verslag.onleesbaar.isEmpty())
        return verslag;

    QStringList& p = verslag.problemen;
    vragen(p, QStringLiteral("kwekelo1.txt"), Vraagbestand::Oefening::Plaatje);
    vragen(p, QStringLiteral("kwekelo2.txt"), Vraagbestand::Oefening::Woord);
    help(p);
    for (const char* naam : {"groenten2.gif", "groenten3.gif", "groenten5.gif", "groenten6.gif"})
        plaatje(p, QLatin1String(naam));
    for (int n = 1; n <= kLandschappen; ++n)
        plaatje(p, QStringLiteral("landschap%1.jpg").arg(n));
    geluid(p, QStringLiteral("goed.wav"));
    geluid(p, QStringLiteral("fout.wav"));
    for (const Deuntje& deuntje : kDeuntjes)
        muziek(p, deuntje.nummer);
    return verslag;
}

} // namespace InhoudControle
