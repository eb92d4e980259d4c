#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include "lesmaker/LesBewerking.h"

class QTimer;

// The lesson being made as a document: the folder it lives in, opening and
// making one, saving it (also elsewhere), its recovery copy, the question
// before unsaved work is left, and the pictures that become its words. It
// knows no widget: what it asks or says goes through the functions of vragen.
class LesDocument final : public QObject {
    Q_OBJECT

public:
    enum class Keuze { Opslaan, NietOpslaan, Annuleren };
    struct Vragen {
        // "Wilt u de veranderingen opslaan?"
        std::function<Keuze(const QString& tekst)> opslaan;
        // Take back a version that was not saved? True: yes.
        std::function<bool(const QString& tekst)> herstel;
        // The folder to save a copy in, starting at voorstel; empty: cancelled.
        std::function<QString(const QString& voorstel)> kiesOpslaanAls;
        std::function<void(const QString& tekst)> fout;
        std::function<void(const QString& tekst)> bericht;
    };
    Vragen vragen;

    explicit LesDocument(QObject* parent = nullptr);

    const QString& map() const { return map_; }
    bool alleenLezen() const { return alleenLezen_; }
    const Les& les() const { return bewerking_.les(); }
    LesBewerking& bewerking() { return bewerking_; }
    // Where a picture of the lesson lies.
    QString plaatjePad(const QString& bestand) const;

    // Opens the lesson in map (a content folder without our description
    // opens read-only); false with a message when it is no lesson.
    bool open(const QString& map);
    // A new, empty lesson in the lessons folder, opened; false when it cannot be made.
    bool maakNieuw(const QString& naam);
    // Takes in a shared lesson file (.kwekeles) as a new lesson and opens it.
    bool openGedeeld(const QString& bestand);
    // Saves the lesson where it is; a read-only one is saved as a copy.
    bool opslaan();
    // Saves a copy in a folder the teacher chooses and goes on there.
    void opslaanAls();
    // Asks whether to save unsaved changes; false when the teacher cancels.
    bool magVerder();

    QString herstelPad() const;
    // Keeps the unsaved lesson in its recovery file (every minute by itself).
    void bewaarHerstel();

    struct Toegevoegd {
        int woorden = 0;
        QStringList overgeslagen; // "bestand: reden"
    };
    // A word for each picture file; a word already there gets a number.
    Toegevoegd voegPlaatjesToe(const QStringList& paden);
    // A word for each picture in the folder; over the shipped lesson it
    // becomes a new lesson named after the folder. False when that cannot be made.
    bool voegMapToe(const QString& bron, Toegevoegd* toegevoegd);
    // Gives word woord the picture at pad; the reason in Dutch when it cannot.
    QString anderPlaatje(int woord, const QString& pad);

Q_SIGNALS:
    // Another lesson (or the same one anew) is in.
    void geopend();

private:
    void toonFout(const QString& tekst);

    LesBewerking bewerking_;
    QString map_;
    bool alleenLezen_ = false;
    QTimer* tmrHerstel;
};
