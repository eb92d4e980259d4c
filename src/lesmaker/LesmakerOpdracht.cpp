/*
 * Turns the lesson maker's command line into one LesmakerOpdracht and carries out the jobs that
 * run without a window. lees() does the parsing: it checks which options go together and fills in
 * the fields the chosen kind of job needs, with paths made absolute. The functions for the jobs
 * each take that filled struct, print results on uit and complaints on fout, and return the exit
 * status. 0 means done and 2 means the job failed; maakUitMap and maakKlas also know 1, for work
 * that ran but left problems or refusals. The reading and writing of lessons and classes is left
 * to the modules they call, so the order of the steps and the messages are what matters here.
 */
#include "lesmaker/LesmakerOpdracht.h"

#include <QDir>
#include <QFileInfo>

#include "KwekeloConfig.h"
#include "controle/InhoudControle.h"
#include "inhoud/Geteld.h"
#include "inhoud/Paden.h"
#include "inhoud/VeiligSchrijven.h"
#include "klas/Antwoorden.h"
#include "klas/Klas.h"
#include "klas/Symbolen.h"
#include "klas/Voortgang.h"
#include "lesmaker/Computerstem.h"
#include "lesmaker/LesAfdruk.h"
#include "lesmaker/LesControle.h"
#include "lesmaker/LesDelen.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/UitMap.h"
#include "toolkit/CommandLine.h"

namespace {

// The exit statuses promised at the end are the return values of maakUitMap, exporteer, importeer
// and afdrukken; text and code have to change together.
const char* const kUitleg = "Zonder opties opent de lesmaker een venster om een eigen les te maken,\n"
                            "met LESMAP de les in die map, met BESTAND.kwekeles de gedeelde les.\n"
                            "Zonder venster:\n"
                            "  kwekelo-lesmaker --maak LESMAP PLAATJESMAP [--naam NAAM]\n"
                            "  kwekelo-lesmaker --exporteer LESMAP BESTAND\n"
                            "  kwekelo-lesmaker --importeer BESTAND [LESSENMAP]\n"
                            "  kwekelo-lesmaker --klas KLASMAP --kind NAAM [--kind NAAM ...]\n"
                            "  kwekelo-lesmaker --voortgang KLASMAP [--csv BESTAND]\n"
                            "  kwekelo-lesmaker --afdrukken LESMAP BESTAND.pdf [--met-vragen]\n"
                            "Afsluitstatus van --maak: 0 de les is gemaakt en in orde, 1 gemaakt maar\n"
                            "met problemen, 2 er kon geen les gemaakt worden. Van --exporteer,\n"
                            "--importeer en --afdrukken: 0 gelukt, 2 niet gelukt.";

QString absoluut(const QString& pad)
{
    // Relative paths count from the working directory at the time of parsing: started in /home/an,
    // "lessen/../fruit" becomes "/home/an/fruit". This works on the text alone, so the path need
    // not exist yet and links are not followed.
    return QDir::cleanPath(QDir().absoluteFilePath(pad));
}

// A computer voice for every word that has none, as the window makes them;
// a word it cannot say is named with the reason.
void maakStemmen(const QString& map, const Les& les, QTextStream& fout)
{
    QStringList woorden;
    for (const Les::Woord& w : les.woorden)
        woorden << w.woord;
    // Without the speech program each word would fail for the same reason, so this is said once.
    // The lesson goes on without voices; it is no reason to stop the save that called this.
    if (Computerstem::programma().isEmpty()) {
        fout << "kwekelo-lesmaker: espeak-ng ontbreekt: de woorden hebben geen computerstem.\n";
        return;
    }
    for (const QString& woord : Computerstem::nodig(map, woorden)) {
        // Declared inside the loop so that the reason for one word cannot turn up in the message
        // of the next.
        QString reden;
        if (!Computerstem::maakNu(map, woord, {}, &reden))
            fout << woord << ": geen computerstem: " << reden << '\n';
    }
}

} // namespace

// The branches go from printing, class work and sharing to --maak, and end with the plain window.
// Each branch refuses the job options handled after it, so a later one need not look back:
// --afdrukken with --klas fails in the first branch. A wrong combination returns through
// regel.failed() at once and the half-filled o is dropped.
LesmakerOpdracht LesmakerOpdracht::lees(const QStringList& args)
{
    CommandLine regel(QStringLiteral("kwekelo-lesmaker"), QString::fromUtf8(kUitleg));
    const QCommandLineOption maak(QStringLiteral("maak"),
                                  QStringLiteral("maak zonder venster een les in LESMAP van elk plaatje in "
                                                 "PLAATJESMAP; het woord is de bestandsnaam (rode_kool.jpg wordt "
                                                 "\"rode kool\")"));
    const QCommandLineOption naam(QStringLiteral("naam"),
                                  QStringLiteral("de naam van de les bij --maak (anders die van LESMAP)"),
                                  QStringLiteral("NAAM"));
    const QCommandLineOption exporteer(QStringLiteral("exporteer"),
                                       QStringLiteral("schrijf de les in LESMAP als één bestand om te delen "
                                                      "(BESTAND.kwekeles)"));
    const QCommandLineOption importeer(QStringLiteral("importeer"),
                                       QStringLiteral("zet de gedeelde les BESTAND in een nieuwe map in LESSENMAP "
                                                      "(anders de map met lessen)"));
    const QCommandLineOption klas(QStringLiteral("klas"),
                                  QStringLiteral("maak de klas in KLASMAP, of zet er kinderen bij (met --kind)"),
                                  QStringLiteral("KLASMAP"));
    const QCommandLineOption kind(QStringLiteral("kind"),
                                  QStringLiteral("een kind om bij de klas te zetten; elk kind krijgt het volgende "
                                                 "vrije symbool"),
                                  QStringLiteral("NAAM"));
    const QCommandLineOption voortgangOptie(QStringLiteral("voortgang"),
                                            QStringLiteral("schrijf als CSV wat elk kind van KLASMAP kent: "
                                                           "kind;woord;gevraagd;goed;fout;laatst;doos"),
                                            QStringLiteral("KLASMAP"));
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QStringLiteral("schrijf de voortgang in BESTAND in plaats van op het scherm"),
                                 QStringLiteral("BESTAND"));
    const QCommandLineOption afdrukkenOptie(QStringLiteral("afdrukken"),
                                            QStringLiteral("schrijf de les in LESMAP zoals ze op papier komt (de "
                                                           "woorden met hun plaatjes) als PDF in BESTAND.pdf"));
    const QCommandLineOption metVragen(QStringLiteral("met-vragen"),
                                       QStringLiteral("bij --afdrukken: ook alle vragen van elke oefening, met het "
                                                      "goede antwoord aangekruist"));
    // maak, exporteer, importeer and afdrukken are switches without a value: their folders and
    // files arrive as positional arguments, which is why the branches below count those. klas and
    // voortgang carry their folder as a value.
    regel.parser().addOptions(
        {maak, naam, exporteer, importeer, klas, kind, voortgangOptie, csv, afdrukkenOptie, metVragen});
    regel.parser().addPositionalArgument(QStringLiteral("LESMAP"),
                                         QStringLiteral("de les om te openen: een lesmap of een .kwekeles-bestand"),
                                         QStringLiteral("[LESMAP | BESTAND.kwekeles]"));
    // A filled answer means that parsing alone settled the outcome; the options are then not
    // looked at.
    if (const std::optional<LesmakerOpdracht> antwoord = regel.answer<LesmakerOpdracht>(regel.parse(args)))
        return *antwoord;
    const QCommandLineParser& p = regel.parser();
    const QStringList vrij = p.positionalArguments();
    LesmakerOpdracht o;
    // A name of just spaces is refused here, so from this point a non-empty o.naam means that
    // --naam was given. The branches below rely on that to refuse it where it does not belong.
    if (p.isSet(naam)) {
        o.naam = p.value(naam).trimmed();
        if (o.naam.isEmpty())
            return regel.failed<LesmakerOpdracht>(QStringLiteral("na --naam hoort een naam"));
    }
    // One of the four is enough, so a lone --kind or --csv ends in the class branch and gets its
    // message, instead of being ignored while a window opens.
    const bool klasWerk = p.isSet(klas) || p.isSet(kind) || p.isSet(voortgangOptie) || p.isSet(csv);
    if (p.isSet(afdrukkenOptie) || p.isSet(metVragen)) {
        if (!p.isSet(afdrukkenOptie))
            return regel.failed<LesmakerOpdracht>(QStringLiteral("--met-vragen hoort bij --afdrukken"));
        // Exactly two positional arguments, the lesson folder first and the PDF second; the at()
        // calls below depend on this count.
        if (vrij.size() != 2 || klasWerk || p.isSet(maak) || p.isSet(exporteer) || p.isSet(importeer) ||
            !o.naam.isEmpty())
            return regel.failed<LesmakerOpdracht>(
                QStringLiteral("--afdrukken heeft een lesmap en een PDF-bestand nodig"));
        o.soort = Afdrukken;
        o.lesMap = absoluut(vrij.at(0));
        o.bestand = absoluut(vrij.at(1));
        o.metVragen = p.isSet(metVragen);
        return o;
    }
    if (klasWerk) {
        // The comparison of klas and voortgang is true when both are given and also when neither
        // is, so exactly one gets through: "--kind Jan" alone compares false with false and is
        // refused. Repeated options are refused because value() would quietly use the last one.
        if (p.isSet(maak) || p.isSet(exporteer) || p.isSet(importeer) || !o.naam.isEmpty() || !vrij.isEmpty() ||
            p.isSet(klas) == p.isSet(voortgangOptie) || p.values(klas).size() > 1 ||
            p.values(voortgangOptie).size() > 1 || p.values(csv).size() > 1)
            return regel.failed<LesmakerOpdracht>(
                QStringLiteral("gebruik --klas KLASMAP --kind NAAM ... of --voortgang "
                               "KLASMAP [--csv BESTAND]"));
        if (p.isSet(klas)) {
            if (p.isSet(csv))
                return regel.failed<LesmakerOpdracht>(QStringLiteral("--csv hoort bij --voortgang"));
            // Inside this member function Klas names the kind of job; the type that holds the
            // children is written ::Klas further down.
            o.soort = Klas;
            // The order of the command line is kept, and maakKlas hands out the free symbols in
            // that order.
            o.kinderen = p.values(kind);
            if (o.kinderen.isEmpty())
                return regel.failed<LesmakerOpdracht>(QStringLiteral("--klas heeft minstens één --kind NAAM nodig"));
        } else {
            if (p.isSet(kind))
                return regel.failed<LesmakerOpdracht>(QStringLiteral("--kind hoort bij --klas"));
            o.soort = Voortgang;
            if (p.isSet(csv))
                o.csv = absoluut(p.value(csv));
        }
        const QString map = p.value(o.soort == Klas ? klas : voortgangOptie);
        // Tested before absoluut(), which would turn an empty text into the working directory.
        if (map.isEmpty())
            return regel.failed<LesmakerOpdracht>(QStringLiteral("geef een klasmap"));
        o.klasMap = absoluut(map);
        return o;
    }
    if (p.isSet(exporteer) || p.isSet(importeer)) {
        // With both options given this picks Exporteer, which merely decides the wording of the
        // error: the next check refuses the pair.
        o.soort = p.isSet(exporteer) ? Exporteer : Importeer;
        // Exporting needs exactly two arguments, importing one or two. The test for an empty list
        // is what catches --importeer without a file, as the check on its size only sets an upper
        // bound.
        if (p.isSet(maak) || (p.isSet(exporteer) && p.isSet(importeer)) || (o.soort == Exporteer && vrij.size() != 2) ||
            (o.soort == Importeer && vrij.size() > 2) || vrij.isEmpty() || !o.naam.isEmpty())
            return regel.failed<LesmakerOpdracht>(
                o.soort == Exporteer ? QStringLiteral("--exporteer heeft een lesmap en een bestand nodig")
                                     : QStringLiteral("--importeer heeft een bestand nodig, en hoogstens "
                                                      "een map om de les in te zetten"));
        // The file comes second in "--exporteer LESMAP BESTAND" but first in "--importeer BESTAND
        // LESSENMAP". An import without a folder leaves o.lesMap empty, and importeer() then takes
        // the standard lessons folder.
        o.bestand = absoluut(vrij.at(o.soort == Exporteer ? 1 : 0));
        if (o.soort == Exporteer)
            o.lesMap = absoluut(vrij.at(0));
        else if (vrij.size() == 2)
            o.lesMap = absoluut(vrij.at(1));
        return o;
    }
    if (p.isSet(maak)) {
        if (vrij.size() != 2)
            return regel.failed<LesmakerOpdracht>(QStringLiteral("--maak heeft een lesmap en een plaatjesmap nodig"));
        o.soort = Maak;
        o.lesMap = absoluut(vrij.at(0));
        o.plaatjesMap = absoluut(vrij.at(1));
        return o;
    }
    // The --maak branch has returned by now, so a name left over has no lesson to go to.
    if (!o.naam.isEmpty())
        return regel.failed<LesmakerOpdracht>(QStringLiteral("--naam hoort bij --maak"));
    if (vrij.size() > 1)
        return regel.failed<LesmakerOpdracht>(QStringLiteral("geef hoogstens één lesmap"));
    // For the window o.soort stays as the struct starts out, and lesMap may hold a shared
    // .kwekeles file as well as a folder.
    if (!vrij.isEmpty())
        o.lesMap = absoluut(vrij.at(0));
    return o;
}

// Builds the lesson in memory, has LesMap::slaOp put it on disk, and then checks what was put
// there. Up to and including the save a failure returns 2; after it the lesson exists, so whatever
// the checks find gives 1 at worst.
int maakUitMap(const LesmakerOpdracht& opdracht, QTextStream& uit, QTextStream& fout)
{
    const auto mislukt = [&](const QString& reden) {
        fout << "kwekelo-lesmaker: " << reden << '\n' << "Er is geen les gemaakt.\n";
        return 2;
    };
    if (!QFileInfo(opdracht.plaatjesMap).isDir())
        return mislukt(QStringLiteral("de map %1 bestaat niet").arg(QDir::toNativeSeparators(opdracht.plaatjesMap)));
    // Three kinds of folder pass the test below: one that does not exist, an empty one, and one
    // that already has a lesson description, which is then made again. Hidden entries count, so a
    // folder with just a dotfile in it is refused.
    const QDir lesMap(opdracht.lesMap);
    // Never write a lesson into a folder that holds something else.
    if (lesMap.exists() && !lesMap.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) &&
        !lesMap.exists(Les::bestandsNaam())) {
        return mislukt(QStringLiteral("in %1 staat al iets anders dan een les; kies een nieuwe map")
                           .arg(QDir::toNativeSeparators(opdracht.lesMap)));
    }

    const UitMap::Resultaat gelezen = UitMap::lees(opdracht.plaatjesMap);
    // Said before the count is judged, so that someone with too few pictures also reads why some
    // were left out.
    for (const UitMap::Overgeslagen& o : gelezen.overgeslagen)
        fout << o.bestand << ": overgeslagen: " << o.reden << '\n';
    if (gelezen.woorden.size() < Vragenmaker::kMinWoorden) {
        return mislukt(geteld(gelezen.woorden.size(),
                              QStringLiteral("er is %1 bruikbaar plaatje in %2; een les heeft er minstens %3 nodig"),
                              QStringLiteral("er zijn %1 bruikbare plaatjes in %2; een les heeft er minstens %3 nodig"))
                           .arg(QDir::toNativeSeparators(opdracht.plaatjesMap))
                           .arg(Vragenmaker::kMinWoorden));
    }

    Les les;
    // Without --naam the last part of the path is the name: /home/an/fruit gives "fruit".
    les.naam = opdracht.naam.isEmpty() ? lesMap.dirName() : opdracht.naam;
    les.woorden = gelezen.woorden;
    // The lesson is put in place whole: one cut short leaves nothing in the
    // way of the next try.
    LesMap::Opslag opslag;
    // Matters when a lesson is made again over an earlier one: word pictures in Beeld that the new
    // words do not use are left out, as bewaar stays empty. Other files in the folder are kept.
    opslag.ruimOp = true;
    for (const UitMap::Plaatje& p : gelezen.plaatjes)
        opslag.nieuw.append({p.bestand, p.bytes});
    // Receives slaOp's reason. The callback set below holds les and fout by reference, which works
    // because slaOp makes any call to it before returning.
    QString reden;
    // The computer voices are part of the lesson put in place.
    opslag.aanvullen = [&](const QString& nieuweVersie) { maakStemmen(nieuweVersie, les, fout); };
    // Success means saved, not usable: slaOp also accepts a lesson whose questions cannot be made.
    // That is why the checks follow.
    if (!LesMap::slaOp(opdracht.lesMap, les, &reden, nullptr, opslag))
        return mislukt(reden);

    // controleer() is given no folder, so the content folder has to point at the new lesson first.
    // This function does not set it back.
    Paden::zetInhoudsMap(opdracht.lesMap);
    const InhoudControle::Verslag verslag = InhoudControle::controleer();
    uit << "De les \"" << les.naam << "\" is gemaakt in " << QDir::toNativeSeparators(opdracht.lesMap) << " met "
        << les.woorden.size() << " woorden.\n";
    // What only the lesson maker sees: a picture without a word, two words alike on a button.
    int eigen = 0;
    // Just the errors tied to a word and to no exercise are printed and counted here; the content
    // check reports for itself below.
    for (const LesControle::Melding& m : LesControle::controleer(les, opdracht.lesMap)) {
        if (m.fout && m.oefening == 0 && m.woord >= 0) {
            uit << m.tekst << '\n';
            ++eigen;
        }
    }
    for (const QString& regel : verslag.regels())
        uit << regel << '\n';
    for (const QString& regel : verslag.opmerkingRegels())
        uit << regel << '\n';
    // When the content check is satisfied but eigen is not 0, its summary would contradict the
    // lines just printed, so the number of word problems takes its place: eigen 1 gives "Nog 1
    // probleem".
    if (eigen > 0 && verslag.status() == InhoudControle::InOrde)
        uit << "Nog " << eigen << (eigen == 1 ? " probleem" : " problemen") << ": los het op in de lesmaker.\n";
    else
        uit << verslag.samenvatting() << '\n';
    // Status 0 needs both a clean content check and no word problems.
    return verslag.status() == InhoudControle::InOrde && eigen == 0 ? 0 : 1;
}

int exporteer(const LesmakerOpdracht& opdracht, QTextStream& uit, QTextStream& fout)
{
    QString reden;
    if (!LesDelen::exporteer(opdracht.lesMap, opdracht.bestand, &reden)) {
        fout << "kwekelo-lesmaker: " << reden << '\n' << "Er is niets gedeeld.\n";
        return 2;
    }
    uit << "De les staat in " << QDir::toNativeSeparators(opdracht.bestand) << ".\n";
    return 0;
}

int importeer(const LesmakerOpdracht& opdracht, QTextStream& uit, QTextStream& fout)
{
    QString reden;
    // lessenMap() returns an empty path, with the reason in reden, when the user has no home
    // folder.
    const QString lessen = opdracht.lesMap.isEmpty() ? LesMap::lessenMap(&reden) : opdracht.lesMap;
    if (lessen.isEmpty()) {
        fout << "kwekelo-lesmaker: " << reden << '\n' << "Er is geen les geopend.\n";
        return 2;
    }
    const LesDelen::Geopend geopend = LesDelen::importeer(opdracht.bestand, lessen);
    if (!geopend.ok()) {
        fout << "kwekelo-lesmaker: " << QDir::toNativeSeparators(opdracht.bestand) << ": " << geopend.fout << '\n'
             << "Er is geen les geopend.\n";
        return 2;
    }
    // Name and folder come from the result, since the import decides where below lessen the lesson
    // lands.
    uit << "De les \"" << geopend.naam << "\" staat in " << QDir::toNativeSeparators(geopend.map) << ".\n";
    return 0;
}

int maakKlas(const LesmakerOpdracht& opdracht, QTextStream& uit, QTextStream& fout)
{
    ::Klas klas;
    // Looked up separately to tell a new class, which starts empty, from a file that is there but
    // cannot be read.
    const bool bestaat = QFileInfo::exists(QDir(opdracht.klasMap).filePath(::Klas::bestandsNaam()));
    if (bestaat) {
        const ::Klas::Lezing lezing = ::Klas::lees(opdracht.klasMap);
        // Never write over a class file this version cannot read whole.
        if (!lezing.gevonden || lezing.overgeslagen > 0) {
            // klas would hold just the children that were read, so writing it back would lose the
            // skipped ones.
            fout << "kwekelo-lesmaker: "
                 << (lezing.melding.isEmpty() ? QStringLiteral("de klas is onleesbaar") : lezing.melding) << '\n'
                 << "Er is niets veranderd.\n";
            return 2;
        }
        klas = lezing.klas;
    }
    QStringList symbolen;
    for (const Symbolen::Symbool& s : Symbolen::lees())
        symbolen << s.id;
    int geweigerd = 0;
    QStringList toegevoegd;
    for (const QString& naam : opdracht.kinderen) {
        // Asked again for each child, because the one before may have taken a symbol. With two
        // left, the first two children added get one each and a third gets none.
        const QStringList vrij = klas.vrijeSymbolen(symbolen);
        QString reden;
        // value(0) gives an empty text when no symbol is left, where at(0) would be out of range.
        // The child can still join, and the message below says the symbol is missing.
        if (!klas.voegToe(naam, vrij.value(0), &reden)) {
            fout << "kwekelo-lesmaker: \"" << naam << "\" niet toegevoegd: " << reden << '\n';
            ++geweigerd;
            continue;
        }
        toegevoegd << naam.trimmed();
        if (vrij.isEmpty())
            fout << "kwekelo-lesmaker: er is geen vrij symbool meer voor \"" << naam.trimmed() << "\".\n";
    }
    QString reden;
    // One write after the loop covers the children that were accepted. If each was refused, no
    // file is written or created.
    if (!toegevoegd.isEmpty() && !klas.schrijf(opdracht.klasMap, &reden)) {
        fout << "kwekelo-lesmaker: " << reden << '\n' << "Er is niets veranderd.\n";
        return 2;
    }
    uit << "De klas in " << QDir::toNativeSeparators(opdracht.klasMap) << " heeft " << klas.kinderen.size()
        << (klas.kinderen.size() == 1 ? " kind" : " kinderen") << ".\n";
    for (const ::Klas::Kind& k : std::as_const(klas.kinderen)) {
        if (toegevoegd.contains(k.naam))
            uit << "  " << k.naam << (k.symbool.isEmpty() ? QString() : QStringLiteral(" (") + k.symbool + ')') << '\n';
    }
    // Refused names give 1 even though the accepted children have been saved.
    return geweigerd > 0 ? 1 : 0;
}

int voortgang(const LesmakerOpdracht& opdracht, QTextStream& uit, QTextStream& fout)
{
    const ::Klas::Lezing lezing = ::Klas::lees(opdracht.klasMap);
    // Unlike maakKlas this never writes the class file, so a class that was read in part is good
    // enough: its message goes to fout and the table is made from the children found.
    if (!lezing.gevonden) {
        fout << "kwekelo-lesmaker: " << lezing.melding << '\n';
        return 2;
    }
    if (!lezing.melding.isEmpty())
        fout << "kwekelo-lesmaker: " << lezing.melding << '\n';
    QStringList ids;
    for (const ::Klas::Kind& k : lezing.klas.kinderen)
        ids << k.id;
    const Antwoorden::Lezing antwoorden = Antwoorden::lees(opdracht.klasMap, ids);
    if (!antwoorden.melding().isEmpty())
        fout << "kwekelo-lesmaker: " << antwoorden.melding() << '\n';
    const QByteArray tabel = Voortgang::csv(lezing.klas, antwoorden.antwoorden);
    // Warnings went to fout, so uit carries the bare table and can be redirected to a file.
    if (opdracht.csv.isEmpty()) {
        uit << QString::fromUtf8(tabel);
        return 0;
    }
    QString reden;
    if (!VeiligSchrijven::schrijf(opdracht.csv, tabel, &reden)) {
        fout << "kwekelo-lesmaker: " << reden << '\n';
        return 2;
    }
    uit << "De voortgang staat in " << QDir::toNativeSeparators(opdracht.csv) << ".\n";
    return 0;
}

int afdrukken(const LesmakerOpdracht& opdracht, QTextStream& uit, QTextStream& fout)
{
    LesAfdruk::Inhoud inhoud;
    QString reden;
    // The PDF is made from the inhoud that lees() fills, so the second call runs only when the
    // first succeeds; either one leaves its reason in reden.
    if (!LesAfdruk::lees(opdracht.lesMap, &inhoud, &reden) ||
        !LesAfdruk::schrijfPdf(inhoud, opdracht.metVragen, opdracht.bestand, &reden)) {
        fout << "kwekelo-lesmaker: " << reden << '\n' << "Er is niets afgedrukt.\n";
        return 2;
    }
    // Counted with the same inhoud and metVragen as the PDF, so the number told belongs to what
    // was written.
    const int bladen = LesAfdruk::bladen(inhoud, opdracht.metVragen);
    uit << "De les \"" << inhoud.naam << "\" staat op " << bladen << (bladen == 1 ? " blad" : " bladen") << " in "
        << QDir::toNativeSeparators(opdracht.bestand) << ".\n";
    return 0;
}
