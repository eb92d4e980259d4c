/*
 * Shows how the children of one class are doing with the words of one lesson: a table of child by
 * word, a list of difficult words, and buttons to print or export. toon() has to come first,
 * because it stores the class folder, words and lesson name, reads the overview and has vul() draw
 * it; the refresh button calls it again with the stored values. Printing works from the overview
 * in memory, while the export reads the class and its answers from the folder again, so a CSV can
 * hold newer answers than the table on screen.
 */
#include "lesmaker/frmVoortgang.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "inhoud/VeiligSchrijven.h"
#include "klas/Antwoorden.h"
#include "klas/Voortgang.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/frmAfdrukken.h"

namespace {

// The switch has no default, so a compiler can warn when a new Kennis value is not handled.
// NietGezien leaves the switch and shares the grey at the end with such a value.
QColor kleur(KlasOverzicht::Kennis k)
{
    switch (k) {
    case KlasOverzicht::Kennis::Kent:
        return {0xc8, 0xec, 0xc8};
    case KlasOverzicht::Kennis::Oefent:
        return {0xff, 0xe2, 0xa8};
    case KlasOverzicht::Kennis::NietGezien:
        break;
    }
    return {0xee, 0xee, 0xee};
}

// An invalid date stands for never played. Day and month get no leading zero: the fifth of March
// starts with 5-3.
QString dag(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("d-M-yyyy")) : QStringLiteral("nog nooit");
}

} // namespace

// Qt::Window gives this widget a window of its own even when it has a parent. The table and labels
// stay empty until toon() is called.
frmVoortgang::frmVoortgang(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmVoortgang"));
    setWindowTitle(QStringLiteral("Hoe gaat het? – Kwekelo lesmaker"));
    // The export asks for its file and reports its result only through kiesCsv and meld, so
    // replacing these two lets it run without dialogs. An answer of kiesCsv that is empty means
    // cancelled.
    kiesCsv = [this](const QString& voorstel) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Voortgang bewaren als CSV"), voorstel,
                                            QStringLiteral("CSV-bestanden (*.csv)"));
    };
    meld = [this](const QString& tekst) { QMessageBox::information(this, QStringLiteral("Kwekelo lesmaker"), tekst); };

    auto* hoofd = new QVBoxLayout(this);
    lblUitleg = new QLabel(this);
    lblUitleg->setObjectName(QStringLiteral("lblUitleg"));
    lblUitleg->setWordWrap(true);
    hoofd->addWidget(lblUitleg);

    tblVoortgang = new QTableWidget(this);
    tblVoortgang->setObjectName(QStringLiteral("tblVoortgang"));
    tblVoortgang->setAccessibleName(QStringLiteral("Wat elk kind kent"));
    tblVoortgang->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblVoortgang->setSelectionMode(QAbstractItemView::SingleSelection);
    tblVoortgang->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    hoofd->addWidget(tblVoortgang, 3);

    auto* lblMoeilijk = new QLabel(QStringLiteral("&Moeilijke woorden (het laatste antwoord was fout):"), this);
    lstMoeilijk = new QListWidget(this);
    lstMoeilijk->setObjectName(QStringLiteral("lstMoeilijk"));
    lstMoeilijk->setAccessibleName(QStringLiteral("Moeilijke woorden"));
    // The buddy makes the label's shortcut, Alt+M, move the focus to the list, as a label cannot
    // take it itself.
    lblMoeilijk->setBuddy(lstMoeilijk);
    hoofd->addWidget(lblMoeilijk);
    hoofd->addWidget(lstMoeilijk, 1);

    lblMelding = new QLabel(this);
    lblMelding->setObjectName(QStringLiteral("lblMelding"));
    lblMelding->setWordWrap(true);
    lblMelding->setStyleSheet(QStringLiteral("color: #805000;"));
    hoofd->addWidget(lblMelding);

    auto* knoppen = new QHBoxLayout;
    cmdVernieuwen = new QPushButton(QStringLiteral("&Vernieuwen"), this);
    cmdVernieuwen->setObjectName(QStringLiteral("cmdVernieuwen"));
    cmdVernieuwen->setToolTip(QStringLiteral("Lees de antwoorden opnieuw, ook die van andere computers"));
    cmdAfdrukken = new QPushButton(QStringLiteral("&Afdrukken…"), this);
    cmdAfdrukken->setObjectName(QStringLiteral("cmdAfdrukken"));
    cmdAfdrukken->setToolTip(QStringLiteral("Druk het overzicht af, of bewaar het als PDF"));
    cmdExporteren = new QPushButton(QStringLiteral("Bewaren als &CSV…"), this);
    cmdExporteren->setObjectName(QStringLiteral("cmdExporteren"));
    cmdExporteren->setToolTip(QStringLiteral("Bewaar alle antwoorden per kind en woord, voor een rekenblad"));
    knoppen->addWidget(cmdVernieuwen);
    knoppen->addStretch();
    knoppen->addWidget(cmdAfdrukken);
    knoppen->addWidget(cmdExporteren);
    hoofd->addLayout(knoppen);

    // This hands toon() references to the very members it assigns. That works because assigning a
    // QString or QStringList to itself changes nothing; clearing a member at the start of toon()
    // would lose the value.
    connect(cmdVernieuwen, &QPushButton::clicked, this, [this] { toon(klasMap_, woorden_, lesNaam_); });
    connect(cmdAfdrukken, &QPushButton::clicked, this, &frmVoortgang::afdrukken);
    connect(cmdExporteren, &QPushButton::clicked, this, &frmVoortgang::exporteren);
    resize(980, 640);
}

void frmVoortgang::toon(const QString& klasMap, const QStringList& woorden, const QString& lesNaam)
{
    klasMap_ = klasMap;
    woorden_ = woorden;
    lesNaam_ = lesNaam;
    overzicht_ = KlasOverzicht::lees(klasMap, woorden);
    // The class name comes out of the overview, so the title can only be set after the reading.
    setWindowTitle(QStringLiteral("Hoe gaat het? Klas %1 – Kwekelo lesmaker").arg(overzicht_.klas));
    vul();
}

// Redraws everything from overzicht_ without reading a file. It counts on cellen and standen of
// each row, and moeilijk, having an entry for each word, since at() does not allow an index past
// the end.
void frmVoortgang::vul()
{
    using KlasOverzicht::Kennis;
    const int n = int(overzicht_.woorden.size());
    // The names are escaped because the label's text has markup. All five values go into one arg()
    // call, so a name that contains something like %3 is not filled in again.
    lblUitleg->setText(
        QStringLiteral("Wat de kinderen van klas <b>%1</b> kennen van de woorden van de les <b>%2</b>:&nbsp; "
                       "%3 kent het &nbsp; %4 oefent &nbsp; %5 nog niet gezien. Een woord kent een kind als het "
                       "minstens twee keer achter elkaar goed was.")
            .arg(overzicht_.klas.toHtmlEscaped(), lesNaam_.toHtmlEscaped(), KlasOverzicht::teken(Kennis::Kent),
                 KlasOverzicht::teken(Kennis::Oefent), KlasOverzicht::teken(Kennis::NietGezien)));
    // clear() removes the cells and the headers but keeps the table's size, so the counts and the
    // headers are set again below.
    tblVoortgang->clear();
    tblVoortgang->setRowCount(int(overzicht_.rijen.size()));
    // Two columns come before the words and one after. With 4 words that makes 7: 0 and 1 fixed, 2
    // to 5 the words, 6 what is still practised. kEersteWoord has to agree with this order of
    // headers.
    tblVoortgang->setColumnCount(n + 3);
    QStringList koppen{QStringLiteral("Kent"), QStringLiteral("Laatst gespeeld")};
    koppen << overzicht_.woorden << QStringLiteral("Oefent nog");
    tblVoortgang->setHorizontalHeaderLabels(koppen);
    for (int r = 0; r < overzicht_.rijen.size(); ++r) {
        const KlasOverzicht::Rij& rij = overzicht_.rijen.at(r);
        tblVoortgang->setVerticalHeaderItem(r, new QTableWidgetItem(rij.kind.naam));
        for (int w = 0; w < n; ++w) {
            const Kennis c = rij.cellen.at(w);
            const Voortgang::Stand& s = rij.standen.at(w);
            auto* cel = new QTableWidgetItem(KlasOverzicht::teken(c));
            cel->setTextAlignment(Qt::AlignCenter);
            cel->setBackground(kleur(c));
            cel->setForeground(c == Kennis::NietGezien ? QColor(0x70, 0x70, 0x70) : QColor(Qt::black));
            const QString uitleg =
                c == Kennis::NietGezien
                    ? QStringLiteral("%1, %2: nog niet gezien").arg(rij.kind.naam, overzicht_.woorden.at(w))
                    : QStringLiteral("%1, %2: %3 (%4 keer gevraagd, %5 goed, %6 fout; laatst %7)")
                          .arg(rij.kind.naam, overzicht_.woorden.at(w), KlasOverzicht::tekst(c))
                          .arg(s.gevraagd)
                          .arg(s.goed)
                          .arg(s.fout)
                          .arg(dag(s.laatst));
            cel->setToolTip(uitleg);
            // The cell itself shows just a sign, so a screen reader gets the full sentence of the
            // tooltip.
            cel->setData(Qt::AccessibleTextRole, uitleg);
            tblVoortgang->setItem(r, kEersteWoord + w, cel);
        }
        tblVoortgang->setItem(r, 0, new QTableWidgetItem(KlasOverzicht::deel(rij, n)));
        tblVoortgang->setItem(r, 1, new QTableWidgetItem(dag(rij.laatst)));
        auto* oefenen = new QTableWidgetItem(rij.oefenen.join(QStringLiteral(", ")));
        // The joined words can be wider than the column; the tooltip gives them in full.
        oefenen->setToolTip(oefenen->text());
        tblVoortgang->setItem(r, kEersteWoord + n, oefenen);
    }
    tblVoortgang->resizeColumnsToContents();
    tblVoortgang->setCurrentItem(nullptr);
    tblVoortgang->horizontalHeader()->setStretchLastSection(true);

    lstMoeilijk->clear();
    for (int w = 0; w < n; ++w) {
        // A word nobody finds difficult is skipped. The new item adds itself to lstMoeilijk, which
        // then owns it.
        if (!overzicht_.moeilijk.at(w).isEmpty())
            new QListWidgetItem(QStringLiteral("%1: %2").arg(overzicht_.woorden.at(w),
                                                             overzicht_.moeilijk.at(w).join(QStringLiteral(", "))),
                                lstMoeilijk);
    }
    if (lstMoeilijk->count() == 0)
        new QListWidgetItem(QStringLiteral("Geen: bij elk woord was het laatste antwoord van elk kind goed."),
                            lstMoeilijk);
    // The hint to add children appears only when the reading gave no messages; otherwise those are
    // shown, as they may explain why the table is empty.
    if (overzicht_.rijen.isEmpty() && overzicht_.meldingen.isEmpty())
        lblMelding->setText(QStringLiteral("Er zijn nog geen kinderen in deze klas. Zet ze erin met \"Klas…\"."));
    else
        lblMelding->setText(overzicht_.meldingen.join(QLatin1Char('\n')));
}

// The print window gets its own copies of the overview and names, because it can outlive this call
// and a refresh may replace overzicht_ meanwhile. It deletes itself on closing, so each print
// starts with a new one.
void frmVoortgang::afdrukken()
{
    const QString klas = overzicht_.klas;
    const KlasOverzicht::Overzicht overzicht = overzicht_;
    const QString les = lesNaam_;
    auto* venster = new frmAfdrukken(
        this, QStringLiteral("Hoe gaat het? Klas %1").arg(klas),
        QStringLiteral("Hoe gaat het %1.pdf").arg(LesMap::mapNaam(klas)),
        [overzicht, klas, les](QPagedPaintDevice* apparaat, bool) {
            return KlasOverzicht::teken(overzicht, klas, les, apparaat);
        },
        [overzicht, klas, les](bool) { return KlasOverzicht::bladen(overzicht, klas, les); });
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->open();
}

// Exports the answers of the whole class: woorden_ plays no part, so the file is not limited to
// this lesson's words.
void frmVoortgang::exporteren()
{
    const QString map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString bestand = kiesCsv(map + QStringLiteral("/voortgang %1.csv").arg(LesMap::mapNaam(overzicht_.klas)));
    if (bestand.isEmpty())
        return;
    // A name typed without the extension gets it, so "groep" becomes "groep.csv", while
    // "groep.CSV" stays as it is.
    if (!bestand.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        bestand += QStringLiteral(".csv");
    const Klas::Lezing klas = Klas::lees(klasMap_);
    // Answers are looked up by the ids of the children in the class as just read, not by the rows
    // on screen.
    QStringList ids;
    for (const Klas::Kind& k : klas.klas.kinderen)
        ids << k.id;
    const Antwoorden::Lezing antwoorden = Antwoorden::lees(klasMap_, ids);
    QString fout;
    // On failure the text in fout is shown and the function stops, so the message of success
    // appears only after a completed write.
    if (!VeiligSchrijven::schrijf(bestand, Voortgang::csv(klas.klas, antwoorden.antwoorden), &fout)) {
        meld(fout);
        return;
    }
    meld(QStringLiteral("De voortgang staat in %1.").arg(QDir::toNativeSeparators(bestand)));
}
