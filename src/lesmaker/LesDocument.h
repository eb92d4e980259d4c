#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <QDateTime>
#include <QList>

#include <functional>
#include <memory>

#include "lesmaker/LesBewerking.h"
#include "lesmaker/UitMap.h"

class QLocalServer;
class QLockFile;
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
        // The lesson on disk changed since it was opened here: save over it? True: yes.
        std::function<bool(const QString& tekst)> overschrijven;
        std::function<void(const QString& tekst)> fout;
        std::function<void(const QString& tekst)> bericht;
    };
    Vragen vragen;

    explicit LesDocument(QObject* parent = nullptr);
    ~LesDocument() override;

    const QString& map() const { return map_; }
    bool alleenLezen() const { return alleenLezen_; }
    const Les& les() const { return bewerking_.les(); }
    LesBewerking& bewerking() { return bewerking_; }
    // Where a picture of the lesson lies.
    QString plaatjePad(const QString& bestand) const;

    // Opens the lesson in map (a content folder without our description
    // opens read-only); false with a message when it is no lesson, or when
    // another lesson maker has it open. Nothing in the folder is removed: an
    // unsaved version is offered first (vragen.herstel).
    bool open(const QString& map);
    // A new, empty lesson in the lessons folder, opened; false when it cannot be made.
    bool maakNieuw(const QString& naam);
    // Takes in a shared lesson file (.kwekeles) as a new lesson and opens it.
    bool openGedeeld(const QString& bestand);
    // Saves the lesson where it is, whole or not at all (LesMap::slaOp); the
    // pictures nothing uses, not even an undo, are left out. A read-only one
    // is saved as a copy. When it cannot be saved the teacher is told, and the
    // lesson on disk and in the window stay as they were.
    bool opslaan();
    // Saves a copy in a folder the teacher chooses and goes on there.
    void opslaanAls();
    // Asks whether to save unsaved changes; false when the teacher cancels.
    bool magVerder();

    QString herstelPad() const;
    // Keeps the unsaved lesson in its recovery file; by itself a few seconds
    // after every change. False (and herstelMislukt) when it cannot be written.
    bool bewaarHerstel();
    // How long after a change the recovery file is written.
    static constexpr int kHerstelMs = 2000;

    // A lesson with an unsaved version newer than the lesson saved, which no
    // running lesson maker has open.
    struct Herstelbaar {
        QString map;
        QString naam;
        QDateTime bewaard;
    };
    static QList<Herstelbaar> herstelbareLessen();

    struct Toegevoegd {
        int woorden = 0;
        QStringList overgeslagen; // "bestand: reden"
        bool afgebroken = false;  // stopped by the teacher: nothing changed
    };
    // A word for each picture file; a word already there gets a number.
    Toegevoegd voegPlaatjesToe(const QStringList& paden);
    // A word for each picture in the folder; over the shipped lesson it
    // becomes a new lesson named after the folder. False when that cannot be made.
    bool voegMapToe(const QString& bron, Toegevoegd* toegevoegd, const UitMap::Voortgang& voortgang = {});
    // A word for a picture without a file (pasted, or dropped from a browser),
    // named naam or nothing; the reason in Dutch when it cannot.
    QString voegBeeldToe(const QImage& beeld, const QString& naam);
    // Keeps only the piece stuk (in the stored picture's pixels) of word
    // woord's picture, fitted to the box again, as a new picture.
    QString snijUit(int woord, const QRect& stuk);
    // Turns word woord's picture a quarter (90: clockwise, -90: the other way),
    // as a new picture, so an undo brings the old one back.
    QString draai(int woord, int graden);
    // Gives word woord the picture at pad; the reason in Dutch when it cannot.
    QString anderPlaatje(int woord, const QString& pad);

    // Renames word i, its voice file along (and back with it on an undo); why
    // it cannot be that word (Dutch), or empty when it is done.
    QString hernoem(int i, const QString& nieuw);
    // Puts this lesson ready for the children's icon (klaar), with the class
    // in klas (empty: none), or the shipped vegetables back and the class as
    // it was; the reason in Dutch when it cannot.
    QString zetKlaar(bool klaar, const QString& klas = QString());
    // The lesson as one file to share (LesDelen).
    QString deel(const QString& bestand);

Q_SIGNALS:
    // Another lesson (or the same one anew) is in.
    void geopend();
    // A second lesson maker tried to open this lesson: this window to the front.
    void gevraagd();
    // The recovery file could not be written (Dutch, for the status bar).
    void herstelMislukt(const QString& tekst);

private:
    void toonFout(const QString& tekst);
    void veranderd();
    QByteArray beschrijving() const; // les.json as it is on disk now

    LesBewerking bewerking_;
    QString map_;
    bool alleenLezen_ = false;
    QTimer* tmrHerstel;
    std::unique_ptr<QLockFile> slot_; // held while the lesson is open here
    std::unique_ptr<QLocalServer> roep_;
    QByteArray opDeSchijf_; // les.json as opened or last saved here
};
