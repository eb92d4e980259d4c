#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// One game at a time per user. The first start listens on a Unix-domain
// socket; a later start sends it its content folder. With the same folder the
// running game comes to the front and the later start ends; with another
// folder the later start must tell the player to close the running game
// first. A socket left behind by a game that crashed is taken over.
class EenSpel final : public QObject {
    Q_OBJECT
public:
    enum class Uitkomst {
        Eerste,       // no game ran: this one listens now
        Overgedragen, // the running game plays the same content and came forward
        AndereInhoud, // the running game plays other content
    };

    // naam: the socket's path; tests pass their own.
    explicit EenSpel(QString naam = standaardNaam(), QObject* parent = nullptr);
    ~EenSpel() override;

    // Asks a running game; when none answers, this one becomes it.
    Uitkomst begin(const QString& inhoudsMap);

    // The text a later start with other content shows.
    static QString alBezigTekst();
    static QString standaardNaam();

Q_SIGNALS:
    // A later start with the same content: the screens should come forward.
    void naarVoren();

private:
    void luister();
    void neemAan();
    void beantwoord(int verbinding, QSocketNotifier* wacht, QByteArray& gelezen);

    QByteArray pad_;
    QString inhoud_;
    int luisterSocket_ = -1;
    QSocketNotifier* luisteraar_ = nullptr;
};
