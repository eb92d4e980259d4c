/*
 * Shows the sheets in a preview and sends them to a printer or a PDF file. All three go through
 * the same tekenaar_ with the current state of the check box, so the paper and the PDF get what
 * the preview shows. vernieuw keeps the sheet count and the preview in step with that box. The
 * preview and the printer dialog share one QPrinter, which this window owns.
 */
#include "lesmaker/frmAfdrukken.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "lesmaker/LesAfdruk.h"

frmAfdrukken::frmAfdrukken(QWidget* parent, const QString& titel, const QString& pdfNaam, Tekenaar tekenaar,
                           std::function<int(bool extra)> bladen, const QString& keuze)
    : QDialog(parent),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      tekenaar_(std::move(tekenaar)),
      bladen_(std::move(bladen)),
      pdfNaam_(pdfNaam)
{
    setObjectName(QStringLiteral("frmAfdrukken"));
    setWindowTitle(QStringLiteral("%1 – Kwekelo lesmaker").arg(titel));
    // Set before the preview is built on this printer, so that it lays out A4 from the start.
    printer_->setPageSize(QPageSize(QPageSize::A4));
    // The file the printer dialog proposes is named after the print.
    printer_->setDocName(QFileInfo(pdfNaam).completeBaseName());
    // The three questions are plain function members, filled in here so that the window works at
    // once; a caller can replace them after construction.
    kiesPrinter = [this](QPrinter* printer) {
        QPrintDialog dialoog(printer, this);
        dialoog.setWindowTitle(QStringLiteral("Afdrukken"));
        return dialoog.exec() == QDialog::Accepted;
    };
    kiesPdf = [this](const QString& voorstel) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Bewaren als PDF"), voorstel,
                                            QStringLiteral("PDF-bestanden (*.pdf)"));
    };
    meld = [this](const QString& tekst) { QMessageBox::information(this, QStringLiteral("Kwekelo lesmaker"), tekst); };

    auto* hoofd = new QVBoxLayout(this);
    // The preview works on printer_ itself and does not own it.
    prvBladen = new QPrintPreviewWidget(printer_.get(), this);
    prvBladen->setObjectName(QStringLiteral("prvBladen"));
    prvBladen->setAccessibleName(QStringLiteral("Zo komt het op papier"));
    prvBladen->setViewMode(QPrintPreviewWidget::SinglePageView);
    prvBladen->setZoomMode(QPrintPreviewWidget::FitInView);
    hoofd->addWidget(prvBladen, 1);

    chkExtra = new QCheckBox(keuze, this);
    chkExtra->setObjectName(QStringLiteral("chkExtra"));
    // Without a text the box is hidden and stays unchecked, so extra is false everywhere.
    chkExtra->setVisible(!keuze.isEmpty());
    hoofd->addWidget(chkExtra);

    auto* knoppen = new QHBoxLayout;
    lblBladen = new QLabel(this);
    lblBladen->setObjectName(QStringLiteral("lblBladen"));
    cmdAfdrukken = new QPushButton(QStringLiteral("&Afdrukken…"), this);
    cmdAfdrukken->setObjectName(QStringLiteral("cmdAfdrukken"));
    cmdAfdrukken->setToolTip(QStringLiteral("Kies de printer en druk af"));
    // Enter prints, unless another button has the focus.
    cmdAfdrukken->setDefault(true);
    cmdPdf = new QPushButton(QStringLiteral("Bewaren als &PDF…"), this);
    cmdPdf->setObjectName(QStringLiteral("cmdPdf"));
    cmdPdf->setToolTip(QStringLiteral("Bewaar de bladen als PDF, om te mailen of later af te drukken"));
    cmdSluiten = new QPushButton(QStringLiteral("&Sluiten"), this);
    cmdSluiten->setObjectName(QStringLiteral("cmdSluiten"));
    knoppen->addWidget(lblBladen);
    knoppen->addStretch();
    knoppen->addWidget(cmdAfdrukken);
    knoppen->addWidget(cmdPdf);
    knoppen->addWidget(cmdSluiten);
    hoofd->addLayout(knoppen);

    // The preview has no use for tekenaar_'s answer; a failure is reported only when printing or
    // saving.
    connect(prvBladen, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { tekenaar_(printer, chkExtra->isChecked()); });
    connect(chkExtra, &QCheckBox::toggled, this, &frmAfdrukken::vernieuw);
    connect(cmdAfdrukken, &QPushButton::clicked, this, &frmAfdrukken::afdrukken);
    connect(cmdPdf, &QPushButton::clicked, this, &frmAfdrukken::bewaarPdf);
    connect(cmdSluiten, &QPushButton::clicked, this, &QDialog::accept);
    // Comes after the label, the box and the connections: it fills the label and makes the preview
    // ask for its sheets, which nobody would paint before paintRequested is connected.
    vernieuw();
    resize(720, 700);
}

// Defined here, where QPrinter is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
frmAfdrukken::~frmAfdrukken() = default;

void frmAfdrukken::vernieuw()
{
    const int n = bladen_(chkExtra->isChecked());
    lblBladen->setText(n == 1 ? QStringLiteral("1 blad A4") : QStringLiteral("%1 bladen A4").arg(n));
    // Makes the preview emit paintRequested again, which calls tekenaar_ with the new choice.
    prvBladen->updatePreview();
}

void frmAfdrukken::afdrukken()
{
    // The dialog puts its settings straight into printer_, the printer painted on next. Cancelling
    // leaves the window open.
    if (!kiesPrinter(printer_.get()))
        return;
    // After a failure the window stays open too, so that another printer or the PDF can be tried;
    // only a finished print closes it.
    if (!tekenaar_(printer_.get(), chkExtra->isChecked())) {
        meld(QStringLiteral("Er is niets afgedrukt: de printer kon niet gebruikt worden. Kies een andere printer, "
                            "of bewaar de bladen als PDF."));
        return;
    }
    accept();
}

void frmAfdrukken::bewaarPdf()
{
    const QString map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The proposal is the print's own file name in the documents folder. An empty answer means
    // cancelled and is passed over without a message.
    QString bestand = kiesPdf(map + QLatin1Char('/') + pdfNaam_);
    if (bestand.isEmpty())
        return;
    // "bladen" becomes "bladen.pdf", while "Bladen.PDF" stays as typed.
    if (!bestand.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        bestand += QStringLiteral(".pdf");
    QString fout;
    const bool extra = chkExtra->isChecked();
    // The PDF gets the same document name as the print job. The window stays open after saving, so
    // the sheets can still be printed.
    if (!LesAfdruk::schrijfPdf([&](QPagedPaintDevice* apparaat) { return tekenaar_(apparaat, extra); },
                               printer_->docName(), bestand, &fout)) {
        meld(QStringLiteral("De PDF is niet bewaard: %1.").arg(fout));
        return;
    }
    meld(QStringLiteral("De bladen staan in %1.").arg(QDir::toNativeSeparators(bestand)));
}
