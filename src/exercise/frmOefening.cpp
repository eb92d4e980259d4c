/*
 * Runs a series of questions for the exercise screens built on it. Load reads pictures and sounds
 * and stops at "Starten"; that button and "Volgende" both lead to NieuweVraag, which shows the
 * controls, chooses a line and fills them. An answer passes the gate of reeks_, whose signals then
 * bring the verdict, the feedback, the next question or the end back to the methods here. reeks_
 * holds the line number, the time and the gate, while virtual methods supply the content and the
 * judging. A derived constructor must register its solution control before Load runs.
 */
#include "exercise/frmOefening.h"

#include <QTimer>

#include "access/Accessibility.h"
#include "access/Keys.h"
#include "exercise/Oefening.h"
#include "exercise/OefeningIndeling.h"
#include "exercise/Woordwijzer.h"
#include "inhoud/Bestanden.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "inhoud/Stemmen.h"
#include "media/Geluid.h"
#include "media/MuziekBediening.h"
#include "resources/BuiltinPictures.h"
#include "toolkit/InputGate.h"
#include "toolkit/Palette.h"

// The screen is the Qt parent and deletes the label, so callers keep a plain pointer.
Label* frmOefening::maakLabel(const QString& name, const QString& text, const QColor& colour, Qt::Alignment align)
{
    auto* label = new Label(this, name, text);
    label->setForeColor(colour);
    label->setHorizontalAlignment(align);
    return label;
}

namespace {

// A settings panel, hidden until its icon is clicked.
Frame* maakPaneel(QWidget* parent, const char* name, const QString& caption)
{
    auto* frame = new Frame(parent, QString::fromLatin1(name), caption);
    frame->setBackColor(Palette::PanelYellow);
    frame->setForeColor(Palette::DarkBlue);
    frame->hide();
    return frame;
}

// A setting, on at first.
CheckBox* maakVinkje(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new CheckBox(parent, QString::fromLatin1(name), caption);
    box->setColors(Palette::PanelYellow, Palette::Red);
    box->setChecked(true);
    return box;
}

} // namespace

// Makes the shared controls first, then places and connects them. The derived object does not
// exist yet, so the virtual methods that fill or hide a question wait until Load and NieuweVraag.
frmOefening::frmOefening(const Oefeningen::Oefening& oefening, Environment& environment, frmMuziek& muziek,
                         IGeluidSpeler& geluid, const Indeling& indeling)
    : AccessibleScreen(environment, Kind::Maximised),
      titel_(*this, QStringLiteral("  KWEKELO  %1").arg(oefening.nummer)),
      ogen_(*this, indeling.fraOgen.left, indeling.fraOgen.top, indeling.fraOgen.width, indeling.fraOgen.height),
      oefening_(oefening),
      voorlezenPlek_(indeling.cmdVoorlezen),
      geluid_(geluid),
      reeks_(environment.random, [this] { return geluid_.spreekt(); })
{
    setBackColor(Palette::ScreenGrey);
    imgGoed = BuiltinPictures::faceHappy();
    imgFout = BuiltinPictures::faceSad();

    Line1 = new Line(this, QStringLiteral("Line1"), Qt::white);
    Line2 = new Line(this, QStringLiteral("Line2"), QColor(0xF0, 0xF0, 0xF0));
    setEdgeLines(Line1, Line2);

    img01 = new ImageControl(this, QStringLiteral("img01"));
    img01->setBorder(true);
    // Passed as a function because img01 is still empty here and Load gives it another landscape
    // at each opening.
    setSurround(img01, [this] { return img01->picture(); });
    img02 = new ImageControl(this, QStringLiteral("img02"));

    shp1 = new Shape(this, QStringLiteral("shp1"), Palette::PanelYellow);

    imgControle = new ImageControl(this, QStringLiteral("imgControle"));

    imgHelp = makeIcon(*this, "imgHelp", BuiltinPictures::tileHelp(), QStringLiteral("HELP : Uitleg"));
    imgInstellen = makeIcon(*this, "imgInstellen", BuiltinPictures::tileSettings(), QStringLiteral("INSTELLINGEN"));
    imgSluiten = makeIcon(*this, "imgSluiten", BuiltinPictures::tileCloseGreen(), QStringLiteral("AFSLUITEN"));
    connect(imgHelp, &ImageControl::clicked, this, [this] { imgHelp_Click(); });
    connect(imgInstellen, &ImageControl::clicked, this, [this] { imgInstellen_Click(); });
    connect(imgSluiten, &ImageControl::clicked, this, [this] { imgSluiten_Click(); });

    for (int i = 0; i < 4; ++i) {
        imgAntwoord[i] = new ImageControl(this, indexedName("imgAntwoord", i));
        connect(imgAntwoord[i], &ImageControl::clicked, this, [this, i] { imgAntwoord_Click(i); });
    }

    lblTijd = maakLabel(QStringLiteral("lblTijd"), QStringLiteral("10"), Palette::Red, Qt::AlignHCenter);
    lblTijd2 = maakLabel(QStringLiteral("lblTijd2"), QStringLiteral("seconden over"), Palette::Navy);
    lblTijd3 = maakLabel(QStringLiteral("lblTijd3"), QStringLiteral("Je hebt nog"), Palette::Navy);
    lbl2 = maakLabel(QStringLiteral("lbl2"), QStringLiteral("op"), Palette::Red, Qt::AlignHCenter);
    lblScore = maakLabel(QStringLiteral("lblScore"), QStringLiteral("0"), Palette::Blue, Qt::AlignRight);
    lblMaxScore = maakLabel(QStringLiteral("lblMaxScore"), QStringLiteral("0"), Palette::Blue);
    lbl1 = maakLabel(QStringLiteral("lbl1"), QStringLiteral("JE SCORE IS"), Palette::Blue, Qt::AlignHCenter);
    lblOplossing2 =
        maakLabel(QStringLiteral("lblOplossing2"), QStringLiteral("Het juiste antwoord is :"), Palette::Navy);
    // The exercises give these their texts.
    lblVraag1 = maakLabel(QStringLiteral("lblVraag1"), QString(), Palette::Navy);
    lblVraag2 = maakLabel(QStringLiteral("lblVraag2"), QString(), Palette::Navy);
    lblVraag1->setAutoSize(true);
    lblVraag2->setAutoSize(true);

    cmdStarten = new Button(this, QStringLiteral("cmdStarten"), QStringLiteral("Starten"), Palette::Green);
    connect(cmdStarten, &QPushButton::clicked, this, [this] { cmdStarten_Click(); });

    cmdVolgende = new Button(this, QStringLiteral("cmdVolgende"), QStringLiteral("Volgende"), Palette::Green);
    connect(cmdVolgende, &QPushButton::clicked, this, [this] { cmdVolgende_Click(); });

    fraInstellen3 = maakPaneel(this, "fraInstellen3", QStringLiteral("geluiden ?"));
    chkGeluid = maakVinkje(fraInstellen3, "chkGeluid", QStringLiteral("aan / uit"));
    fraInstellen = maakPaneel(this, "fraInstellen", QStringLiteral("oplossen binnen de tijd ? "));
    chkTijd = maakVinkje(fraInstellen, "chkTijd", QStringLiteral("10 seconden"));
    // Qt sends clicked for a press by the user, not for setChecked from code.
    connect(chkTijd, &QCheckBox::clicked, this, [this] { chkTijd_Click(); });
    cmdInstellen = new Button(fraInstellen, QStringLiteral("cmdInstellen"), QStringLiteral("Sluiten"), Palette::Green);
    connect(cmdInstellen, &QPushButton::clicked, this, [this] { cmdInstellen_Click(); });

    // Rows name their controls, so both tables come after the controls are made; the derived class
    // lays out its own rows later.
    layOut(OefeningIndeling::kGedeeld);
    layOut(indeling.rijen);

    // Each tick, 1000 ms apart, is passed to reeks_, which does the counting and also decides
    // through aftellen when the timer runs.
    tmrTijd = makeTimer("tmrTijd", 1000, false, [this] { tmrTijd_Timer(); });
    connect(&reeks_, &Reeks::aftellen, this, [this](bool loopt) {
        if (loopt)
            tmrTijd->start();
        else
            tmrTijd->stop();
    });
    // From here on reeks_ decides when something happens and this screen decides how it looks or
    // sounds.
    connect(&reeks_, &Reeks::tijdVeranderd, this, &frmOefening::toonSeconden);
    connect(&reeks_, &Reeks::geteld, this, [this](int aantal) { lblMaxScore->setCaption(QString::number(aantal)); });
    connect(&reeks_, &Reeks::oordeel, this, &frmOefening::speelOordeel);
    connect(&reeks_, &Reeks::gescoord, this, [this](int score) { lblScore->setCaption(QString::number(score)); });
    connect(&reeks_, &Reeks::uitslag, this, &frmOefening::toonUitslag);
    connect(&reeks_, &Reeks::volgende, this, &frmOefening::toonVolgende);
    connect(&reeks_, &Reeks::einde, this, &frmOefening::EindeReeks);
    muziekBediening_ = new MuziekBediening(*this, muziek, MuziekBediening::Plek::Oefening);

    // Keys 1 to 4 answer with the answers as they stand on the screen, row by
    // row; Enter and Space press "Starten" or "Volgende". Both go through the
    // clicks, so the answer gate holds for them as well.
    QList<QWidget*> antwoorden;
    for (ImageControl* antwoord : imgAntwoord) {
        antwoorden << antwoord;
        antwoord->setAvailable([this] { return reeks_.MagAntwoorden(); });
    }
    keys().setDigitControls(Accessibility::readingOrder(antwoorden));
    keys().setDefaultButtons({cmdStarten, cmdVolgende});

    // Without voices none of the read-aloud controls is made, which is why later code tests their
    // pointers first. It has to happen here, as derived constructors call volgWoord right after
    // this one.
    if (Stemmen::zijnEr())
        maakVoorlezen();
}

namespace {

// The loudspeaker fills its button, whatever the screen's scale.
class Luidspreker final : public Button {
public:
    explicit Luidspreker(QWidget* parent)
        : Button(parent, QStringLiteral("cmdVoorlezen"), QString(), Palette::PanelYellow)
    {
        setIcon(QIcon(BuiltinPictures::speaker()));
        setAccessibleName(QStringLiteral("woord voorlezen"));
        setToolTip(QStringLiteral("woord voorlezen"));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        Button::resizeEvent(event);
        // Multiplies before dividing, to lose less in whole numbers: a button of 60 by 39 gives 39
        // * 3 / 4 = 29, where 39 / 4 * 3 would give 27.
        const int zijde = std::min(width(), height()) * 3 / 4;
        setIconSize(QSize(zijde, zijde));
    }
};

} // namespace

void frmOefening::maakVoorlezen()
{
    fraVoorlezen = maakPaneel(this, "fraVoorlezen", QStringLiteral("voorlezen ?"));
    chkVoorlezen = maakVinkje(fraVoorlezen, "chkVoorlezen", QStringLiteral("aan / uit"));
    layOut(OefeningIndeling::kVoorlezen);

    cmdVoorlezen = new Luidspreker(this);
    place(cmdVoorlezen, voorlezenPlek_);
    // NieuweVraag shows it again when the setting is on.
    cmdVoorlezen->hide();
    connect(cmdVoorlezen, &QPushButton::clicked, this, [this] { cmdVoorlezen_Click(); });
    // Beside 1 to 4 and Enter: the key that says the word again.
    keys().setKeyButton(Qt::Key_0, cmdVoorlezen);

    // Open while words are read aloud and the child may answer: a word asked
    // for just before an answer is not said over the right word, and with
    // the setting off a held press answers as any press does.
    woordwijzer_ = new Woordwijzer(
        this, [this](const QString& woord) { zeg({woord}); }, [this] { return voorlezen() && reeks_.MagAntwoorden(); });
}

// The pointer is tested first, so a screen without voices answers false.
bool frmOefening::voorlezen() const
{
    return chkVoorlezen && chkVoorlezen->isChecked();
}

// Callers need not look at the setting: with reading aloud off, the words are dropped.
void frmOefening::zeg(const QStringList& woorden)
{
    if (voorlezen())
        geluid_.zeg(woorden);
}

// Does nothing without voices, so the exercises can call it unconditionally. The function is kept
// and asked for the word later; bij combines the ways in which the word may be called up.
void frmOefening::volgWoord(QWidget* control, std::function<QString()> woord, int bij)
{
    if (woordwijzer_)
        woordwijzer_->volg(control, std::move(woord), bij);
}

void frmOefening::cmdVoorlezen_Click()
{
    zeg(voorleesWoorden());
}

// One source for this path, so that what bereidVoor reads ahead is found again by Load.
QString frmOefening::collagePad()
{
    return Paden::inhoudsPad({QStringLiteral("\\Beeld"), QLatin1Char('\\') + QLatin1String(Bestanden::kOefening)});
}

// Results are ignored on purpose: Load asks for the collage again and reports it if it fails.
void frmOefening::bereidVoor()
{
    (void)Inlezen::bewaar(collagePad(), Inlezen::Vorm::Ingepakt);
    // Each opening reads another landscape; reading one now loads the reader.
    (void)Inlezen::leesPlaatje(
        Paden::inhoudsPad({QStringLiteral("\\Beeld"), QLatin1Char('\\') + Bestanden::landschap(1)}));
}

// Covers the two shared tables and the two of the exercise. A table that is laid out but left out
// here would not have its fonts loaded ahead.
void frmOefening::laadLetters(const Indeling& indeling, std::span<const LayoutRow> eigen, double scale)
{
    loadFonts(OefeningIndeling::kGedeeld, scale);
    loadFonts(OefeningIndeling::kVoorlezen, scale);
    loadFonts(indeling.rijen, scale);
    loadFonts(eigen, scale);
}

// Called after the exercise has stacked its own controls, so that these end up in front of them.
void frmOefening::stapelPanelenBoven()
{
    // The settings panels and "Volgende" lie above the tune panel.
    stack({fraVoorlezen, fraInstellen3, fraInstellen, cmdVolgende, cmdStarten, cmdVoorlezen,
           muziekBediening()->fraMuziek, ogen().fraOgen});
}

// Brings the screen to its starting state. It also runs after the settings are closed and when the
// child wants another series, so it must undo whatever a question left behind.
void frmOefening::Load()
{
    ogen_.setUp();
    titel_.setUp();

    environment_.random.reseed();
    // Gives 1 up to the number of landscapes, as long as next() stays below 1. With 8 landscapes
    // and 0.4 the sum is 4.2, cut off to 4.
    const int n = static_cast<int>(environment_.random.next() * Bestanden::aantalLandschappen() + 1);
    const QString landschap =
        Paden::inhoudsPad({QStringLiteral("\\Beeld"), QLatin1Char('\\') + Bestanden::landschap(n)});
    const QString groenten6 = collagePad();
    Problemen problemen;
    // From the picture caches when the file is unchanged; read again only to say what is wrong.
    auto meld = [&problemen](const QString& pad) {
        const Probleem::Soort fout = Inlezen::leesPlaatje(pad).fout;
        problemen << Probleem{Paden::relatief(pad), 0, -1, fout, Inlezen::plaatjeFout(fout)};
    };
    // The collage is kept at the size shown, made from the picture read ahead
    // (kept packed between the openings).
    if (!Inlezen::bewaar(groenten6, Inlezen::Vorm::Ingepakt))
        meld(groenten6);
    // Read for this opening alone: kept in the pixmap cache, the landscapes of
    // ten openings would stay in memory after the exercise closes.
    const Inlezen::Plaatje landschapGelezen = Inlezen::leesPlaatje(landschap);
    if (!landschapGelezen.ok())
        problemen << Probleem{Paden::relatief(landschap), 0, -1, landschapGelezen.fout,
                              Inlezen::plaatjeFout(landschapGelezen.fout)};
    // Tested after both pictures, so that one message can name both. The return matters: the
    // screen has been left by then.
    if (!problemen.isEmpty()) {
        meldEnVerlaat(problemen, false);
        return;
    }
    img01->setPicture(QPixmap::fromImage(landschapGelezen.beeld));
    // The path is captured by value, because the function can be called after Load has returned.
    img02->setFittedPicture([groenten6] { return Inlezen::beeld(groenten6); });
    img02->hide();
    img01->show();

    for (ImageControl* antwoord : imgAntwoord)
        antwoord->setCursor(curHand);
    imgControle->hide();

    reeks_.zetKlaar();

    GeluidGoed = LeesGeluid(QLatin1String(Bestanden::kGoed));
    GeluidFout = LeesGeluid(QLatin1String(Bestanden::kFout));

    VerbergVraag();
    // Enter and Space work through these two buttons, so the one not wanted is disabled as well as
    // hidden.
    cmdVolgende->setEnabled(false);
    cmdVolgende->hide();
    cmdStarten->setEnabled(true);
    cmdStarten->show();
}

void frmOefening::fieldPlaced()
{
    // The landscape's frame marks the window's edge; a window wider or
    // taller than the field continues the landscape past it instead.
    img01->setBorder(!continuesDownwards());
}

// oplossing_ is used without a test, so each exercise must have set it. The exercise's own
// controls come last.
void frmOefening::VerbergVraag()
{
    for (QWidget* w : std::initializer_list<QWidget*>{imgControle, lblVraag1, lblVraag2, lblOplossing2, lbl1, lbl2,
                                                      lblScore, lblMaxScore, lblTijd, lblTijd2, lblTijd3}) {
        w->hide();
    }
    for (ImageControl* antwoord : imgAntwoord) {
        antwoord->hide();
        antwoord->setEnabled(false);
    }
    ogen_.fraOgen->hide();
    if (cmdVoorlezen)
        cmdVoorlezen->hide();
    oplossing_->hide();
    verbergEigenVraag();
}

// Prepares the screen, then the time, then the question itself. The gate is opened last, by
// openVraag, once the question has been read without problems.
void frmOefening::NieuweVraag()
{
    img01->hide();
    img02->show();
    ogen_.fraOgen->show();
    cmdStarten->setEnabled(false);
    cmdStarten->hide();
    lblVraag1->show();
    lblVraag2->show();
    lbl1->show();
    lbl2->show();
    lblScore->show();
    lblMaxScore->show();
    for (ImageControl* antwoord : imgAntwoord) {
        antwoord->show();
        antwoord->setEnabled(true);
    }
    toonEigenVraag();
    if (cmdVoorlezen)
        cmdVoorlezen->setVisible(voorlezen());
    lblOplossing2->hide();
    imgControle->hide();
    oplossing_->hide();
    ToonTijd();
    StartTijd();
    // On false the problem has been reported and the screen left, so nothing more may be done
    // here. The same holds for LeesVraag.
    if (!KiesRegel())
        return;
    if (!LeesVraag())
        return;
    // reeks_ hears first whether a word follows, and can then ask through spreekt() whether it
    // still sounds. Exercises without opening words give false here.
    const bool openingsWoord = voorlezen() && !openingsWoorden().isEmpty();
    reeks_.openVraag(openingsWoord);
    if (openingsWoord)
        zeg(openingsWoorden());
}

// The two functions of this name answer different questions. True from reeks_ means that the file
// must be checked now; true from this one means that the question can go on. VraagBestand is set
// on that first pass and serves the rest of the series.
bool frmOefening::KiesRegel()
{
    if (!reeks_.KiesRegel())
        return true;
    VraagBestand = Paden::inhoudsPad({QStringLiteral("\\Data\\") + QLatin1String(oefening_.vraagBestand)});
    // A broken file is reported before the first question, not in the middle of a series.
    const Problemen problemen = Vraagbestand::controleer(VraagBestand, oefening_.soort);
    if (!problemen.isEmpty()) {
        meldEnVerlaat(problemen, true);
        return false;
    }
    return true;
}

// Keeps the order of plaatjeVakken, because LeesVraag matches size j with control j. In the word
// quiz the right picture gives two sizes: its answer box and the box beside the score.
QList<QSize> frmOefening::maten(const QStringList& velden, int i) const
{
    QList<QSize> uit;
    for (const ImageControl* vak : plaatjeVakken(velden, i))
        uit << vak->size();
    return uit;
}

// Reads and checks the whole question before filling a control, so a faulty line is reported
// without being shown in part.
bool frmOefening::LeesVraag()
{
    const Vraagbestand::Vraag vraag = Vraagbestand::lees(VraagBestand, reeks_.RegelNr());
    Problemen problemen;
    // Each picture read once, drawn at the size of each control that shows
    // it; the full decode is not kept. A control of another size by the time
    // it paints reads the file again.
    QList<std::pair<QString, Vraagplaatje>> plaatjes;
    if (!vraag.ok) {
        problemen << vraag.probleem;
    } else {
        problemen << Vraagbestand::regelProblemen(oefening_.soort, vraag.velden, VraagBestand, reeks_.RegelNr());
        problemen << Vraagbestand::leesPlaatjes(
            oefening_.soort, vraag.velden, VraagBestand, reeks_.RegelNr(), [&](int i, const QString& pad) {
                const QList<QSize> opMaat = maten(vraag.velden, i);
                // Takes the picture that bereidVolgendeVoor had drawn ahead at these sizes. If
                // there is none, as at the first question, it is drawn now.
                std::optional<Vraagplaatje> plaatje = voorbereiding_.neem(pad, opMaat);
                if (!plaatje) {
                    // The stamp is taken before the reading. If the file changes in between, the
                    // result is stored under the old stamp and not taken for that of the new file.
                    const std::optional<Bekeken::Stempel> stempel = Bekeken::stempel(pad);
                    plaatje = maakVraagplaatje(pad, opMaat);
                    if (stempel)
                        Bekeken::onthoud(Bekeken::Wat::Plaatje, pad, *stempel, plaatje->fout);
                }
                plaatjes.append({pad, *plaatje});
                // Handing back the outcome lets leesPlaatjes turn a failure into a problem for the
                // list.
                return plaatje->fout;
            });
    }
    // This question has taken its pictures; an empty list leaves no work until the next one is
    // prepared.
    voorbereiding_.begin({});
    if (!problemen.isEmpty()) {
        meldEnVerlaat(problemen, true);
        return false;
    }
    vulVraag(vraag.velden);
    // The place in the list is used as the picture number, which holds because each call above
    // appends one entry; the calls must come in order from 0.
    for (int i = 0; i < plaatjes.size(); ++i) {
        const QList<ImageControl*> vakken = plaatjeVakken(vraag.velden, i);
        // Named copies: clang 14 cannot capture a structured binding.
        const QString pad = plaatjes.at(i).first;
        const auto& plaatje = plaatjes.at(i).second;
        for (int j = 0; j < vakken.size(); ++j) {
            // Drawn as maakVraagplaatje draws; another control makes its own.
            const QImage getekend = vakken.at(j)->keepsOpaqueShape() ? plaatje.maten.value(j) : QImage();
            // The function holds its own copy of the path, since it can be called long after this
            // loop.
            vakken.at(j)->setFittedPicture(
                [pad] { return ImageControl::pixmapPixels(Inlezen::leesPlaatje(pad).beeld); }, getekend);
        }
    }
    return true;
}

// Runs while the child looks at the feedback, to shorten the wait after "Volgende". Problems are
// passed over in silence here: LeesVraag meets them again and reports them.
void frmOefening::bereidVolgendeVoor()
{
    const int regel = reeks_.volgendeRegel();
    // No next line, or no file chosen yet, means there is nothing to prepare.
    if (regel <= 0 || VraagBestand.isEmpty())
        return;
    const Vraagbestand::Vraag vraag = Vraagbestand::lees(VraagBestand, regel);
    // A line with too few fields stops here, before its fields are used to find pictures and
    // boxes.
    if (!vraag.ok || vraag.velden.size() < Vraagbestand::kMinVelden)
        return;
    QList<Voorbereiding::Opdracht> opdrachten;
    const QStringList paden = Vraagbestand::plaatjes(oefening_.soort, vraag.velden);
    for (int i = 0; i < paden.size(); ++i) {
        // Uses the same maten as LeesVraag, so that the sizes prepared are the sizes asked for.
        // Skipping an empty path leaves the number i of the others unchanged.
        if (!paden.at(i).isEmpty())
            opdrachten.append({paden.at(i), maten(vraag.velden, i)});
    }
    voorbereiding_.begin(std::move(opdrachten));
}

void frmOefening::cmdStarten_Click()
{
    reeks_.start();
    NieuweVraag();
}

// The button is put away before the new question is built, so it cannot be pressed again during
// that question.
void frmOefening::cmdVolgende_Click()
{
    reeks_.vervolg();
    cmdVolgende->setEnabled(false);
    cmdVolgende->hide();
    NieuweVraag();
}

// Mouse, digit keys and the words of the picture quiz all come through here, so this one test
// holds for each of them. The pick is stored first because isJuist reads it.
void frmOefening::imgAntwoord_Click(int index)
{
    if (!reeks_.MagAntwoorden())
        return;
    neemAntwoord(index);
    Controleer();
}

void frmOefening::Controleer()
{
    reeks_.antwoord(isJuist());
}

// Plays the verdict and names the right word, whether the answer was right or not. When the time
// ran out no button was chosen, so none is marked.
void frmOefening::speelOordeel(Reeks::Uitkomst uitkomst)
{
    const bool juist = uitkomst == Reeks::Uitkomst::Goed;
    if (chkGeluid->isChecked())
        geluid_.speel(juist ? GeluidGoed : GeluidFout);
    zeg({juistWoord()});
    if (uitkomst != Reeks::Uitkomst::TijdOm)
        markeerKnop(juist);
}

// Time running out counts as wrong here: it gets the sad face and the name "fout". The answers
// stay disabled until NieuweVraag.
void frmOefening::toonUitslag(Reeks::Uitkomst uitkomst)
{
    const bool juist = uitkomst == Reeks::Uitkomst::Goed;
    imgControle->setPicture(juist ? imgGoed : imgFout);
    imgControle->setAccessibleName(juist ? QStringLiteral("goed") : QStringLiteral("fout"));
    imgControle->show();
    oplossing_->show();
    lblOplossing2->show();
    for (ImageControl* antwoord : imgAntwoord)
        antwoord->setEnabled(false);
    // What the child pressed while the sound played was pressed before the
    // feedback showed: it must not skip it.
    InputGate::dropQueued();
}

void frmOefening::toonVolgende()
{
    // The signal can come after the screen has closed; then there is no button to show.
    if (isClosed())
        return;
    cmdVolgende->setEnabled(true);
    cmdVolgende->show();
    bereidVolgendeVoor();
}

void frmOefening::EindeReeks()
{
    if (isClosed())
        return;
    const bool opnieuw = environment_.dialogs.askYesNo(this, reeks_.eindTekst(), QStringLiteral("EINDE !"));
    // Tested again because the screen can be closed while the question box is open.
    if (isClosed())
        return;
    // Another series starts from Load, so the child sees "Starten" again and gets a newly drawn
    // landscape.
    if (opnieuw)
        Load();
    else
        verlaat();
}

// For exercises that mark no button, such as the word quiz.
void frmOefening::markeerKnop(bool) {}

// Empty by default, so a question opens in silence unless an exercise has a word to say.
QStringList frmOefening::openingsWoorden() const
{
    return {};
}

// Suits an exercise whose word is the question. The picture quiz overrides it, since there the
// right word is the answer.
QStringList frmOefening::voorleesWoorden() const
{
    return {juistWoord()};
}

void frmOefening::ToonTijd()
{
    const bool zichtbaar = chkTijd->isChecked();
    lblTijd->setVisible(zichtbaar);
    lblTijd2->setVisible(zichtbaar);
    lblTijd3->setVisible(zichtbaar);
}

// The same tick governs the visible clock and the counting, and it is read anew for each question.
void frmOefening::StartTijd()
{
    reeks_.StartTijd(chkTijd->isChecked());
}

void frmOefening::toonSeconden(int tijd)
{
    lblTijd2->setCaption(Reeks::tijdTekst(tijd));
    lblTijd->setCaption(QString::number(tijd));
}

void frmOefening::tmrTijd_Timer()
{
    reeks_.tik();
}

// Breaks the series off: cmdInstellen_Click goes on to Load and not back to the question. Closing
// reeks_ first keeps the series from going on behind the panels, and both buttons go so that no
// question can start.
void frmOefening::imgInstellen_Click()
{
    reeks_.sluit();
    fraInstellen->show();
    fraInstellen3->show();
    if (fraVoorlezen)
        fraVoorlezen->show();
    cmdStarten->setEnabled(false);
    cmdStarten->hide();
    cmdVolgende->setEnabled(false);
    cmdVolgende->hide();
}

// Changes what is visible and leaves the counting alone. Closing the panel runs Load, which hides
// the clock again until a question starts.
void frmOefening::chkTijd_Click()
{
    ToonTijd();
}

void frmOefening::cmdInstellen_Click()
{
    fraInstellen->hide();
    fraInstellen3->hide();
    if (fraVoorlezen)
        fraVoorlezen->hide();
    Load();
}

void frmOefening::imgHelp_Click()
{
    environment_.navigator.openHelp(*this);
}

void frmOefening::imgSluiten_Click()
{
    verlaat();
}

void frmOefening::verlaat()
{
    // A word still sounding goes with the screen.
    if (voorlezen())
        geluid_.zeg({});
    environment_.navigator.leaveExercise(*this);
}

// Closing the window takes the same way out as the icon, so a spoken word is silenced here too.
void frmOefening::closeRequested()
{
    imgSluiten_Click();
}

// Reports the problems in one message and leaves the exercise; callers must return straight after.
// With vragenbestand true the text comes from Vraagbestand, otherwise the lines gathered here are
// put into the message about a missing picture.
void frmOefening::meldEnVerlaat(const Problemen& problemen, bool vragenbestand)
{
    QStringList regels;
    for (const Probleem& p : problemen)
        regels << p.melding();
    // Closed before the message appears, so the series does not go on while it is being read.
    reeks_.sluit();
    const QString tekst =
        vragenbestand
            ? Vraagbestand::bericht(problemen)
            : QStringLiteral("Deze oefening kan niet beginnen: een plaatje van het programma ontbreekt.\n\n") +
                  regels.join(QLatin1Char('\n')) +
                  QStringLiteral("\n\nVraag een volwassene om het programma opnieuw te installeren. "
                                 "Je gaat nu terug naar het menu.");
    environment_.dialogs.reportProblem(this, tekst, QStringLiteral("Kwekelo"));
    // The screen can be closed while the message is open; leaving it a second time is avoided.
    if (!isClosed())
        environment_.navigator.leaveExercise(*this);
}
