#include "lesmaker/LesControle.h"

#include <QDir>

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>

#include "exercise/Oefeningen.h"
#include "inhoud/Paden.h"
#include "inhoud/VeiligSchrijven.h"
#include "lesmaker/Computerstem.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/UitMap.h"
#include "lesmaker/Vraagregel.h"
#include "lesmaker/Vragenmaker.h"

namespace LesControle {
namespace {

// An answer button's caption on exercise 1: Arial bold 18 pt in a box 2235
// twips wide, at 96 dots per inch.
constexpr int kKnopBreedte = 2235 / 15;
// 18 points at 72 to the inch and 96 dots per inch: 18 * 96 / 72 = 24 pixels. The width above is
// 149 pixels, at 15 twips a pixel.
constexpr int kKnopLetter = 24;

// A question file as it would be saved, for the check only; empty, or why
// the disk refused it in Dutch.
QString bewaar(const QString& pad, const QStringList& regels)
{
    QByteArray bytes;
    for (const QString& regel : regels)
        bytes += regel.toUtf8() + "\r\n";
    QFile f(pad);
    if (f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && f.write(bytes) == bytes.size())
        return {};
    return VeiligSchrijven::oorzaak(errno, pad);
}

// The check that could not be made is an error: it must never pass for a
// lesson found in order.
Melding nietNagekeken(const QString& tijdelijk, const QString& oorzaak)
{
    return {QStringLiteral("De les kan nu niet nagekeken worden: in de tijdelijke map %1 kan niet geschreven worden "
                           "(%2). Daarom is niet bekend of de les gespeeld kan worden.")
                .arg(QDir::toNativeSeparators(tijdelijk), oorzaak),
            true, -1, 0, 0};
}

// The word a line asks, or whose picture a picture field shows.
int woordVan(const Les& les, Vraagsoort soort, const QStringList& regels, int regel, int veld)
{
    const QString tekst = regels.value(regel - 1);
    if (veld >= 0 && Vraagbestand::plaatjeVelden(soort).contains(veld)) {
        const QString plaatje = tekst.split(QLatin1Char('|')).value(veld);
        for (int i = 0; i < les.woorden.size(); ++i) {
            if (Vragenmaker::plaatjeVeld(les.woorden.at(i).plaatje) == plaatje)
                return i;
        }
    }
    return les.index(Vragenmaker::gevraagd(soort, tekst));
}

// What a child sees of a word on a button: no capitals, no blanks, no
// trailing number ("Ui", "ui 2" and "u i" all look like "ui").
QString gezien(const QString& woord)
{
    QString uit = woord.toLower();
    uit.remove(QRegularExpression(QStringLiteral("\\s")));
    uit.remove(QRegularExpression(QStringLiteral("\\d+$")));
    return uit;
}

// What the teacher sees wrong in the rows of an exercise's played lines
// (the content check names the rest), and the words those lines do not ask
// while they could ask every word.
QList<Melding> vragenVan(const Les& les, const Oefeningen::Oefening& rij, const QStringList& regels)
{
    QList<Melding> uit;
    QSet<int> gevraagd;
    const int gespeeld = std::min<int>(Vraagbestand::kGespeeldeRegels, regels.size());
    for (int nr = 1; nr <= gespeeld; ++nr) {
        const Vraagregel::Rij vraag = Vraagregel::lees(les, rij.soort, regels.at(nr - 1));
        gevraagd.insert(vraag.vraag.index);
        for (const Vraagregel::Probleem& p : Vraagregel::problemen(les, rij.soort, regels.at(nr - 1))) {
            if (Vraagregel::doorControle(p.soort))
                continue;
            const int woord =
                p.keuze >= 0 && vraag.keuzes[p.keuze].index >= 0 ? vraag.keuzes[p.keuze].index : vraag.vraag.index;
            uit.append({QStringLiteral("Oefening %1, vraag %2: %3.").arg(rij.nummer).arg(nr).arg(p.tekst), p.fout,
                        woord, rij.nummer, nr});
        }
    }
    if (les.woorden.size() <= Vraagbestand::kGespeeldeRegels) {
        for (int i = 0; i < les.woorden.size(); ++i) {
            if (!gevraagd.contains(i))
                uit.append({QStringLiteral("Oefening %1 vraagt \"%2\" niet: het staat in geen van de vragen 1 tot en "
                                           "met %3. Zet het in een vraag, of kies \"Nieuwe vragen maken\".")
                                .arg(rij.nummer)
                                .arg(les.woorden.at(i).woord)
                                .arg(Vraagbestand::kGespeeldeRegels),
                            false, i, rij.nummer, 0});
        }
    }
    return uit;
}

} // namespace

bool teBreedVoorKnop(const QString& woord)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kKnopLetter);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(woord) > kKnopBreedte;
}

bool heeftFouten(const QList<Melding>& meldingen)
{
    return std::any_of(meldingen.begin(), meldingen.end(), [](const Melding& m) { return m.fout; });
}

InhoudControle::Verslag controleerMap(const QString& map)
{
    const QString vorige = Paden::inhoudsMap();
    Paden::zetInhoudsMap(map);
    InhoudControle::Verslag verslag = InhoudControle::controleer();
    Paden::zetInhoudsMap(vorige == Paden::standaardInhoudsMap() ? QString() : vorige);
    return verslag;
}

QList<Melding> controleer(const Les& les, const QString& map)
{
    QList<Melding> uit;
    const Vragenmaker::Vragen vragen = Vragenmaker::maak(les);
    if (!vragen.ok()) {
        int woord = -1;
        for (int i = 0; i < les.woorden.size() && woord < 0; ++i) {
            if (vragen.fout.contains(QLatin1Char('"') + les.woorden.at(i).woord + QLatin1Char('"')))
                woord = i;
        }
        uit.append({vragen.fout, true, woord, 0, 0});
    }
    QHash<QString, int> alGezien;
    for (int i = 0; i < les.woorden.size(); ++i) {
        const QString& woord = les.woorden.at(i).woord;
        if (woord.startsWith(UitMap::naamloos())) {
            uit.append({QStringLiteral("Plaatje %1 heeft nog geen woord: kies het en typ bij \"Woord\" wat erop staat.")
                            .arg(i + 1),
                        true, i, 0, 0});
            continue;
        }
        const auto eerder = alGezien.constFind(gezien(woord));
        if (eerder != alGezien.constEnd()) {
            uit.append({QStringLiteral("\"%1\" en \"%2\" zien er op een knop bijna hetzelfde uit; een kind ziet het "
                                       "verschil niet. Geef een van beide een ander woord.")
                            .arg(les.woorden.at(*eerder).woord, woord),
                        true, i, 0, 0});
        } else {
            alGezien.insert(gezien(woord), i);
        }
    }
    for (int i = 0; i < les.woorden.size(); ++i) {
        if (teBreedVoorKnop(les.woorden.at(i).woord) && !les.woorden.at(i).woord.startsWith(UitMap::naamloos())) {
            uit.append({QStringLiteral("\"%1\" is lang: op de knop van oefening 1 wordt het kleiner geschreven.")
                            .arg(les.woorden.at(i).woord),
                        false, i, 0, 0});
        }
    }
    if (!vragen.ok())
        return uit;
    for (const Oefeningen::Oefening& rij : Oefeningen::alle())
        uit.append(vragenVan(les, rij, vragen.regels(rij.nummer)));

    // The lesson folder as it would be after a save: its pictures, sounds and
    // help text, with the question files made now.
    const VeiligSchrijven::TijdelijkeMap tijdelijk = VeiligSchrijven::maakTijdelijkeMap();
    if (!tijdelijk.ok()) {
        uit.append(nietNagekeken(tijdelijk.waar, tijdelijk.oorzaak));
        return uit;
    }
    const QTemporaryDir& proef = *tijdelijk.map;
    QDir(proef.path()).mkdir(QStringLiteral("Data"));
    QFile::link(map + QStringLiteral("/Beeld"), proef.filePath(QStringLiteral("Beeld")));
    QFile::link(map + QStringLiteral("/Geluid"), proef.filePath(QStringLiteral("Geluid")));
    QFile::link(map + QStringLiteral("/Data/Help.txt"), proef.filePath(QStringLiteral("Data/Help.txt")));
    for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
        const QString fout = bewaar(proef.filePath(rij.bestand()), vragen.regels(rij.nummer));
        if (!fout.isEmpty()) {
            uit.append(nietNagekeken(tijdelijk.waar, fout));
            return uit;
        }
    }

    const InhoudControle::Verslag verslag = controleerMap(proef.path());
    if (!verslag.onleesbaar.isEmpty())
        uit.append({verslag.samenvatting(), true, -1, 0, 0});
    for (const Probleem& p : verslag.problemen) {
        Melding m{p.controleRegel(), true, -1, 0, p.regel};
        for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
            if (p.bestand != rij.bestand())
                continue;
            m.oefening = rij.nummer;
            if (p.regel > 0)
                m.woord = woordVan(les, rij.soort, vragen.regels(rij.nummer), p.regel, p.veld);
        }
        uit.append(m);
    }
    // What the checker only remarks on (a word without a voice) is a warning
    // here, so the lesson maker and kwekelo-controle name the same words.
    const QString stemmen = QStringLiteral("Geluid/Woorden/");
    for (const Probleem& p : verslag.opmerkingen) {
        Melding m{QStringLiteral("let op: ") + p.controleRegel(), false, -1, 0, 0};
        if (p.bestand.startsWith(stemmen) && p.bestand.endsWith(QStringLiteral(".wav"))) {
            m.woord = les.index(p.bestand.mid(stemmen.size()).chopped(4));
            const QString reden = m.woord < 0 ? QString() : Computerstem::probleem(les.woorden.at(m.woord).woord);
            if (!reden.isEmpty())
                m.tekst += QStringLiteral(" (de computer kan het niet uitspreken: %1; neem het zelf op of schrijf bij "
                                          "\"Zo klinkt het\" hoe het klinkt)")
                               .arg(reden);
        }
        uit.append(m);
    }
    return uit;
}

} // namespace LesControle
