/*
 * Ties the exercise screens to a class folder. open() reads the class and tries whether the folder
 * can be written, kies() sets the child and works out its standing from the stored answers, and
 * koppel() listens to a screen's series. A verdict there goes to neem(), which counts it in the
 * standing and queues it, after which bewaar() writes the queue. koppel() and neem() do nothing
 * without a child, so kies() has to come first.
 */
#include "shell/KlasSpel.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "exercise/Oefening.h"
#include "exercise/RegelsOpMaat.h"
#include "exercise/frmOefening.h"
#include "inhoud/Geteld.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "klas/Computer.h"

namespace {

const QString kEigenLesId = QStringLiteral("kwekelo-groenten");

// What a screen of the class keeps: the lines chosen for the child, and when
// its question appeared.
class Koppeling final : public QObject {
public:
    Koppeling(QObject* ouder, std::unique_ptr<RegelsOpMaat> keuze) : QObject(ouder), keuze(std::move(keuze)) {}
    std::unique_ptr<RegelsOpMaat> keuze;
    QElapsedTimer sinds;
};

} // namespace

// map_ is declared before schrijver_, so it is filled by the time the writer is built from it; the
// parameter has been moved from by then. The lesson comes from the content folder in force at this
// moment, so that folder must be set before open().
KlasSpel::KlasSpel(QString map, Klas klas, bool schrijft)
    : map_(std::move(map)),
      klas_(std::move(klas)),
      schrijft_(schrijft),
      schrijver_(map_, Computer::id())
{
    std::tie(lesId_, lesNaam_) = lesVan(Paden::inhoudsMap());
}

std::unique_ptr<KlasSpel> KlasSpel::open(const QString& map, QString* melding)
{
    const Klas::Lezing lezing = Klas::lees(map);
    if (!lezing.gevonden) {
        *melding = QStringLiteral("De klas in %1 kan niet gelezen worden (%2).\nEr wordt gespeeld zonder klas: "
                                  "de kinderen typen hun naam en hun antwoorden worden niet bewaard.")
                       .arg(QDir::toNativeSeparators(map), lezing.melding);
        return nullptr;
    }
    QStringList delen;
    // A class that was found but has remarks still plays; its remarks and the one about writing
    // are joined into one message.
    if (!lezing.melding.isEmpty())
        delen << lezing.melding;
    // The answers are read for the child who plays, once chosen; what cannot
    // be read of them is the checker's and the lesson maker's to report, not
    // a message at every start.
    const bool schrijft = Antwoorden::Schrijver(map, QStringLiteral("x")).kanSchrijven();
    if (!schrijft)
        delen << QStringLiteral("In de klasmap %1 kan niet geschreven worden: de antwoorden worden deze keer niet "
                                "bewaard.")
                     .arg(QDir::toNativeSeparators(map));
    *melding = delen.join(QLatin1Char('\n'));
    return std::unique_ptr<KlasSpel>(new KlasSpel(map, lezing.klas, schrijft));
}

std::pair<QString, QString> KlasSpel::lesVan(const QString& inhoudsMap)
{
    const Inlezen::Bytes bestand =
        Inlezen::lees(QDir(inhoudsMap).filePath(QStringLiteral("les.json")), Inlezen::kMaxTekst);
    // A file that cannot be read and one that is no JSON object both give an empty object, so the
    // fallbacks below apply to either.
    const QJsonObject les = bestand.ok() ? QJsonDocument::fromJson(bestand.bytes).object() : QJsonObject();
    QString id = les.value(QStringLiteral("id")).toString();
    QString naam = les.value(QStringLiteral("naam")).toString();
    const QString hier = QFileInfo(inhoudsMap).canonicalFilePath();
    // canonicalFilePath() is empty for a folder that does not exist; without the first test two
    // missing folders would count as the same one.
    const bool eigen = !hier.isEmpty() && hier == QFileInfo(Paden::standaardInhoudsMap()).canonicalFilePath();
    if (id.isEmpty() && eigen)
        id = kEigenLesId;
    if (naam.isEmpty())
        naam = eigen ? QStringLiteral("Kwekelo") : QDir(inhoudsMap).dirName();
    return {id, naam};
}

void KlasSpel::kies(const QString& kindId)
{
    kind_ = klas_.kind(kindId) ? kindId : QString();
    // Cleared first, so that an unknown child does not go on with the standing of the one before.
    stand_ = {};
    if (!kind_.isEmpty())
        stand_ = Voortgang::bereken(Antwoorden::lees(map_, {kind_}).antwoorden);
}

void KlasSpel::neem(Antwoorden::Antwoord antwoord)
{
    if (kind_.isEmpty())
        return;
    // The answer carries its own child from here on, so one that still waits when another child is
    // chosen is written under the right id.
    antwoord.kind = kind_;
    stand_.neem(antwoord);
    if (schrijft_) {
        wachtend_.append(antwoord);
        bewaar();
    }
}

bool KlasSpel::bewaar()
{
    qsizetype klaar = 0;
    // Stops at the first failure, which keeps the answers in the order given and leaves its reason
    // in oorzaak_. With three waiting and the second failing, klaar is 1: one is removed and two
    // stay.
    while (klaar < wachtend_.size() && schrijver_.schrijf(wachtend_.at(klaar), &oorzaak_))
        ++klaar;
    wachtend_.remove(0, klaar);
    if (wachtend_.isEmpty())
        gemeld_ = 0;
    return wachtend_.isEmpty();
}

QString KlasSpel::nietBewaard()
{
    // bewaar() runs first, so the count compared is what remains after a new try. Once 2 have been
    // told, 2 stay silent and 3 give a new message; an emptied queue sets gemeld_ back to 0.
    if (bewaar() || wachtend_.size() <= gemeld_)
        return {};
    gemeld_ = wachtend_.size();
    // arg() binds to the second literal only, where %1 is the plural ending: 1 answer gives "kon",
    // 2 give "konden".
    return geteld(wachtend_.size(), QStringLiteral("%1 antwoord"), QStringLiteral("%1 antwoorden")) +
           QStringLiteral(" van vandaag kon%1 niet bewaard worden in de klasmap %2: %3.\n"
                          "Kwekelo probeert het opnieuw bij het volgende antwoord; het spel gaat gewoon door.\n"
                          "Vraag je juf of meester om hulp.")
               .arg(wachtend_.size() == 1 ? QString() : QStringLiteral("den"), QDir::toNativeSeparators(map_),
                    oorzaak_);
}

KlasSpel::~KlasSpel()
{
    // The last chance for what waits; there is no one left to tell.
    bewaar();
}

void KlasSpel::koppel(frmOefening& scherm, const Oefeningen::Oefening& rij)
{
    if (kind_.isEmpty())
        return;
    std::unique_ptr<RegelsOpMaat> keuze;
    // The standing and the date are passed as functions, so each call gives those of that moment,
    // with the answers given on this screen included.
    if (klas_.opMaat)
        keuze = std::make_unique<RegelsOpMaat>(
            [bestand = rij.vraagBestand] {
                return Paden::inhoudsPad({QStringLiteral("\\Data\\") + QLatin1String(bestand)});
            },
            rij.soort, [this] { return stand_; }, [] { return QDate::currentDate(); }, scherm.reeks().AantalOef());
    // The screen is the parent, so the chosen lines and the clock live as long as it does. As
    // context of both connections it also ends them when it goes.
    auto* koppeling = new Koppeling(&scherm, std::move(keuze));
    if (koppeling->keuze)
        scherm.reeks().kiesRegelsMet(*koppeling->keuze);
    Reeks& reeks = scherm.reeks();
    // The screen names its question file only once the first line is chosen.
    // A new question sets the countdown back to its full seconds.
    connect(&reeks, &Reeks::tijdVeranderd, koppeling, [koppeling](int tijd) {
        if (tijd == Reeks::kSeconden)
            koppeling->sinds.start();
    });
    const int nummer = rij.nummer;
    const Vraagsoort soort = rij.soort;
    // this is captured but is not the context, so the KlasSpel must outlive the verdicts of the
    // screen.
    connect(&reeks, &Reeks::oordeel, koppeling, [this, &scherm, koppeling, nummer, soort](Reeks::Uitkomst uitkomst) {
        const Vraagbestand::Vraag vraag = Vraagbestand::lees(scherm.VraagBestand, scherm.reeks().RegelNr());
        Antwoorden::Antwoord a;
        a.tijd = QDateTime::currentDateTime();
        a.lesId = lesId_;
        a.lesNaam = lesNaam_;
        a.oefening = nummer;
        a.woord = RegelsOpMaat::woord(soort, vraag.velden);
        // Without a word there is nothing to count the answer under: it reaches neither the
        // standing nor the folder.
        if (a.woord.isEmpty())
            return;
        a.uitkomst = uitkomst == Reeks::Uitkomst::Goed   ? Antwoorden::Uitkomst::Goed
                     : uitkomst == Reeks::Uitkomst::Fout ? Antwoorden::Uitkomst::Fout
                                                         : Antwoorden::Uitkomst::TijdOm;
        if (uitkomst != Reeks::Uitkomst::TijdOm) {
            // The word chosen, or the picture chosen (its file's name) by its place.
            const Vraagvelden& velden = vraagvelden(soort);
            if (velden.keuzes() == Veld::Woord) {
                // With words to choose from, txtOplossing is the answer itself; otherwise it is a
                // place counted from 1, so "2" reads keuze(1). Text that is no number gives 0 and
                // leaves gekozen empty.
                a.gekozen = scherm.txtOplossing;
            } else if (const int plek = scherm.txtOplossing.toInt(); plek >= 1 && plek <= Vraagvelden::kKeuzes) {
                const QString veld = vraag.velden.value(velden.keuze(plek - 1));
                // Backslashes become slashes first, because QFileInfo splits on a backslash only
                // on Windows.
                a.gekozen = QFileInfo(QString(veld).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
            }
        }
        // elapsed() counts milliseconds, so 2500 becomes 2.5; a clock that was never started gives
        // 0.
        a.seconden = koppeling->sinds.isValid() ? koppeling->sinds.elapsed() / 1000.0 : 0.0;
        neem(a);
    });
}
