#include "exercise/frmOefening.h"

#include <QFontMetrics>
#include <QTimer>

#include "access/Accessibility.h"
#include "access/Keys.h"
#include "exercise/Oefeningen.h"
#include "exercise/Reeks.h"
#include "exercise/Woordwijzer.h"
#include "inhoud/Bestanden.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "inhoud/Stemmen.h"
#include "media/Geluid.h"
#include "media/MuziekBediening.h"
#include "resources/BuiltinPictures.h"
#include "state/Algemeen.h"
#include "toolkit/InputGate.h"
#include "toolkit/Palette.h"

Label* frmOefening::maakLabel(QWidget* parent, const char* name, const QString& text, const QRect& twips, double points,
                              bool bold, const QColor& colour, Qt::Alignment align)
{
    auto* label = new Label(parent, QString::fromLatin1(name), text);
    label->setForeColor(colour);
    label->setHorizontalAlignment(align);
    setFontPt(label, Palette::arial(), points, bold);
    place(label, twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

namespace {

const Oefeningen::Oefening& rij(int nummer)
{
    const Oefeningen::Oefening* oefening = Oefeningen::met(nummer);
    Q_ASSERT(oefening);
    return *oefening;
}

} // namespace

frmOefening::frmOefening(Environment& environment, frmMuziek& muziek, IGeluidSpeler& geluid, int nummer,
                         const Indeling& indeling)
    : AccessibleScreen(environment, Kind::Maximised),
      titel(*this, QStringLiteral("  KWEKELO  %1").arg(nummer)),
      ogen(*this, indeling.fraOgen.x(), indeling.fraOgen.y(), indeling.fraOgen.width(), indeling.fraOgen.height()),
      oefening_(rij(nummer)),
      voorlezenPlek_(indeling.cmdVoorlezen),
      geluid_(geluid)
{
    setBackColor(Palette::ScreenGrey);
    imgGoed = BuiltinPictures::faceHappy();
    imgFout = BuiltinPictures::faceSad();

    Line1 = new Line(this, QStringLiteral("Line1"), Qt::white);
    place(Line1, 0, 8385, 12000, 30);
    Line2 = new Line(this, QStringLiteral("Line2"), QColor(0xF0, 0xF0, 0xF0));
    place(Line2, 11985, 0, 30, 8415);

    img01 = new ImageControl(this, QStringLiteral("img01"));
    img01->setBorder(true);
    place(img01, indeling.img01.x(), indeling.img01.y(), indeling.img01.width(), indeling.img01.height());
    img02 = new ImageControl(this, QStringLiteral("img02"));
    place(img02, indeling.img02.x(), indeling.img02.y(), indeling.img02.width(), indeling.img02.height());

    shp1 = new Shape(this, QStringLiteral("shp1"), Palette::PanelYellow);
    place(shp1, 120, 7440, 3735, 855);

    imgControle = new ImageControl(this, QStringLiteral("imgControle"));
    place(imgControle, indeling.imgControle.x(), indeling.imgControle.y(), indeling.imgControle.width(),
          indeling.imgControle.height());

    imgHelp = makeIcon(*this, "imgHelp", BuiltinPictures::tileHelp(), QStringLiteral("HELP : Uitleg"), 1680, 7560);
    imgInstellen =
        makeIcon(*this, "imgInstellen", BuiltinPictures::tileSettings(), QStringLiteral("INSTELLINGEN"), 2400, 7560);
    imgSluiten =
        makeIcon(*this, "imgSluiten", BuiltinPictures::tileCloseGreen(), QStringLiteral("AFSLUITEN"), 3120, 7560);
    connect(imgHelp, &ImageControl::clicked, this, [this] { imgHelp_Click(); });
    connect(imgInstellen, &ImageControl::clicked, this, [this] { imgInstellen_Click(); });
    connect(imgSluiten, &ImageControl::clicked, this, [this] { imgSluiten_Click(); });

    for (int i = 0; i < 4; ++i) {
        imgAntwoord[i] = new ImageControl(this, indexedName("imgAntwoord", i));
        const QRect& r = indeling.imgAntwoord[i];
        place(imgAntwoord[i], r.x(), r.y(), r.width(), r.height());
    }

    lblTijd = maakLabel(this, "lblTijd", QStringLiteral("10"), {2160, 6840, 495, 495}, 21.75, true, Palette::Red,
                        Qt::AlignHCenter);
    lblTijd2 = maakLabel(this, "lblTijd2", QStringLiteral("seconden over"), {2760, 6960, 2415, 495}, 15.75, true,
                         Palette::Navy);
    lblTijd3 =
        maakLabel(this, "lblTijd3", QStringLiteral("Je hebt nog"), {240, 6960, 1935, 495}, 15.75, true, Palette::Navy);
    lbl2 = maakLabel(this, "lbl2", QStringLiteral("op"), indeling.lbl2, 24, true, Palette::Red, Qt::AlignHCenter);
    lblScore =
        maakLabel(this, "lblScore", QStringLiteral("0"), indeling.lblScore, 27.75, true, Palette::Blue, Qt::AlignRight);
    lblMaxScore = maakLabel(this, "lblMaxScore", QStringLiteral("0"), indeling.lblMaxScore, 27.75, true, Palette::Blue);
    lbl1 = maakLabel(this, "lbl1", QStringLiteral("JE SCORE IS"), indeling.lbl1, 15.75, true, Palette::Blue,
                     Qt::AlignHCenter);
    lblOplossing2 = maakLabel(this, "lblOplossing2", QStringLiteral("Het juiste antwoord is :"), indeling.lblOplossing2,
                              15.75, true, Palette::Navy);
    // The exercises give these their texts and places.
    lblVraag1 = maakLabel(this, "lblVraag1", QString(), {240, 120, 0, 435}, 18, true, Palette::Navy);
    lblVraag2 = maakLabel(this, "lblVraag2", QString(), {240, 0, 0, 435}, 18, true, Palette::Navy);
    lblVraag1->setAutoSize(true);
    lblVraag2->setAutoSize(true);

    cmdStarten = new Button(this, QStringLiteral("cmdStarten"), QStringLiteral("Starten"), Palette::Green);
    setFontPt(cmdStarten, Palette::arial(), 18);
    place(cmdStarten, 3960, 840, 1815, 735);
    connect(cmdStarten, &QPushButton::clicked, this, [this] { cmdStarten_Click(); });

    cmdVolgende = new Button(this, QStringLiteral("cmdVolgende"), QStringLiteral("Volgende"), Palette::Green);
    setFontPt(cmdVolgende, Palette::arial(), 18);
    place(cmdVolgende, indeling.cmdVolgende.x(), indeling.cmdVolgende.y(), indeling.cmdVolgende.width(),
          indeling.cmdVolgende.height());
    connect(cmdVolgende, &QPushButton::clicked, this, [this] { cmdVolgende_Click(); });

    auto panel = [this](const char* name, const QString& caption, const QRect& twips) {
        auto* frame = new Frame(this, QString::fromLatin1(name), caption);
        frame->setBackColor(Palette::PanelYellow);
        frame->setForeColor(Palette::DarkBlue);
        setFontPt(frame, Palette::arial(), 14.25);
        place(frame, twips.x(), twips.y(), twips.width(), twips.height());
        frame->hide();
        return frame;
    };
    auto check = [this](QWidget* parent, const char* name, const QString& caption, const QRect& twips) {
        auto* box = new CheckBox(parent, QString::fromLatin1(name), caption);
        box->setColors(Palette::PanelYellow, Palette::Red);
        setFontPt(box, Palette::arial(), 15.75, true);
        place(box, twips.x(), twips.y(), twips.width(), twips.height());
        box->setChecked(true);
        return box;
    };
    fraInstellen3 = panel("fraInstellen3", QStringLiteral("geluiden ?"), {240, 5040, 3615, 855});
    // Taller than the design's 255 twips, which cut off the lower part of the
    // caption, and centred on the same line; it stays clear of the frame.
    chkGeluid = check(fraInstellen3, "chkGeluid", QStringLiteral("aan / uit"), {240, 435, 2535, 345});
    fraInstellen = panel("fraInstellen", QStringLiteral("oplossen binnen de tijd ? "), {240, 5880, 3615, 1455});
    chkTijd = check(fraInstellen, "chkTijd", QStringLiteral("10 seconden"), {120, 360, 2415, 420});
    connect(chkTijd, &QCheckBox::clicked, this, [this] { chkTijd_Click(); });
    cmdInstellen = new Button(fraInstellen, QStringLiteral("cmdInstellen"), QStringLiteral("Sluiten"), Palette::Green);
    setFontPt(cmdInstellen, Palette::arial(), 15.75);
    place(cmdInstellen, 1200, 840, 1095, 495);
    connect(cmdInstellen, &QPushButton::clicked, this, [this] { cmdInstellen_Click(); });

    tmrTijd = makeTimer("tmrTijd", 1000, false, [this] { tmrTijd_Timer(); });
    muziekBediening = new MuziekBediening(*this, muziek, MuziekBediening::Plek::Oefening);

    // Keys 1 to 4 answer with the answers as they stand on the screen, row by
    // row; Enter and Space press "Starten" or "Volgende". Both go through the
    // clicks, so the answer gate holds for them as well.
    QList<QWidget*> antwoorden;
    for (ImageControl* antwoord : imgAntwoord) {
        antwoorden << antwoord;
        antwoord->setAvailable([] { return Algemeen::MagAntwoorden; });
    }
    keys().setDigitControls(Accessibility::readingOrder(antwoorden));
    keys().setDefaultButtons({cmdStarten, cmdVolgende});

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
        const int zijde = std::min(width(), height()) * 3 / 4;
        setIconSize(QSize(zijde, zijde));
    }
};

} // namespace

void frmOefening::maakVoorlezen()
{
    // Above "geluiden ?", in the same style and at the same pitch as the two
    // panels below it.
    fraVoorlezen = new Frame(this, QStringLiteral("fraVoorlezen"), QStringLiteral("voorlezen ?"));
    fraVoorlezen->setBackColor(Palette::PanelYellow);
    fraVoorlezen->setForeColor(Palette::DarkBlue);
    setFontPt(fraVoorlezen, Palette::arial(), 14.25);
    place(fraVoorlezen, 240, 4200, 3615, 855);
    fraVoorlezen->hide();
    chkVoorlezen = new CheckBox(fraVoorlezen, QStringLiteral("chkVoorlezen"), QStringLiteral("aan / uit"));
    chkVoorlezen->setColors(Palette::PanelYellow, Palette::Red);
    setFontPt(chkVoorlezen, Palette::arial(), 15.75, true);
    place(chkVoorlezen, 240, 435, 2535, 345);
    chkVoorlezen->setChecked(true);

    cmdVoorlezen = new Luidspreker(this);
    const QRect& r = voorlezenPlek_;
    place(cmdVoorlezen, r.x(), r.y(), r.width(), r.height());
    cmdVoorlezen->hide();
    connect(cmdVoorlezen, &QPushButton::clicked, this, [this] { cmdVoorlezen_Click(); });
    // Beside 1 to 4 and Enter: the key that says the word again.
    keys().setKeyButton(Qt::Key_0, cmdVoorlezen);

    woordwijzer_ = new Woordwijzer(this, [this](const QString& woord) { zeg({woord}); });
}

bool frmOefening::voorlezen() const
{
    return chkVoorlezen && chkVoorlezen->isChecked();
}

void frmOefening::zeg(const QStringList& woorden)
{
    if (voorlezen())
        geluid_.zeg(woorden);
}

void frmOefening::volgWoord(QWidget* control, std::function<QString()> woord, int bij)
{
    if (woordwijzer_)
        woordwijzer_->volg(control, std::move(woord), bij);
}

void frmOefening::cmdVoorlezen_Click()
{
    zeg(voorleesWoorden());
}

QString frmOefening::collagePad()
{
    return Paden::inhoudsPad({QStringLiteral("\\Beeld"), QLatin1Char('\\') + QLatin1String(Bestanden::kOefening)});
}

void frmOefening::bereidVoor()
{
    (void)Inlezen::beeld(collagePad());
    // Each opening reads another landscape; reading one now loads the reader.
    (void)Inlezen::leesPlaatje(
        Paden::inhoudsPad({QStringLiteral("\\Beeld"), QLatin1Char('\\') + Bestanden::landschap(1)}));
    QFont vet(Palette::arial());
    vet.setBold(true);
    (void)QFontMetrics(vet).height();
}

void frmOefening::Load()
{
    ogen.setUp();
    titel.setUp();

    environment_.random.reseed();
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
    // The collage is kept at the size shown, made from the picture read ahead.
    if (Inlezen::beeld(groenten6).isNull())
        meld(groenten6);
    const QPixmap achtergrond = Inlezen::pixmap(landschap);
    if (achtergrond.isNull())
        meld(landschap);
    if (!problemen.isEmpty()) {
        meldEnVerlaat(problemen, false);
        return;
    }
    img01->setPicture(achtergrond);
    img02->setFittedPicture([groenten6] { return Inlezen::beeld(groenten6); });
    img02->hide();
    img01->show();

    zetAntwoordPointers();
    imgControle->hide();

    volgorde.Vervolg = false;
    Aantal = 0;
    lblMaxScore->setCaption(QStringLiteral("0"));
    Score = 0;
    lblScore->setCaption(QStringLiteral("0"));
    txtAantalOef = QStringLiteral("10");

    GeluidGoed = LeesGeluid(QLatin1String(Bestanden::kGoed));
    GeluidFout = LeesGeluid(QLatin1String(Bestanden::kFout));

    Algemeen::MagAntwoorden = false;
    VerbergVraag();
    cmdVolgende->setEnabled(false);
    cmdVolgende->hide();
    cmdStarten->setEnabled(true);
    cmdStarten->show();
}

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
    ogen.fraOgen->hide();
    if (cmdVoorlezen)
        cmdVoorlezen->hide();
    verbergEigenVraag();
}

void frmOefening::NieuweVraag()
{
    img01->hide();
    img02->show();
    ogen.fraOgen->show();
    cmdStarten->setEnabled(false);
    cmdStarten->hide();
    lblVraag1->show();
    lblVraag2->show();
    toonEigenVraag();
    lbl1->show();
    lbl2->show();
    lblScore->show();
    lblMaxScore->show();
    toonAntwoorden();
    if (cmdVoorlezen)
        cmdVoorlezen->setVisible(voorlezen());
    wisFeedback();
    ToonTijd();
    StartTijd();
    if (!KiesRegel())
        return;
    if (!LeesVraag())
        return;
    Algemeen::MagAntwoorden = true;
    openingsWoord_ = false;
    if (voorlezen() && !openingsWoorden().isEmpty()) {
        zeg(openingsWoorden());
        openingsWoord_ = true;
    }
}

bool frmOefening::KiesRegel()
{
    const bool eerste = !volgorde.Vervolg;
    volgorde.kiesRegel(environment_.random);
    if (!eerste)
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

bool frmOefening::LeesVraag()
{
    const Vraagbestand::Vraag vraag = Vraagbestand::lees(VraagBestand, volgorde.RegelNr);
    Problemen problemen;
    QList<QPixmap> plaatjes;
    if (!vraag.ok) {
        problemen << vraag.probleem;
    } else {
        problemen << Vraagbestand::regelProblemen(oefening_.soort, vraag.velden, VraagBestand, volgorde.RegelNr);
        const Vraagbestand::Plaatjes gelezen =
            Vraagbestand::leesPlaatjes(oefening_.soort, vraag.velden, VraagBestand, volgorde.RegelNr);
        problemen << gelezen.problemen;
        for (const QImage& beeld : gelezen.beelden)
            plaatjes << QPixmap::fromImage(beeld);
    }
    if (!problemen.isEmpty()) {
        meldEnVerlaat(problemen, true);
        return false;
    }
    vulVraag(vraag.velden, plaatjes);
    return true;
}

void frmOefening::cmdStarten_Click()
{
    volgorde.trekStap(environment_.random);
    NieuweVraag();
}

void frmOefening::cmdVolgende_Click()
{
    volgorde.Vervolg = true;
    cmdVolgende->setEnabled(false);
    cmdVolgende->hide();
    NieuweVraag();
}

void frmOefening::Controleer()
{
    beoordeel(isJuist() ? Uitkomst::Goed : Uitkomst::Fout);
}

void frmOefening::beoordeel(Uitkomst uitkomst)
{
    if (uitkomst == Uitkomst::TijdOm)
        tmrTijd->stop();
    Algemeen::MagAntwoorden = false;
    ++Aantal;
    lblMaxScore->setCaption(QString::number(Aantal));
    const bool juist = uitkomst == Uitkomst::Goed;
    if (chkGeluid->isChecked())
        geluid_.speel(juist ? GeluidGoed : GeluidFout);
    zeg({juistWoord()});
    if (uitkomst != Uitkomst::TijdOm)
        markeerKnop(juist);
    if (juist)
        ++Score;
    lblScore->setCaption(QString::number(Score));
    imgControle->setPicture(juist ? imgGoed : imgFout);
    imgControle->setAccessibleName(juist ? QStringLiteral("goed") : QStringLiteral("fout"));
    imgControle->show();
    toonOplossing();
    lblOplossing2->show();
    for (ImageControl* antwoord : imgAntwoord)
        antwoord->setEnabled(false);
    // What the child pressed while the sound played was pressed before the
    // feedback showed: it must not skip it.
    InputGate::dropQueued();
    if (isClosed())
        return;
    EindeReeks();
}

void frmOefening::EindeReeks()
{
    if (Reeks::waarde(txtAantalOef) > Aantal) {
        cmdVolgende->setEnabled(true);
        cmdVolgende->show();
        return;
    }
    const bool opnieuw = environment_.dialogs.askYesNo(this, Reeks::eindBericht(txtAantalOef, lblScore->caption()),
                                                       QStringLiteral("EINDE !"));
    if (isClosed())
        return;
    if (opnieuw)
        Load();
    else
        verlaat();
}

void frmOefening::ToonTijd()
{
    const bool zichtbaar = chkTijd->isChecked();
    lblTijd->setVisible(zichtbaar);
    lblTijd2->setVisible(zichtbaar);
    lblTijd3->setVisible(zichtbaar);
}

void frmOefening::StartTijd()
{
    Tijd = 10;
    lblTijd->setCaption(QStringLiteral("10"));
    lblTijd2->setCaption(QStringLiteral("seconden over"));
    if (chkTijd->isChecked())
        tmrTijd->start();
    else
        tmrTijd->stop();
}

void frmOefening::tmrTijd_Timer()
{
    if (!Algemeen::MagAntwoorden)
        return;
    // A child who listens to the question loses no time.
    if (openingsWoord_ && geluid_.spreekt())
        return;
    openingsWoord_ = false;
    --Tijd;
    lblTijd2->setCaption(Reeks::tijdTekst(Tijd));
    lblTijd->setCaption(QString::number(Tijd));
    if (Tijd > 0)
        return;
    beoordeel(Uitkomst::TijdOm);
}

void frmOefening::imgInstellen_Click()
{
    tmrTijd->stop();
    fraInstellen->show();
    fraInstellen3->show();
    if (fraVoorlezen)
        fraVoorlezen->show();
    Algemeen::MagAntwoorden = false;
    cmdStarten->setEnabled(false);
    cmdStarten->hide();
    cmdVolgende->setEnabled(false);
    cmdVolgende->hide();
}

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

void frmOefening::closeRequested()
{
    imgSluiten_Click();
}

void frmOefening::meldEnVerlaat(const Problemen& problemen, bool vragenbestand)
{
    QStringList regels;
    for (const Probleem& p : problemen)
        regels << p.melding();
    tmrTijd->stop();
    Algemeen::MagAntwoorden = false;
    const QString tekst =
        vragenbestand
            ? Vraagbestand::bericht(problemen)
            : QStringLiteral("Deze oefening kan niet beginnen: een plaatje van het programma ontbreekt.\n\n") +
                  regels.join(QLatin1Char('\n')) +
                  QStringLiteral("\n\nVraag een volwassene om het programma opnieuw te installeren. "
                                 "Je gaat nu terug naar het menu.");
    environment_.dialogs.reportProblem(this, tekst, QStringLiteral("Kwekelo"));
    if (!isClosed())
        environment_.navigator.leaveExercise(*this);
}
