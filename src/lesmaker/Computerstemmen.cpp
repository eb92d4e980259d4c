/*
 * Gives the words of a lesson a computer-made voice, tells which voice each has, and lets the
 * teacher respell one. bijwerken hands the words that need a voice to maker_, whose results come
 * back in klaar; there a success is announced with stemGemaakt, and the voice the teacher asked
 * for is played. toon and merk look at the stored .wav files, using the map_ and alleenLezen_ that
 * bijwerken last set, so it has to run before them when the lesson changes. Playing is split in
 * two: speel decodes and asks for the loudspeaker, and a timer hands the samples over once there
 * is a device.
 */
#include "lesmaker/Computerstemmen.h"

#include <QBoxLayout>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>

#include "audio/AudioOutput.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Stemmen.h"
#include "media/Golfbeeld.h"

namespace {

constexpr int kSoortRol = Qt::UserRole + 41; // the voice's kind, as shown
constexpr int kTikMs = 20;
// With a tick of 20 ms this comes to about 75 looks for a device before the sound is dropped.
constexpr int kWachtOpLuidsprekerMs = 1500;

// The word as usual, its voice in small grey letters at the right.
class SoortWeergave final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const QString soort = index.data(kSoortRol).toString();
        if (soort.isEmpty())
            return;
        // The view uses this painter for the next items too, so the small font and grey pen must
        // not stay behind in it.
        painter->save();
        QFont klein = option.font;
        klein.setPointSizeF(klein.pointSizeF() * 0.85);
        painter->setFont(klein);
        painter->setPen(option.palette.color(QPalette::PlaceholderText));
        painter->drawText(option.rect.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, soort);
        painter->restore();
    }
};

// Reading, removing and playing a voice all build the path here, so they keep agreeing on one file
// per word.
QString stemPad(const QString& map, const QString& woord)
{
    return map + QStringLiteral("/Geluid/Woorden/") + woord + QStringLiteral(".wav");
}

} // namespace

// Builds the field inside veld_ but places neither veld_ nor lblGeenEspeak in a layout of the
// window; both just get ouder as their parent. The timer and the list's delegate have parents too,
// so nothing here needs deleting by hand.
Computerstemmen::Computerstemmen(QWidget* ouder, QListWidget* lijst) : QObject(ouder)
{
    veld_ = new QWidget(ouder);
    auto* kolom = new QVBoxLayout(veld_);
    kolom->setContentsMargins(0, 0, 0, 0);
    auto* rij = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Zo klinkt het:"), veld_);
    txtKlinkt = new QLineEdit(veld_);
    txtKlinkt->setObjectName(QStringLiteral("txtKlinkt"));
    txtKlinkt->setAccessibleName(QStringLiteral("Zo klinkt het"));
    txtKlinkt->setPlaceholderText(QStringLiteral("bijvoorbeeld oo-ber-zjie-ne"));
    txtKlinkt->setToolTip(QStringLiteral("Zegt de computerstem het woord verkeerd? Schrijf hier hoe het klinkt, in "
                                         "gewone letters, en klik op ▶."));
    label->setBuddy(txtKlinkt);
    cmdKlinkt = new QPushButton(QStringLiteral("▶"), veld_);
    cmdKlinkt->setObjectName(QStringLiteral("cmdKlinkt"));
    cmdKlinkt->setAccessibleName(QStringLiteral("Zo laten klinken en afspelen"));
    cmdKlinkt->setToolTip(QStringLiteral("Maak de computerstem zo en speel hem af"));
    cmdKlinkt->setMaximumWidth(cmdKlinkt->fontMetrics().height() * 3);
    lblGeenEspeak = new QLabel(
        QStringLiteral("De lesmaker kan geen computerstemmen maken: espeak-ng ontbreekt. Al het andere werkt."), ouder);
    lblGeenEspeak->setObjectName(QStringLiteral("lblGeenEspeak"));
    lblGeenEspeak->setWordWrap(true);
    lblGeenEspeak->hide();
    kolom->addWidget(label);
    rij->addWidget(txtKlinkt, 1);
    rij->addWidget(cmdKlinkt);
    kolom->addLayout(rij);
    lblKlinkt = new QLabel(veld_);
    lblKlinkt->setObjectName(QStringLiteral("lblKlinkt"));
    lblKlinkt->setWordWrap(true);
    lblKlinkt->hide();
    kolom->addWidget(lblKlinkt);

    tmrSpelen = new QTimer(this);
    tmrSpelen->setInterval(kTikMs);
    connect(tmrSpelen, &QTimer::timeout, this, &Computerstemmen::tmrSpelen_Timer);
    connect(cmdKlinkt, &QPushButton::clicked, this, &Computerstemmen::klinktGevraagd);
    connect(txtKlinkt, &QLineEdit::returnPressed, this, &Computerstemmen::klinktGevraagd);
    connect(&maker_, &Computerstem::Maker::klaar, this, &Computerstemmen::klaar);
    // The label has to be shown before toon runs: toon reads lblGeenEspeak->isHidden() to decide
    // whether the field may be used. With the two swapped, the field would stay enabled for the
    // current word.
    connect(&maker_, &Computerstem::Maker::geenProgramma, this, [this] {
        lblGeenEspeak->show();
        toon(woord_);
    });
    // A view does not take ownership of its delegate, hence the list as its parent.
    lijst->setItemDelegate(new SoortWeergave(lijst));
    // Comes last because toon touches the field, the button and both labels. With no word chosen
    // it leaves the field empty and disabled.
    toon({});
}

// Call it again after each change of the lesson. It only queues work: the voices arrive later
// through klaar, one signal per word.
void Computerstemmen::bijwerken(const QString& map, const QStringList& woorden, bool alleenLezen)
{
    map_ = map;
    // Without a folder there is no place to write a voice, so that counts as read-only. toon then
    // disables the field and merk takes its read-only branch.
    alleenLezen_ = alleenLezen || map.isEmpty();
    if (alleenLezen_)
        return;
    for (const QString& woord : Computerstem::nodig(map, woorden)) {
        // Three outcomes: a word that passes both tests is queued; one that magStem accepts but
        // probleem objects to loses a computer voice it may still have; one that magStem refuses
        // is left alone, without its path being looked at.
        if (Computerstem::probleem(woord).isEmpty() && Stemmen::magStem(woord)) {
            maker_.maak(map, woord);
            continue;
        }
        // One the computer cannot say is named under Problems; the voice of
        // its old name would say the wrong word.
        if (Stemmen::magStem(woord) && Computerstem::lees(stemPad(map, woord)).soort == Computerstem::Soort::Computer)
            QFile::remove(stemPad(map, woord));
    }
}

// Remembers the word for klinktGevraagd, and clears the error of an earlier attempt. An empty word
// gets a default Stem, so no file is read for it.
void Computerstemmen::toon(const QString& woord)
{
    woord_ = woord;
    lblKlinkt->hide();
    const Computerstem::Stem stem = woord.isEmpty() ? Computerstem::Stem() : Computerstem::lees(stemPad(map_, woord));
    // The respelling is filled in only from a voice the computer made; otherwise the field is
    // emptied, so that the spelling of the previous word does not stay behind.
    txtKlinkt->setText(stem.soort == Computerstem::Soort::Computer ? stem.klinkt : QString());
    // The teacher's own voice is hers: the computer does not speak over it.
    const bool kan = !woord.isEmpty() && !alleenLezen_ && Stemmen::magStem(woord) &&
                     stem.soort != Computerstem::Soort::Eigen && lblGeenEspeak->isHidden();
    // Field and button go on and off together; klinktGevraagd relies on that, testing just the
    // button although Return in the field leads there as well.
    txtKlinkt->setEnabled(kan);
    cmdKlinkt->setEnabled(kan);
}

// Read-only lessons are judged by which file exists, the user's own folder first. For an editable
// lesson the file itself tells its kind, since own and computer voices share one path there.
void Computerstemmen::merk(QListWidgetItem* item, const QString& woord) const
{
    Computerstem::Soort soort = Computerstem::Soort::Geen;
    if (alleenLezen_) {
        // The shipped words: the computer's voice, unless an own one goes before it.
        if (QFileInfo(Stemmen::gebruikersMap() + QLatin1Char('/') + woord + QStringLiteral(".wav")).isFile())
            soort = Computerstem::Soort::Eigen;
        else if (!map_.isEmpty() && QFileInfo(stemPad(map_, woord)).isFile())
            soort = Computerstem::Soort::Computer;
    } else if (!map_.isEmpty()) {
        soort = Computerstem::lees(stemPad(map_, woord)).soort;
    }
    const QString naam = Computerstem::naam(soort);
    // SoortWeergave paints this text beside the word, and paints nothing when it is empty.
    item->setData(kSoortRol, naam);
    // Just the "Stem: " line is replaced and the other lines of the tooltip stay, so calling merk
    // again does not pile up voice lines.
    QStringList tip = item->toolTip().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    tip.removeIf([](const QString& regel) { return regel.startsWith(QLatin1String("Stem: ")); });
    tip << QStringLiteral("Stem: %1").arg(naam);
    item->setToolTip(tip.join(QLatin1Char('\n')));
}

void Computerstemmen::klinktGevraagd()
{
    if (woord_.isEmpty() || !cmdKlinkt->isEnabled())
        return;
    // Trimmed, so that a stray blank at either end does not count as a new spelling and cause the
    // voice to be made again.
    const QString klinkt = txtKlinkt->text().trimmed();
    const Computerstem::Stem stem = Computerstem::lees(stemPad(map_, woord_));
    // Set before maak, so that klaar can tell this word from those bijwerken queued. There is room
    // for one: asking for a second word before the first is done means the first is made but not
    // played.
    teHoren_ = woord_;
    // Said as it is already: heard at once.
    if (stem.soort == Computerstem::Soort::Computer && stem.woord == woord_ && stem.klinkt == klinkt) {
        speel(stemPad(map_, woord_));
        return;
    }
    maker_.maak(map_, woord_, klinkt);
}

// Runs for background voices as well as for the one asked for. Just the latter shows its error or
// is played; a background failure passes silently here. stemGemaakt follows each success.
void Computerstemmen::klaar(const QString& woord, const QString& fout)
{
    if (woord == teHoren_) {
        teHoren_.clear();
        lblKlinkt->setText(fout);
        lblKlinkt->setVisible(!fout.isEmpty());
        if (fout.isEmpty())
            speel(stemPad(map_, woord));
    }
    if (fout.isEmpty())
        Q_EMIT stemGemaakt(woord);
}

// Reads at most as far as Stemmen::kMaxStem allows, and does nothing when no samples come out. A
// second call before the first sound started replaces its samples and begins the wait anew.
void Computerstemmen::speel(const QString& pad)
{
    std::vector<float> samples = decodeerGolfbeeld(Inlezen::lees(pad, Stemmen::kMaxStem).bytes);
    if (samples.empty())
        return;
    // The device may not be there yet after this request, which is why the samples are kept in
    // spelen_ and the timer looks for it.
    AudioOutput::instance().request();
    spelen_ = std::move(samples);
    wachtOpLuidspreker_.start();
    tmrSpelen->start();
}

// With a device the samples are handed over; without one the timer keeps ticking until 1500 ms
// have passed, after which the sound is dropped. Returning early is what keeps the timer running.
void Computerstemmen::tmrSpelen_Timer()
{
    AudioOutput& luidspreker = AudioOutput::instance();
    if (luidspreker.hasDevice())
        luidspreker.playWord(std::move(spelen_));
    else if (wachtOpLuidspreker_.elapsed() < kWachtOpLuidsprekerMs)
        return;
    // Reached after playing and after giving up. A moved-from vector has no guaranteed contents,
    // so it is cleared in both cases.
    spelen_.clear();
    tmrSpelen->stop();
}
