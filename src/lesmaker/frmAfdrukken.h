#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPagedPaintDevice;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

// "Afdrukken": the sheets as they will come out, with the printer dialog
// and a PDF to keep or mail. Printed by Qt itself, A4; what is printed is
// painted by the one who opens the window (tekenaar), with or without the
// extra part a check box offers (keuze; none when its text is empty).
class frmAfdrukken final : public QDialog {
    Q_OBJECT

public:
    // tekenaar(apparaat, extra) paints every sheet; false when it cannot.
    using Tekenaar = std::function<bool(QPagedPaintDevice* apparaat, bool extra)>;
    // bladen(extra): how many sheets that is, for the line above the buttons.
    frmAfdrukken(QWidget* parent, const QString& titel, const QString& pdfNaam, Tekenaar tekenaar,
                 std::function<int(bool extra)> bladen, const QString& keuze = QString());
    ~frmAfdrukken() override;

    // The questions this window asks, the standard dialogs unless a test
    // sets them: the printer (false: cancelled), the PDF file (empty: cancelled).
    std::function<bool(QPrinter* printer)> kiesPrinter;
    std::function<QString(const QString& voorstel)> kiesPdf;
    std::function<void(const QString& tekst)> meld;

    QPrintPreviewWidget* prvBladen;
    QCheckBox* chkExtra;
    QLabel* lblBladen;
    QPushButton* cmdAfdrukken;
    QPushButton* cmdPdf;
    QPushButton* cmdSluiten;

    void afdrukken();
    void bewaarPdf();

private:
    void vernieuw();

    std::unique_ptr<QPrinter> printer_;
    Tekenaar tekenaar_;
    std::function<int(bool)> bladen_;
    QString pdfNaam_;
};
