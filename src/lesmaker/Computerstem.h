#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>

#include "lesmaker/Stemklank.h"

class QProcess;

// A lesson word's computer voice: said by eSpeak NG's Dutch voice as the
// shipped voices are (the same speed, the same pronunciation table, the same
// trimming and loudness), unless the teacher recorded or chose a voice. A
// teacher who hears it said wrong writes how it sounds in Dutch spelling
// ("oo-ber-zjie-ne"); that respelling is said instead. The voice file is the
// word's own Geluid/Woorden/<woord>.wav, marked inside (a LIST chunk the
// quiz skips) as a computer voice, with the word it says and the respelling,
// so the marker travels with the file when the lesson is shared.
namespace Computerstem {

enum class Soort { Geen, Eigen, Computer };

struct Stem {
    Soort soort = Soort::Geen;
    QString woord;  // Computer: the word it says (an older name after a rename)
    QString klinkt; // Computer: the respelling it was made from, or empty
};

// What the voice file at pad is.
Stem lees(const QString& pad);

// "eigen stem", "computerstem" or "geen stem".
QString naam(Soort soort);

// Why eSpeak NG cannot say this text as a word (Dutch), or empty: nothing
// to say, digits, signs.
QString probleem(const QString& tekst);

// The phonemes of the pronunciation table, by word; a missing or broken
// table gives none.
QHash<QString, QString> leesTabel(const QString& pad);
// The shipped table (Data/uitspraak.tsv of the shipped content).
const QHash<QString, QString>& tabel();

// What eSpeak NG is given to say: the respelling (without its hyphens), or
// the table's phonemes, or the word.
QString tekst(const QString& woord, const QString& klinkt, const QHash<QString, QString>& tabel);

// The program, found on PATH; empty when eSpeak NG is missing. A test points
// elsewhere with zetProgramma (an empty string: found anew).
QString programma();
void zetProgramma(const QString& pad);

// eSpeak NG's WAVE output as a voice: trimmed, at the voices' loudness;
// empty when it holds no sound.
Stemklank::Klank uitEspeak(const QByteArray& wav);

// A voice file with its marker.
QByteArray naarWav(const Stemklank::Klank& klank, const QString& woord, const QString& klinkt);

// Makes the computer voice of woord in the lesson folder map now and waits
// for it; false with the reason in Dutch.
bool maakNu(const QString& map, const QString& woord, const QString& klinkt, QString* fout);

// Any text said now (a child's name), as a voice file with its marker;
// empty with the reason in Dutch when it cannot be said.
QByteArray zeg(const QString& tekst, QString* fout);
// The words of a lesson that should get a computer voice now: no voice, or
// a computer voice of another word (renamed), or of another respelling.
QStringList nodig(const QString& map, const QStringList& woorden);

// Makes computer voices one after the other in the background (eSpeak NG
// runs as its own process), so the window stays responsive.
class Maker : public QObject {
    Q_OBJECT
public:
    explicit Maker(QObject* parent = nullptr);
    ~Maker() override;

    // Queues woord (again, if it waits already: the latest respelling wins).
    void maak(const QString& map, const QString& woord, const QString& klinkt = QString());
    bool bezig() const;

Q_SIGNALS:
    // A voice was written (fout empty), or could not be made.
    void klaar(const QString& woord, const QString& fout);
    // eSpeak NG is missing: emitted once.
    void geenProgramma();

private:
    struct Opdracht {
        QString map, woord, klinkt;
    };
    void volgende();
    void afgerond();

    std::deque<Opdracht> wacht_;
    QProcess* proces_ = nullptr;
    Opdracht nu_;
    bool gemeld_ = false;
};

} // namespace Computerstem
