/*
 * The window in which a teacher makes a class, adds children, gives them a symbol or photo and
 * wipes their answers. There is no save button: an edit rereads the class file with ververs,
 * changes klas_, writes it with bewaar and then redraws. Redrawing runs from vulKinderen through
 * vulKind to vulSymbolen. An empty map_ means that no class is open, and alleenLezen_ blocks every
 * edit. vullen_ is true while the code itself fills the widgets, so that their signals are not
 * taken for the teacher's doing.
 */
#include "lesmaker/frmKlas.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

#include "inhoud/Inlezen.h"
#include "inhoud/VeiligSchrijven.h"
#include "klas/Antwoorden.h"
#include "klas/Symbolen.h"
#include "lesmaker/Computerstem.h"
#include "lesmaker/LesDelen.h"
#include "lesmaker/PlaatjePassen.h"

namespace {

const QSize kSymbool{56, 56};
const QSize kKlein{40, 40};
// A photo is kept at about the size the quiz shows a symbol.
constexpr int kFotoMaat = 240;

} // namespace

frmKlas::frmKlas(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmKlas"));
    setWindowTitle(QStringLiteral("Klas – Kwekelo lesmaker"));
    // Returns the index of the button pressed. The last one has to be the cancel button: it gets
    // the reject role, which Escape answers to, and it is the default, so that Enter wipes nothing
    // by accident. With {"Verwijderen", "Annuleren"} only 0 means go on. The list may not be
    // empty, because constLast needs an item.
    vraag = [this](const QString& tekst, const QStringList& knoppen) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Kwekelo lesmaker"), tekst, QMessageBox::NoButton, this);
        QList<QAbstractButton*> gemaakt;
        for (int i = 0; i < knoppen.size(); ++i)
            gemaakt << box.addButton(knoppen.at(i),
                                     i == knoppen.size() - 1 ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        box.setDefaultButton(qobject_cast<QPushButton*>(gemaakt.constLast()));
        box.exec();
        return int(gemaakt.indexOf(box.clickedButton()));
    };
    // A cancelled dialog gives an empty text, so callers treat it like a name of only spaces.
    vraagNaam = [this](const QString& titel) {
        return QInputDialog::getText(this, titel, QStringLiteral("Naam van de klas (bijvoorbeeld \"Groep 1-2 B\"):"))
            .trimmed();
    };
    kiesMap = [this] {
        return QFileDialog::getExistingDirectory(
            this, QStringLiteral("Klasmap kiezen (bijvoorbeeld een gedeelde map op het netwerk van de school)"),
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kwekelo/klassen"));
    };
    kiesFoto = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Foto van het kind kiezen"),
                                            QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                            QStringLiteral("Plaatjes (*.png *.jpg *.jpeg *.gif *.bmp);;Alle "
                                                           "bestanden (*)"));
    };
    // Kept in the order of the symbol list; voegToe hands out the first one that is free.
    for (const Symbolen::Symbool& s : Symbolen::lees())
        symboolIds_ << s.id;

    auto* hoofd = new QVBoxLayout(this);
    auto* mapRij = new QHBoxLayout;
    lblMap = new QLabel(this);
    lblMap->setObjectName(QStringLiteral("lblMap"));
    lblMap->setWordWrap(true);
    // Lets the teacher copy the path, for instance to open the same folder on another computer.
    lblMap->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdNieuweKlas = new QPushButton(QStringLiteral("&Nieuwe klas…"), this);
    cmdNieuweKlas->setObjectName(QStringLiteral("cmdNieuweKlas"));
    cmdAndereKlas = new QPushButton(QStringLiteral("Andere klas&map…"), this);
    cmdAndereKlas->setObjectName(QStringLiteral("cmdAndereKlas"));
    cmdAndereKlas->setToolTip(QStringLiteral("Open een klas in een andere map, bijvoorbeeld een gedeelde map die "
                                             "meer computers van de school gebruiken"));
    mapRij->addWidget(lblMap, 1);
    mapRij->addWidget(cmdNieuweKlas);
    mapRij->addWidget(cmdAndereKlas);
    hoofd->addLayout(mapRij);

    auto* midden = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    auto* lblKinderen = new QLabel(QStringLiteral("&Kinderen:"), this);
    lstKinderen = new QListWidget(this);
    lstKinderen->setObjectName(QStringLiteral("lstKinderen"));
    lstKinderen->setAccessibleName(QStringLiteral("Kinderen van de klas"));
    lstKinderen->setIconSize(kKlein);
    lblKinderen->setBuddy(lstKinderen);
    links->addWidget(lblKinderen);
    links->addWidget(lstKinderen, 1);
    auto* lblNamen = new QLabel(QStringLiteral("Kinderen &toevoegen: typ een naam, of plak een lijst met één naam "
                                               "per regel."),
                                this);
    lblNamen->setWordWrap(true);
    txtNamen = new QPlainTextEdit(this);
    txtNamen->setObjectName(QStringLiteral("txtNamen"));
    txtNamen->setAccessibleName(QStringLiteral("Namen om toe te voegen"));
    // Tab goes on to the next widget instead of landing in a name.
    txtNamen->setTabChangesFocus(true);
    txtNamen->setMaximumHeight(90);
    lblNamen->setBuddy(txtNamen);
    cmdToevoegen = new QPushButton(QStringLiteral("Toe&voegen"), this);
    cmdToevoegen->setObjectName(QStringLiteral("cmdToevoegen"));
    links->addWidget(lblNamen);
    links->addWidget(txtNamen);
    links->addWidget(cmdToevoegen, 0, Qt::AlignRight);
    midden->addLayout(links, 1);

    auto* rechts = new QVBoxLayout;
    auto* kindRij = new QFormLayout;
    txtKindNaam = new QLineEdit(this);
    txtKindNaam->setObjectName(QStringLiteral("txtKindNaam"));
    txtKindNaam->setAccessibleName(QStringLiteral("Naam van het kind"));
    kindRij->addRow(QStringLiteral("Na&am:"), txtKindNaam);
    rechts->addLayout(kindRij);
    auto* lblSymbolen = new QLabel(QStringLiteral("&Symbool (klik om het te kiezen; elk symbool hoort bij één "
                                                  "kind):"),
                                   this);
    lblSymbolen->setWordWrap(true);
    lstSymbolen = new QListWidget(this);
    lstSymbolen->setObjectName(QStringLiteral("lstSymbolen"));
    lstSymbolen->setAccessibleName(QStringLiteral("Symbolen"));
    lstSymbolen->setViewMode(QListView::IconMode);
    lstSymbolen->setIconSize(kSymbool);
    lstSymbolen->setGridSize(QSize(108, 96));
    lstSymbolen->setResizeMode(QListView::Adjust);
    // In icon mode the items can be dragged about by default; here they have to stay in their
    // grid.
    lstSymbolen->setMovement(QListView::Static);
    lstSymbolen->setWordWrap(true);
    lblSymbolen->setBuddy(lstSymbolen);
    rechts->addWidget(lblSymbolen);
    rechts->addWidget(lstSymbolen, 1);
    auto* kindKnoppen = new QHBoxLayout;
    cmdFoto = new QPushButton(QStringLiteral("Een &foto in plaats van een symbool…"), this);
    cmdFoto->setObjectName(QStringLiteral("cmdFoto"));
    cmdVerwijderen = new QPushButton(QStringLiteral("Kind ve&rwijderen…"), this);
    cmdVerwijderen->setObjectName(QStringLiteral("cmdVerwijderen"));
    kindKnoppen->addWidget(cmdFoto);
    kindKnoppen->addStretch();
    kindKnoppen->addWidget(cmdVerwijderen);
    rechts->addLayout(kindKnoppen);
    midden->addLayout(rechts, 2);
    hoofd->addLayout(midden, 1);

    lblMelding = new QLabel(this);
    lblMelding->setObjectName(QStringLiteral("lblMelding"));
    lblMelding->setWordWrap(true);
    lblMelding->setStyleSheet(QStringLiteral("color: #a00000;"));
    hoofd->addWidget(lblMelding);

    auto* onder = new QHBoxLayout;
    chkOpMaat = new QCheckBox(QStringLiteral("&Oefenen op maat: elk kind oefent vooral de woorden die het nog niet "
                                             "kent"),
                              this);
    chkOpMaat->setObjectName(QStringLiteral("chkOpMaat"));
    cmdNieuwSchooljaar = new QPushButton(QStringLiteral("Nieuw school&jaar…"), this);
    cmdNieuwSchooljaar->setObjectName(QStringLiteral("cmdNieuwSchooljaar"));
    cmdNieuwSchooljaar->setToolTip(QStringLiteral("Wis alle antwoorden van de klas; u kiest of de namen blijven"));
    onder->addWidget(chkOpMaat, 1);
    onder->addWidget(cmdNieuwSchooljaar);
    hoofd->addLayout(onder);

    connect(cmdNieuweKlas, &QPushButton::clicked, this, [this] {
        const QString naam = vraagNaam(QStringLiteral("Nieuwe klas"));
        if (naam.isEmpty())
            return;
        // Beside a class of its name, "Groep 3 (2)", as a lesson is.
        QString genoemd = naam;
        QString fout;
        // An empty path means that no folder can be made from this name; fout then tells why.
        QString map = Klas::standaardMap(naam, &fout);
        if (map.isEmpty()) {
            lblMelding->setText(fout);
            return;
        }
        for (int n = 2; QFileInfo::exists(map); ++n) {
            genoemd = LesDelen::genummerd(naam, n);
            map = Klas::standaardMap(genoemd);
        }
        // The folder does not exist yet: open makes the class in it, under the name that goes with
        // the numbered folder.
        open(map, genoemd);
    });
    connect(cmdAndereKlas, &QPushButton::clicked, this, [this] {
        const QString map = kiesMap();
        // A cancelled choice must not reach open, which would close the present class on an empty
        // path.
        if (!map.isEmpty())
            open(map);
    });
    connect(cmdToevoegen, &QPushButton::clicked, this, [this] { voegToe(txtNamen->toPlainText()); });
    connect(lstKinderen, &QListWidget::currentRowChanged, this, [this] { vulKind(); });
    // This signal also comes when the field merely loses the focus, so the text is compared first;
    // otherwise each visit to the field would write the class again.
    connect(txtKindNaam, &QLineEdit::editingFinished, this, [this] {
        if (!vullen_ && !gekozenKind().isEmpty() && txtKindNaam->text() != naamVan(gekozenKind()))
            hernoem(gekozenKind(), txtKindNaam->text());
    });
    connect(lstSymbolen, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!vullen_ && (item->flags() & Qt::ItemIsEnabled))
            geefSymbool(gekozenKind(), item->data(Qt::UserRole).toString());
    });
    // Activation lets the keyboard choose a symbol as well, under the same two tests as a click.
    connect(lstSymbolen, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (!vullen_ && (item->flags() & Qt::ItemIsEnabled))
            geefSymbool(gekozenKind(), item->data(Qt::UserRole).toString());
    });
    connect(cmdVerwijderen, &QPushButton::clicked, this, [this] { verwijder(gekozenKind()); });
    connect(cmdFoto, &QPushButton::clicked, this, [this] {
        // The child is fixed before the file dialog opens, and without a child there is no dialog
        // at all.
        const QString id = gekozenKind();
        const QString pad = id.isEmpty() ? QString() : kiesFoto();
        if (!pad.isEmpty())
            geefFoto(id, pad);
    });
    connect(cmdNieuwSchooljaar, &QPushButton::clicked, this, &frmKlas::nieuwSchooljaar);
    // ververs comes before the comparison, so that the box is held against the value now in the
    // file, which another computer may have changed.
    connect(chkOpMaat, &QCheckBox::toggled, this, [this](bool aan) {
        if (vullen_ || !ververs() || klas_.opMaat == aan)
            return;
        klas_.opMaat = aan;
        bewaar();
    });
    resize(900, 620);
    // Puts the window in its state without a class: editing disabled and the focus on making a new
    // one.
    open({});
}

// Opens the class in folder map, or makes one there called naam when the folder has no class file;
// an empty map closes the class. Returns whether a class is open afterwards, also when it can only
// be read. For a class that exists naam is ignored.
bool frmKlas::open(const QString& map, const QString& naam)
{
    // Everything of the previous class goes first, so that after a failure no class is open rather
    // than the old one. alleenLezen_ has to be false again here, or bewaar would refuse to write a
    // new class.
    map_.clear();
    klas_ = Klas();
    meldingen_.clear();
    alleenLezen_ = false;
    lblMelding->clear();
    if (!map.isEmpty()) {
        // Tells a missing file from one that cannot be read: the first is made new, the second is
        // opened for reading only.
        const bool bestaat = QFileInfo::exists(QDir(map).filePath(Klas::bestandsNaam()));
        const Klas::Lezing lezing = Klas::lees(map);
        if (bestaat) {
            klas_ = lezing.klas;
            // What cannot be read whole is never written over: it may be a
            // newer version's, or a teacher's hand edit to be put right.
            alleenLezen_ = !lezing.gevonden || lezing.overgeslagen > 0;
            if (!lezing.melding.isEmpty())
                meldingen_ << lezing.melding;
            if (alleenLezen_)
                meldingen_ << QStringLiteral("Daarom kan deze klas hier niet gewijzigd worden.");
        }
        // Set before bewaar, which does nothing without a folder.
        map_ = map;
        if (!bestaat)
            klas_.naam = naam;
        // A class that cannot be written is not kept open. bewaar has already put the reason in
        // lblMelding.
        if (!bestaat && !bewaar()) {
            map_.clear();
            klas_ = Klas();
        }
        if (!map_.isEmpty()) {
            // The answers are read here only for what there is to report about them.
            QStringList ids;
            for (const Klas::Kind& k : klas_.kinderen)
                ids << k.id;
            const QString antwoorden = Antwoorden::lees(map_, ids).melding();
            if (!antwoorden.isEmpty())
                meldingen_ << antwoorden;
        }
    }
    const bool open = !map_.isEmpty();
    const QString klasNaam = klas_.getoondeNaam(map_);
    // The label shows rich text, so a name or path with < or & in it has to be escaped. Both texts
    // go into one arg call, so that a %2 in the class name is not filled in itself.
    lblMap->setText(open ? QStringLiteral("Klas <b>%1</b> in %2")
                               .arg(klasNaam.toHtmlEscaped(), QDir::toNativeSeparators(map_).toHtmlEscaped())
                         : QStringLiteral("Er is nog geen klas open. Maak een nieuwe klas, of open een klasmap."));
    setWindowTitle(open ? QStringLiteral("Klas %1 – Kwekelo lesmaker").arg(klasNaam)
                        : QStringLiteral("Klas – Kwekelo lesmaker"));
    // A class that is only readable can still be browsed: the list of children stays enabled while
    // the means to change the class do not.
    const bool bewerkbaar = open && !alleenLezen_;
    for (QWidget* w : std::initializer_list<QWidget*>{txtNamen, cmdToevoegen, chkOpMaat, cmdNieuwSchooljaar})
        w->setEnabled(bewerkbaar);
    lstKinderen->setEnabled(open);
    // Without this the toggled signal would be taken as a click by the teacher.
    vullen_ = true;
    chkOpMaat->setChecked(klas_.opMaat);
    vullen_ = false;
    // A failed write has its message in the label already, and that one is kept.
    if (!meldingen_.isEmpty() && lblMelding->text().isEmpty())
        lblMelding->setText(meldingen_.join(QLatin1Char(' ')));
    // Done without a class too, since that empties the lists.
    vulKinderen();
    // Where the teacher goes on: the names of a class, or a class to make.
    if (bewerkbaar)
        txtNamen->setFocus();
    else if (!open)
        cmdNieuweKlas->setFocus();
    // Sent for a read-only class as well, and again when ververs has to reopen the folder.
    if (open)
        Q_EMIT klasGeopend(map_);
    return open;
}

// Call this before every change: the folder may be shared, and writing an old copy would undo what
// another computer saved. True means that klas_ is fresh and may be changed. It replaces klas_, so
// a pointer to a child from before the call is no longer valid. The widgets are not redrawn.
bool frmKlas::ververs()
{
    if (map_.isEmpty() || alleenLezen_)
        return false;
    // Gone meanwhile: the class as shown is written back.
    if (!QFileInfo::exists(QDir(map_).filePath(Klas::bestandsNaam())))
        return true;
    const Klas::Lezing lezing = Klas::lees(map_);
    // The file was readable before and no longer is as a whole. Opening it again shows why and
    // turns editing off, and the change that was asked for is dropped.
    if (!lezing.gevonden || lezing.overgeslagen > 0) {
        open(map_);
        return false;
    }
    klas_ = lezing.klas;
    return true;
}

// Named after the id and not the name, so the path stays the same when a child is renamed.
QString frmKlas::stemPad(const QString& id) const
{
    return QDir(map_).filePath(QStringLiteral("stemmen/%1.wav").arg(id));
}

// Speaks the name as it now stands in klas_, so it has to be called after the change and, as its
// callers do, after the class is saved. A failure is not reported.
void frmKlas::maakStem(const QString& id)
{
    const Klas::Kind* kind = klas_.kind(id);
    // The id becomes part of a file name, so one that isVeiligId refuses gets no voice file.
    if (!kind || !Klas::isVeiligId(id))
        return;
    const QString pad = stemPad(id);
    // A voice the teacher recorded stays.
    if (Computerstem::lees(pad).soort == Computerstem::Soort::Eigen)
        return;
    const QByteArray wav = Computerstem::zeg(kind->naam, nullptr);
    // Never the old name after a rename: without a new voice the name is shown only.
    if (wav.isEmpty() || !QDir().mkpath(QFileInfo(pad).path()) || !VeiligSchrijven::schrijf(pad, wav))
        QFile::remove(pad);
}

// Writes klas_ as it is. On a failed write the reason is in lblMelding, but klas_ keeps the
// change: putting the old state back is up to the caller. Without a class, or with a read-only
// one, it returns false and gives no message.
bool frmKlas::bewaar()
{
    QString fout;
    if (map_.isEmpty() || alleenLezen_)
        return false;
    if (!klas_.schrijf(map_, &fout)) {
        lblMelding->setText(fout);
        return false;
    }
    return true;
}

// The id of the child selected in the list, empty when there is none; the list items carry it in
// their UserRole.
QString frmKlas::gekozenKind() const
{
    const QListWidgetItem* item = lstKinderen->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QString frmKlas::naamVan(const QString& id) const
{
    const Klas::Kind* k = klas_.kind(id);
    return k ? k->naam : QString();
}

// Rebuilds the list and selects child kies or, without one, the child that was selected before.
void frmKlas::vulKinderen(const QString& kies)
{
    // Read before clear, which loses the selection.
    const QString was = kies.isEmpty() ? gekozenKind() : kies;
    vullen_ = true;
    lstKinderen->clear();
    for (const Klas::Kind& k : klas_.kinderen) {
        const QPixmap plaatje =
            k.symbool.isEmpty() ? QPixmap() : Inlezen::pixmap(Symbolen::plaatjeVan(k.symbool, k.id, map_));
        auto* item = new QListWidgetItem(QIcon(plaatje), k.naam, lstKinderen);
        item->setData(Qt::UserRole, k.id);
        if (k.id == was)
            lstKinderen->setCurrentItem(item);
    }
    // The child looked for may be gone, as after verwijder: then the first one is selected, so the
    // right side shows a child as long as the class has any.
    if (!lstKinderen->currentItem() && lstKinderen->count() > 0)
        lstKinderen->setCurrentRow(0);
    // Released before vulKind, which would return at once otherwise. While the list was filled its
    // row signals were held back, so the right side is drawn once and not for each item.
    vullen_ = false;
    vulKind();
}

// Shows the selected child on the right. With no child, or a class that is only readable, the
// fields are disabled there.
void frmKlas::vulKind()
{
    if (vullen_)
        return;
    const Klas::Kind* k = klas_.kind(gekozenKind());
    vullen_ = true;
    txtKindNaam->setText(k ? k->naam : QString());
    vullen_ = false;
    const bool bewerkbaar = k && !alleenLezen_;
    for (QWidget* w : std::initializer_list<QWidget*>{txtKindNaam, lstSymbolen, cmdFoto, cmdVerwijderen})
        w->setEnabled(bewerkbaar);
    vulSymbolen();
}

// Draws each symbol for the selected child in one of three states: its own, taken by another
// child, or free.
void frmKlas::vulSymbolen()
{
    const Klas::Kind* kind = klas_.kind(gekozenKind());
    vullen_ = true;
    lstSymbolen->clear();
    for (const Symbolen::Symbool& s : Symbolen::lees()) {
        // The name of the child that has this symbol; stays empty when it is free.
        QString van;
        for (const Klas::Kind& k : klas_.kinderen) {
            if (k.symbool == s.id)
                van = k.naam;
        }
        auto* item = new QListWidgetItem(QIcon(Inlezen::pixmap(Symbolen::plaatje(s.id))), s.naam, lstSymbolen);
        item->setData(Qt::UserRole, s.id);
        // Has to be tested before van, which is filled for the child's own symbol too; the other
        // way round that symbol would be shown as taken.
        const bool eigen = kind && kind->symbool == s.id;
        if (eigen) {
            lstSymbolen->setCurrentItem(item);
            item->setToolTip(QStringLiteral("%1: het symbool van %2").arg(s.naam, van));
        } else if (!van.isEmpty()) {
            // Taken: shown, so that the teacher sees why it cannot be chosen.
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
            item->setToolTip(QStringLiteral("%1: al het symbool van %2").arg(s.naam, van));
            item->setText(QStringLiteral("%1\n(%2)").arg(s.naam, van));
        } else {
            item->setToolTip(s.naam);
        }
    }
    vullen_ = false;
}

// Adds one child per line; empty lines are skipped. All names go into klas_ first and are written
// together, so "Anna", an empty line and "Bram" give two children and one write.
void frmKlas::voegToe(const QString& namen)
{
    if (!ververs())
        return;
    QStringList geweigerd, redenen, nieuw;
    QString laatste;
    for (const QString& regel : namen.split(QLatin1Char('\n'))) {
        const QString naam = regel.trimmed();
        if (naam.isEmpty())
            continue;
        QString reden;
        // Asked anew for each name, because the child added just before has taken a symbol.
        // value(0) gives an empty id when all symbols are in use.
        if (!klas_.voegToe(naam, klas_.vrijeSymbolen(symboolIds_).value(0), &reden)) {
            geweigerd << naam;
            redenen << QStringLiteral("\"%1\" is niet toegevoegd. %2").arg(naam, reden);
            continue;
        }
        // Relies on a new child being put at the end of the list.
        laatste = klas_.kinderen.constLast().id;
        nieuw << laatste;
    }
    // With every name refused there is nothing to write, but the reasons below are still shown.
    // After a failed write the typed names stay in the field.
    if (!laatste.isEmpty() && !bewaar())
        return;
    // Only after the write, so that no voice is made for a child that the class file does not
    // have.
    for (const QString& id : std::as_const(nieuw))
        maakStem(id);
    // Only the refused names stay, to be put right and added again.
    txtNamen->setPlainText(geweigerd.join(QLatin1Char('\n')));
    lblMelding->setText(redenen.join(QLatin1Char('\n')));
    // Selects the last child added; when there is none laatste is empty and the selection stays as
    // it was.
    vulKinderen(laatste);
}

bool frmKlas::hernoem(const QString& id, const QString& naam)
{
    if (!ververs())
        return false;
    // Looked up after ververs, which replaces the list. The loop is there because a changeable
    // pointer is needed.
    Klas::Kind* kind = nullptr;
    for (Klas::Kind& k : klas_.kinderen) {
        if (k.id == id)
            kind = &k;
    }
    if (!kind || alleenLezen_)
        return false;
    const QString probleem = klas_.naamProbleem(naam, id);
    if (!probleem.isEmpty()) {
        lblMelding->setText(probleem);
        return false;
    }
    // The name is all that changes, so keeping the old one is enough to undo a failed write.
    const QString oud = kind->naam;
    kind->naam = naam.trimmed();
    if (!bewaar()) {
        kind->naam = oud;
        return false;
    }
    lblMelding->clear();
    // Made anew so that the voice says the new name; maakStem leaves the teacher's own recording
    // alone.
    maakStem(id);
    vulKinderen(id);
    return true;
}

bool frmKlas::geefSymbool(const QString& id, const QString& symbool)
{
    // Whether the symbol is free is tested against the reread class, since another computer may
    // have given it away after this window was drawn. A refusal gives no message.
    if (!ververs() || !klas_.kind(id) || !klas_.vrijeSymbolen(symboolIds_).contains(symbool))
        return false;
    const Klas oud = klas_;
    for (Klas::Kind& k : klas_.kinderen) {
        if (k.id == id)
            k.symbool = symbool;
    }
    // After a failed write the child may still have its photo, so the photo file is removed only
    // below this point.
    if (!bewaar()) {
        klas_ = oud;
        return false;
    }
    // A photo no longer used does not stay in a shared folder.
    QFile::remove(Symbolen::fotoPad(map_, id));
    vulKinderen(id);
    return true;
}

// Makes the picture at pad the child's own: cut square, made to size and saved in the class
// folder, so the original file is not needed afterwards.
bool frmKlas::geefFoto(const QString& id, const QString& pad)
{
    if (!ververs() || !klas_.kind(id))
        return false;
    const PlaatjePassen::Gelezen gelezen = PlaatjePassen::lees(pad);
    if (!gelezen.fout.isEmpty()) {
        lblMelding->setText(QStringLiteral("%1: %2").arg(QFileInfo(pad).fileName(), gelezen.fout));
        return false;
    }
    // The middle square, as on a coat hook.
    const QImage& beeld = gelezen.beeld;
    // The shorter side sets the square and the rest is cut off equally on both sides. A picture of
    // 640 by 480 gives zijde 480, starting at x = (640 - 480) / 2 = 80 and y = 0, and is then
    // scaled to 240 by 240.
    const int zijde = std::min(beeld.width(), beeld.height());
    const QImage vierkant = beeld.copy((beeld.width() - zijde) / 2, (beeld.height() - zijde) / 2, zijde, zijde)
                                .scaled(kFotoMaat, kFotoMaat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QString fout;
    // The picture is written before the class, so that the class file never points to a photo that
    // could not be saved.
    if (!VeiligSchrijven::schrijf(Symbolen::fotoPad(map_, id), PlaatjePassen::png(vierkant), &fout)) {
        lblMelding->setText(fout);
        return false;
    }
    const Klas oud = klas_;
    for (Klas::Kind& k : klas_.kinderen) {
        if (k.id == id)
            k.symbool = Symbolen::kFoto;
    }
    if (!bewaar()) {
        klas_ = oud;
        return false;
    }
    lblMelding->clear();
    vulKinderen(id);
    return true;
}

// Removes the child with its photo, voice and answers, after asking.
void frmKlas::verwijder(const QString& id)
{
    if (!ververs())
        return;
    const Klas::Kind* kind = klas_.kind(id);
    if (!kind)
        return;
    // A copy, because the second ververs replaces klas_ and leaves kind pointing at nothing; the
    // name is still needed for the message at the end.
    const QString naam = kind->naam;
    // Any answer but the first button stops here. The question may stay open for a while, so the
    // class is read once more before the change.
    if (vraag(QStringLiteral("%1 uit de klas verwijderen? Alle antwoorden van %1 worden ook gewist, op alle "
                             "computers die deze klasmap gebruiken. Dat kan niet ongedaan gemaakt worden.")
                  .arg(naam),
              {QStringLiteral("Verwijderen"), QStringLiteral("Annuleren")}) != 0 ||
        !ververs())
        return;
    const Klas oud = klas_;
    klas_.kinderen.removeIf([&](const Klas::Kind& k) { return k.id == id; });
    // The class is written before any file is deleted: when this fails, the child and all that
    // belongs to it are still there.
    if (!bewaar()) {
        klas_ = oud;
        return;
    }
    QFile::remove(Symbolen::fotoPad(map_, id));
    QFile::remove(stemPad(id));
    // The child is already out of the class by now, so answers that cannot be wiped are reported
    // and not undone.
    if (!Antwoorden::wis(map_, id))
        lblMelding->setText(
            QStringLiteral("%1 is verwijderd, maar niet al de antwoorden konden gewist worden.").arg(naam));
    else
        lblMelding->clear();
    vulKinderen();
}

void frmKlas::nieuwSchooljaar()
{
    if (!ververs())
        return;
    // 0 keeps the names, 1 wipes them too, and anything else is a cancel.
    const int keuze =
        vraag(QStringLiteral("Een nieuw schooljaar: alle antwoorden van deze klas worden gewist, op "
                             "alle computers die deze klasmap gebruiken. Dat kan niet ongedaan gemaakt "
                             "worden.\n\nBlijven de namen van de kinderen staan?"),
              {QStringLiteral("Namen bewaren"), QStringLiteral("Namen ook wissen"), QStringLiteral("Annuleren")});
    if ((keuze != 0 && keuze != 1) || !ververs())
        return;
    if (keuze == 1) {
        // Only the children go; the class keeps its name and its setting for opMaat. As with one
        // child, the class is written before the files are removed.
        const Klas oud = klas_;
        klas_.kinderen.clear();
        if (!bewaar()) {
            klas_ = oud;
            return;
        }
        // The folders go whole, so files left behind by children who are no longer in the class
        // disappear as well.
        QDir(QDir(map_).filePath(QStringLiteral("fotos"))).removeRecursively();
        QDir(QDir(map_).filePath(QStringLiteral("stemmen"))).removeRecursively();
    }
    // Done for both choices. When it fails after the names were wiped, the class stays empty and
    // only the message about the answers is shown.
    if (!Antwoorden::wisAlles(map_))
        lblMelding->setText(QStringLiteral("Niet alle antwoorden konden gewist worden."));
    else
        lblMelding->setText(keuze == 0 ? QStringLiteral("Alle antwoorden zijn gewist; de kinderen staan er nog.")
                                       : QStringLiteral("De klas is leeg: alle namen en antwoorden zijn gewist."));
    // These messages came from opening the class and may be about answers that are now gone.
    meldingen_.clear();
    vulKinderen();
    // The same signal as after opening, so that whoever listens can take in the folder's new
    // contents.
    Q_EMIT klasGeopend(map_);
}
