#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <future>
#include <optional>

#include "inhoud/Bekeken.h"
#include "inhoud/Probleem.h"

// A question's picture made for the controls that show it: the file decoded
// once, drawn at each control's size as a fitted picture is drawn
// (ImageControl::drawnImage), and the decode let go.
struct Vraagplaatje {
    Probleem::Soort fout = Probleem::Soort::Geen;
    QList<QImage> maten; // one for each size asked, in that order; none when fout
    bool ok() const { return fout == Probleem::Soort::Geen; }
};

// Safe on any thread; remembers nothing (Bekeken). A picture without
// transparency is drawn in its own shape (ImageControl::setKeepOpaqueShape),
// as the controls of a question's pictures show it.
Vraagplaatje maakVraagplaatje(const QString& pad, const QList<QSize>& maten);

// The pictures of the next question, made on a thread of their own while
// the child looks at the feedback. What the screen takes is what it would
// have made itself: a picture asked for at other sizes, or whose file changed
// since, is not given.
class Voorbereiding {
public:
    struct Opdracht {
        QString pad;
        QList<QSize> maten;
    };

    Voorbereiding() = default;
    Voorbereiding(const Voorbereiding&) = delete;
    Voorbereiding& operator=(const Voorbereiding&) = delete;
    // Waits for the thread.
    ~Voorbereiding();

    // Forgets what was made before and makes these.
    void begin(QList<Opdracht> opdrachten);
    // What was made of `pad` at `maten`, taken out; waits while it is being
    // made. What was found is remembered as reading the picture would.
    std::optional<Vraagplaatje> neem(const QString& pad, const QList<QSize>& maten);
    // Waits until what was begun is made.
    void wacht();
    // Whether anything is being made or waits to be taken.
    bool leeg() const { return !bezig_.valid() && klaar_.isEmpty(); }

private:
    struct Klaar {
        Opdracht opdracht;
        std::optional<Bekeken::Stempel> stempel; // taken before the file was read
        Vraagplaatje plaatje;
    };
    std::future<QList<Klaar>> bezig_;
    QList<Klaar> klaar_;
};
