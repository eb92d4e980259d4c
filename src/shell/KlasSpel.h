#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

#include "klas/Antwoorden.h"
#include "klas/Klas.h"
#include "klas/Voortgang.h"

class frmOefening;
namespace Oefeningen {
struct Oefening;
}

// A run of the quiz with a class: which child plays, its answers written
// into the class folder as they are given, and its series chosen for it
// when the class practises each child's own words.
class KlasSpel final : public QObject {
    Q_OBJECT
public:
    // The class in `map`; nullptr when there is none to be read. `melding`
    // gets the one message for the adult (unreadable, children skipped,
    // answers not kept), or stays empty. No answer is read yet.
    static std::unique_ptr<KlasSpel> open(const QString& map, QString* melding);

    const Klas& klas() const { return klas_; }
    const QString& map() const { return map_; }
    // Whether answers are written (false: a read-only or unreachable folder).
    bool schrijft() const { return schrijft_; }

    // The child who plays; an empty id for none (a child not in the class).
    void kies(const QString& kindId);
    const Klas::Kind* kind() const { return klas_.kind(kind_); }
    Voortgang::Kind stand() const { return stand_; }

    // The lesson the answers are recorded under.
    const QString& lesId() const { return lesId_; }
    const QString& lesNaam() const { return lesNaam_; }
    // The id and name of the lesson in a content folder: les.json's, our own
    // content's fixed ones, or the folder's name with no id.
    static std::pair<QString, QString> lesVan(const QString& inhoudsMap);

    // Hooks an exercise screen to the child: its answers recorded, its lines
    // chosen for it. Nothing when no child of the class plays.
    void koppel(frmOefening& scherm, const Oefeningen::Oefening& rij);

    // The answer recorded and counted in the child's standing. One that
    // cannot be written now waits in memory and is written with the next.
    void neem(Antwoorden::Antwoord antwoord);
    // The answers waiting, written if they can be now; false when some
    // still wait.
    bool bewaar();
    // Answers that wait, tried once more: the one message for the adult,
    // or empty when all are written or the same ones were told already.
    QString nietBewaard();
    qsizetype wachtend() const { return wachtend_.size(); }
    ~KlasSpel() override;

private:
    KlasSpel(QString map, Klas klas, bool schrijft);

    QString map_;
    Klas klas_;
    bool schrijft_;
    Antwoorden::Schrijver schrijver_;
    QString kind_;
    Voortgang::Kind stand_;
    QString lesId_;
    QString lesNaam_;
    QList<Antwoorden::Antwoord> wachtend_; // in the order given
    QString oorzaak_;                      // why the last write failed
    qsizetype gemeld_ = 0;                 // waiting when last told
};
