#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "klas/Klas.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// "Klas…": the children of one class, each with a symbol from the shipped
// set, and the class's setting. Every change is written into the class
// folder at once. A class file this version cannot read whole is shown but
// never written over.
class frmKlas final : public QWidget {
    Q_OBJECT

public:
    explicit frmKlas(QWidget* parent = nullptr);

    // Opens the class in map, or makes an empty one there called naam
    // (none: the folder's name shows); false with the reason in lblMelding
    // when it cannot be made.
    bool open(const QString& map, const QString& naam = {});
    const QString& map() const { return map_; }
    const Klas& klas() const { return klas_; }
    // What could not be read of the class, for the adult; empty when all was read.
    const QStringList& meldingen() const { return meldingen_; }

    // The questions this window asks, the standard dialogs unless a test
    // sets them. vraag: the index of the button chosen, -1 for none.
    std::function<int(const QString& tekst, const QStringList& knoppen)> vraag;
    std::function<QString(const QString& titel)> vraagNaam; // empty: cancelled
    std::function<QString()> kiesMap;
    std::function<QString()> kiesFoto; // a picture file; empty: cancelled

    // Adds a child for every line of namen; the names refused stay in the
    // box with the reasons below it.
    void voegToe(const QString& namen);
    bool hernoem(const QString& id, const QString& naam);
    bool geefSymbool(const QString& id, const QString& symbool);
    // The child's own photo instead of a symbol, cut square, kept in the class folder.
    bool geefFoto(const QString& id, const QString& pad);
    void verwijder(const QString& id);
    void nieuwSchooljaar();

    QLabel* lblMap;
    QPushButton* cmdNieuweKlas;
    QPushButton* cmdAndereKlas;
    QListWidget* lstKinderen;
    QPlainTextEdit* txtNamen;
    QPushButton* cmdToevoegen;
    QLineEdit* txtKindNaam;
    QListWidget* lstSymbolen;
    QPushButton* cmdFoto;
    QPushButton* cmdVerwijderen;
    QPushButton* cmdNieuwSchooljaar;
    QCheckBox* chkOpMaat;
    QLabel* lblMelding;

Q_SIGNALS:
    // Another class was opened, or what could not be read changed.
    void klasGeopend(const QString& map);

private:
    // Another computer's lesson maker may have changed the class: every
    // change starts from the file as it is now. False when none may be made.
    bool ververs();
    bool bewaar();
    // The child's name said by the computer, for "Wie ben jij?": stemmen/<id>.wav.
    void maakStem(const QString& id);
    QString stemPad(const QString& id) const;
    void vulKinderen(const QString& kies = {});
    void vulKind();
    void vulSymbolen();
    QString gekozenKind() const;
    QString naamVan(const QString& id) const;

    QString map_;
    Klas klas_;
    bool alleenLezen_ = false;
    QStringList meldingen_;
    QStringList symboolIds_;
    bool vullen_ = false;
};
