#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "lesmaker/KlasOverzicht.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// "Hoe gaat het?": the children of the class against the words of the open
// lesson, each cell with its colour and its mark; printed (frmAfdrukken), and
// saved as CSV.
class frmVoortgang final : public QWidget {
    Q_OBJECT

public:
    explicit frmVoortgang(QWidget* parent = nullptr);

    // Reads the class in klasMap anew for the words of the lesson lesNaam.
    void toon(const QString& klasMap, const QStringList& woorden, const QString& lesNaam);
    const KlasOverzicht::Overzicht& overzicht() const { return overzicht_; }

    // Where the table goes as CSV (empty: cancelled); the standard dialog
    // unless a test sets it.
    std::function<QString(const QString& voorstel)> kiesCsv;
    std::function<void(const QString& tekst)> meld;

    // The table's columns: the share known and the last day first, so that
    // they stay in sight beside a lesson of many words, then a column per
    // word, then the words to practise.
    static constexpr int kEersteWoord = 2;

    QLabel* lblUitleg;
    QTableWidget* tblVoortgang;
    QListWidget* lstMoeilijk;
    QLabel* lblMelding;
    QPushButton* cmdVernieuwen;
    QPushButton* cmdAfdrukken;
    QPushButton* cmdExporteren;

    // Opens the print window (frmAfdrukken) beside this one.
    void afdrukken();
    void exporteren();

private:
    void vul();

    QString klasMap_;
    QStringList woorden_;
    QString lesNaam_;
    KlasOverzicht::Overzicht overzicht_;
};
