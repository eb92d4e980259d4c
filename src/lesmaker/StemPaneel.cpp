/*
 * Records, plays, replaces and removes the voice file of the word last given to toon. A click on
 * cmdOpnemen opens microfoon_, after which tmrOpname moves its samples into opname_ until that is
 * klaar; afronden then makes a klank of them and bewaar writes it to stemPad_. A chosen sound file
 * joins that path at bewaar. Playing decodes the file first and lets tmrAfspelen wait for the
 * loudspeaker. The buttons follow from the stored paths, the files on disk and whether opname_ has
 * a value, so knoppen has to run after a change in one of these.
 */
#include "lesmaker/StemPaneel.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include "audio/AudioOutput.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Stemmen.h"
#include "inhoud/VeiligSchrijven.h"
#include "lesmaker/GeluidBestand.h"
#include "media/Golfbeeld.h"

namespace {

constexpr int kTikMs = 30;
// Longest wait for the loudspeaker, about 50 ticks of kTikMs; after it the decoded voice is
// dropped unheard.
constexpr int kWachtOpLuidsprekerMs = 1500;
// Both texts have their shortcut on the m, so Alt+M keeps working when geenMicrofoon swaps them.
const QString kOpnemen = QStringLiteral("● Opne&men");
const QString kGeenMicrofoon = QStringLiteral("● Geen &microfoon");

QPushButton* knop(QWidget* ouder, const char* naam, const QString& tekst, const QString& uitleg)
{
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QLatin1String(naam));
    k->setToolTip(uitleg);
    k->setAccessibleDescription(uitleg);
    return k;
}

// Divides as double to keep the fraction: 33075 samples / 22050 = 1.5, shown with the Dutch comma
// as "1,5".
QString seconden(const Stemklank::Klank& klank)
{
    return QLocale(QLocale::Dutch).toString(double(klank.size()) / Stemklank::kRate, 'f', 1);
}

} // namespace

StemPaneel::StemPaneel(QWidget* parent) : QGroupBox(QStringLiteral("Stem"), parent)
{
    setObjectName(QStringLiteral("StemPaneel"));
    // Called anew for each recording, so a replacement set after construction is used from the
    // next click on.
    maakMicrofoon = [] { return makeSdlAudioCapture(); };
    kiesGeluid = [this] {
        return QFileDialog::getOpenFileName(
            this, QStringLiteral("Geluid kiezen"), QStandardPaths::writableLocation(QStandardPaths::MusicLocation),
            QStringLiteral("Geluiden (%1);;Alle bestanden (*)").arg(GeluidBestand::patronen()));
    };

    cmdOpnemen = knop(this, "cmdOpnemen", kOpnemen,
                      QStringLiteral("Neem het woord op met de microfoon (hoogstens 3 seconden; de opname stopt "
                                     "vanzelf na het woord)"));
    cmdAfspelen = knop(this, "cmdAfspelen", QStringLiteral("▶ &Afspelen"), QStringLiteral("Laat het woord horen"));
    cmdStemWeg = knop(this, "cmdStemWeg", QStringLiteral("Stem verwijderen"), QString());
    cmdGeluidKiezen = knop(this, "cmdGeluidKiezen", QStringLiteral("&Geluid kiezen…"),
                           QStringLiteral("Kies een opgenomen geluid (WAV, FLAC, Ogg, MP3 …) als stem van het woord"));
    barNiveau = new QProgressBar(this);
    barNiveau->setObjectName(QStringLiteral("barNiveau"));
    barNiveau->setAccessibleName(QStringLiteral("Geluidsniveau"));
    barNiveau->setRange(0, 100);
    barNiveau->setTextVisible(false);
    barNiveau->setMaximumHeight(10);
    lblStem = new QLabel(this);
    lblStem->setObjectName(QStringLiteral("lblStem"));
    lblStem->setWordWrap(true);

    auto* laag = new QGridLayout(this);
    laag->addWidget(cmdOpnemen, 0, 0);
    laag->addWidget(cmdAfspelen, 0, 1);
    laag->addWidget(cmdStemWeg, 1, 0);
    laag->addWidget(cmdGeluidKiezen, 1, 1);
    laag->addWidget(barNiveau, 2, 0, 1, 2);
    laag->addWidget(lblStem, 3, 0, 1, 2);

    tmrOpname = new QTimer(this);
    tmrOpname->setInterval(kTikMs);
    connect(tmrOpname, &QTimer::timeout, this, &StemPaneel::tmrOpname_Timer);
    tmrAfspelen = new QTimer(this);
    tmrAfspelen->setInterval(kTikMs);
    connect(tmrAfspelen, &QTimer::timeout, this, &StemPaneel::tmrAfspelen_Timer);
    connect(cmdOpnemen, &QPushButton::clicked, this, &StemPaneel::opnemen);
    connect(cmdAfspelen, &QPushButton::clicked, this, &StemPaneel::afspelen);
    connect(cmdStemWeg, &QPushButton::clicked, this, &StemPaneel::stemWeg);
    connect(cmdGeluidKiezen, &QPushButton::clicked, this, &StemPaneel::geluidKiezen);
    // No word is set yet, so this leaves the four buttons disabled until toon brings one.
    knoppen();
}

// The timers and child widgets still exist here, as QWidget deletes them after this body, so
// stopOpname can still use them.
StemPaneel::~StemPaneel()
{
    stopOpname();
}

void StemPaneel::toon(const QString& woord, const QString& stemPad, const QString& computerStem)
{
    // The same values again change nothing: a running recording goes on and the message in lblStem
    // stays.
    if (woord == woord_ && stemPad == stemPad_ && computerStem == computerStem_)
        return;
    // This runs knoppen for the old word, which may write that word's refusal in lblStem; hence
    // the label is cleared after it, and knoppen runs again once the new values are in.
    stopOpname();
    woord_ = woord;
    stemPad_ = stemPad;
    computerStem_ = computerStem;
    lblStem->clear();
    knoppen();
}

// Looks at the disk on each call and remembers nothing, so a voice stored or removed shows in the
// buttons after a new call.
void StemPaneel::knoppen()
{
    const bool kan = !woord_.isEmpty() && Stemmen::magStem(woord_) && !stemPad_.isEmpty();
    const bool eigen = kan && QFileInfo(stemPad_).isFile();
    const bool opname = opname_.has_value();
    // Not switched off while recording, because the same button then stops it.
    cmdOpnemen->setEnabled(kan);
    cmdGeluidKiezen->setEnabled(kan && !opname);
    cmdAfspelen->setEnabled(!opname && (eigen || (kan && QFileInfo(computerStem_).isFile())));
    cmdStemWeg->setEnabled(!opname && eigen);
    // Over a shipped word the own voice goes and the computer's comes back.
    cmdStemWeg->setText(computerStem_.isEmpty() ? QStringLiteral("&Stem verwijderen")
                                                : QStringLiteral("Computer&stem terug"));
    cmdStemWeg->setToolTip(computerStem_.isEmpty() ? QStringLiteral("Verwijder de stem van dit woord")
                                                   : QStringLiteral("Verwijder uw opname: Kwekelo zegt het woord "
                                                                    "weer met de computerstem"));
    if (!kan && !woord_.isEmpty() && !Stemmen::magStem(woord_))
        lblStem->setText(QStringLiteral("Dit woord kan geen stem krijgen: het begint met een punt of bevat een "
                                        "schuine streep."));
}

// Starts a recording, or ends the running one by hand; the latter goes through afronden like a
// recording that ended by itself.
void StemPaneel::opnemen()
{
    if (opname_) {
        opname_->stop();
        afronden();
        return;
    }
    // opname_ is still empty here, so a failure leaves the panel out of recording mode and a next
    // click tries a new microphone.
    microfoon_ = maakMicrofoon();
    if (!microfoon_ || !microfoon_->open()) {
        microfoon_.reset();
        geenMicrofoon(QStringLiteral("Er is geen microfoon gevonden. Sluit er een aan en klik opnieuw op "
                                     "Opnemen, of kies een opgenomen geluid met \"Geluid kiezen…\"."));
        return;
    }
    AudioOutput::instance().stopWord();
    // A voice still waiting for the loudspeaker would otherwise start to play into the recording.
    tmrAfspelen->stop();
    // From here on neemtOp is true; it has to be set before knoppen, which reads it to block the
    // other buttons.
    opname_.emplace();
    cmdOpnemen->setText(QStringLiteral("■ Stoppen"));
    cmdOpnemen->setToolTip(QStringLiteral("Stop de opname nu"));
    lblStem->setText(QStringLiteral("Zeg het woord nu…"));
    knoppen();
    tmrOpname->start();
}

void StemPaneel::tmrOpname_Timer()
{
    if (!opname_ || !microfoon_)
        return;
    std::vector<std::int16_t> samples;
    // A lost device ends the recording without storing the part already heard. stopOpname goes
    // first, since it puts the normal button text back over that of geenMicrofoon.
    if (!microfoon_->take(samples)) {
        stopOpname();
        geenMicrofoon(QStringLiteral("De microfoon is weggevallen tijdens de opname; er is niets opgeslagen."));
        return;
    }
    opname_->voeg(samples.data(), samples.size());
    barNiveau->setValue(int(opname_->niveau() * 100.0f));
    if (opname_->klaar())
        afronden();
}

void StemPaneel::afronden()
{
    // A copy, because stopOpname empties opname_ while its samples are still needed below.
    const Opname opname = *opname_;
    stopOpname();
    const Stemklank::Klank klank = opname.klank();
    // Returns before bewaar, so an earlier voice of the word stays on disk.
    if (klank.empty()) {
        lblStem->setText(QStringLiteral("Er was niets te horen. Probeer het nog eens, wat dichter bij de microfoon."));
        return;
    }
    bewaar(klank, QStringLiteral("Opgenomen: %1 seconden."));
}

// Also called when nothing is being recorded, by toon and the destructor, so it copes with an
// empty microfoon_ and opname_. It undoes both the "Stoppen" and the "Geen microfoon" text.
void StemPaneel::stopOpname()
{
    tmrOpname->stop();
    if (microfoon_)
        microfoon_->close();
    microfoon_.reset();
    opname_.reset();
    barNiveau->setValue(0);
    cmdOpnemen->setText(kOpnemen);
    cmdOpnemen->setToolTip(QStringLiteral("Neem het woord op met de microfoon (hoogstens 3 seconden; de opname "
                                          "stopt vanzelf na het woord)"));
    knoppen();
}

void StemPaneel::geenMicrofoon(const QString& tekst)
{
    cmdOpnemen->setText(kGeenMicrofoon);
    cmdOpnemen->setToolTip(tekst);
    lblStem->setText(tekst);
}

// The %1 in bericht becomes the length in seconds. When writing fails, the reason is shown and
// stemVeranderd is not sent.
void StemPaneel::bewaar(const Stemklank::Klank& klank, const QString& bericht)
{
    QString fout;
    if (!VeiligSchrijven::schrijf(stemPad_, Stemklank::naarWav(klank), &fout)) {
        lblStem->setText(fout);
        return;
    }
    lblStem->setText(bericht.arg(seconden(klank)));
    knoppen();
    // Sent last, so that a listener finds the file written and the buttons up to date.
    Q_EMIT stemVeranderd();
}

void StemPaneel::afspelen()
{
    // The own voice goes before the computer's.
    const QString pad = QFileInfo(stemPad_).isFile() ? stemPad_ : computerStem_;
    std::vector<float> samples = decodeerGolfbeeld(Inlezen::lees(pad, Stemmen::kMaxStem).bytes);
    if (samples.empty()) {
        lblStem->setText(QStringLiteral("Deze stem kan niet afgespeeld worden."));
        return;
    }
    // The loudspeaker opens on its own thread at the first word; without
    // one there is nothing to hear, as in the quiz.
    AudioOutput::instance().request();
    teSpelen_ = std::move(samples);
    wachtOpLuidspreker_.start();
    tmrAfspelen->start();
}

// Plays as soon as there is a device, gives up after kWachtOpLuidsprekerMs, and until then returns
// with the timer still running.
void StemPaneel::tmrAfspelen_Timer()
{
    AudioOutput& luidspreker = AudioOutput::instance();
    if (luidspreker.hasDevice())
        luidspreker.playWord(std::move(teSpelen_));
    else if (wachtOpLuidspreker_.elapsed() < kWachtOpLuidsprekerMs)
        return;
    // Empties the samples after a timeout too; after the move their state is otherwise
    // unspecified.
    teSpelen_.clear();
    tmrAfspelen->stop();
}

void StemPaneel::stemWeg()
{
    if (!QFile::remove(stemPad_)) {
        lblStem->setText(QStringLiteral("De stem kon niet verwijderd worden."));
        return;
    }
    lblStem->setText(computerStem_.isEmpty() ? QStringLiteral("De stem is verwijderd.")
                                             : QStringLiteral("Kwekelo zegt dit woord weer met de computerstem."));
    knoppen();
    Q_EMIT stemVeranderd();
}

void StemPaneel::geluidKiezen()
{
    // Empty when the dialog was cancelled; the panel then stays as it was.
    const QString pad = kiesGeluid();
    if (pad.isEmpty())
        return;
    const GeluidBestand::Gelezen gelezen = GeluidBestand::lees(pad);
    if (!gelezen.fout.isEmpty()) {
        lblStem->setText(QStringLiteral("%1: %2.").arg(QFileInfo(pad).fileName(), gelezen.fout));
        return;
    }
    // The sound is written as a new file at stemPad_, so the voice no longer depends on the chosen
    // file.
    bewaar(gelezen.klank, QStringLiteral("Het geluid is de stem van dit woord (%1 seconden)."));
}
