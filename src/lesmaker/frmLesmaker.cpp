/*
 * Shows one lesson in a window and turns what the teacher does into changes on document_, which
 * holds the lesson, its folder and its undo stack. A change made through bewerking() comes back as
 * the signal veranderd; lesVeranderd then fills the words and question rows anew and starts the
 * timer that leads to controleerNu. While the widgets are being filled vullen_ is up, so that
 * their signals are not taken for edits. The question lines are made from the lesson by
 * Vragenmaker, and an edited row goes back into the lesson through veranderRegels. Playing,
 * setting ready and sharing pass magSpelen first.
 */
#include "lesmaker/frmLesmaker.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

#include "exercise/Oefeningen.h"
#include "exercise/Vraagbestand.h"
#include "inhoud/Geteld.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Stemmen.h"
#include "lesmaker/Computerstemmen.h"
#include "lesmaker/KlasMenu.h"
#include "lesmaker/LesAfdruk.h"
#include "lesmaker/LesDelen.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/PlaatjePassen.h"
#include "lesmaker/PlaatjeVak.h"
#include "lesmaker/StemPaneel.h"
#include "lesmaker/UitMap.h"
#include "lesmaker/Vraagregel.h"
#include "lesmaker/Vragenmaker.h"
#include "lesmaker/frmAfdrukken.h"

namespace {

// The words alone, in the order of the lesson, for the helpers that need no pictures:
// Computerstemmen and KlasMenu.
QStringList woordenVan(const Les& les)
{
    QStringList uit;
    for (const Les::Woord& w : les.woorden)
        uit << w.woord;
    return uit;
}

// The wait between the last change and the check. Each start of the single-shot timer begins the
// wait again, so a quick run of changes is checked once, at its end.
constexpr int kControleMs = 300;
// How long reading a folder may be expected to take before uitMap's progress window appears; a
// handful of pictures never flashes one up.
constexpr int kVoortgangMs = 400;
// The picture size in the list of words. Bovenhelft also counts on its height for the one row of
// words that stays in view on a question tab.
const QSize kDuim{64, 62};
// The size the window opens at, and the room its frame and a panel need around it.
const QSize kMaat{1100, 720};
constexpr int kRand = 80;

// Makes an action owned by ouder. The key is shown behind the explanation in the tool tip, as in
// "Speel de les in Kwekelo (F5)"; an empty sequence leaves the explanation alone, so that no empty
// brackets appear. The status bar gets the explanation without the key.
QAction* maakActie(QWidget* ouder, const char* naam, const QString& tekst, const QKeySequence& toets,
                   const QString& uitleg)
{
    auto* a = new QAction(tekst, ouder);
    a->setObjectName(QLatin1String(naam));
    a->setShortcut(toets);
    a->setToolTip(toets.isEmpty() ? uitleg
                                  : QStringLiteral("%1 (%2)").arg(uitleg, toets.toString(QKeySequence::NativeText)));
    a->setStatusTip(uitleg);
    return a;
}

const QSize kKleinDuim{28, 27}; // in a question row
const QColor kGoedKleur(0xd8, 0xf0, 0xd0);
const QColor kFoutKleur(0xf8, 0xd0, 0xd0);
const QColor kLetOpKleur(0xf8, 0xec, 0xc0);
constexpr int kWoordRol = Qt::UserRole; // a cell's word, an index in les.woorden (-1: none)

// The editor of a word in a question row: the lesson's words with their
// pictures, open at once; a word chosen is handed to gekozen.
class WoordKiezer final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The words offered, in the order of les.woorden: setModelData takes the position in the combo
    // box for the word's index, so sorting or filtering here would choose another word. Both
    // functions must be set before a cell is edited, since calling an empty std::function throws.
    std::function<QList<std::pair<QIcon, QString>>()> woorden;
    // Called while the editor is still closing; whoever changes the table because of it must wait
    // for the event loop, as maakScherm does.
    std::function<void(const QModelIndex& cel, int woord)> gekozen;

    // Makes a combo box filled with the words as they are now; the view asks for a new one at each
    // edit, so words added since are in it.
    QWidget* createEditor(QWidget* ouder, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* keuze = new QComboBox(ouder);
        keuze->setObjectName(QStringLiteral("cboWoord"));
        keuze->setAccessibleName(QStringLiteral("Kies het woord"));
        keuze->setIconSize(kKleinDuim);
        for (const auto& [duim, woord] : woorden())
            keuze->addItem(duim, woord);
        // A word picked in the list is the choice; the editor closes with it.
        connect(keuze, &QComboBox::activated, this, [this, keuze] {
            // createEditor is const and the two signals are not, hence the cast. Committing comes
            // first: it has the view call setModelData with this editor, while closeEditor makes
            // the view let go of it. The signal activated comes from a choice by the user and not
            // from setCurrentIndex, so filling in the present word does not close the editor
            // again.
            auto* zelf = const_cast<WoordKiezer*>(this);
            Q_EMIT zelf->commitData(keuze);
            Q_EMIT zelf->closeEditor(keuze);
        });
        return keuze;
    }
    void setEditorData(QWidget* editor, const QModelIndex& cel) const override
    {
        auto* keuze = static_cast<QComboBox*>(editor);
        // A cell without a word of the lesson holds -1, which leaves the combo box with nothing
        // chosen.
        keuze->setCurrentIndex(cel.data(kWoordRol).toInt());
        // The view places and shows the editor only after this call, so the list opens from the
        // event loop, when the box has its position. With keuze as the context, the call lapses if
        // the editor is gone by then.
        QTimer::singleShot(0, keuze, &QComboBox::showPopup);
    }
    // Does not write into the model, unlike a usual delegate: the cell gets its new text when the
    // changed lesson fills the table again.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& cel) const override
    {
        const int woord = static_cast<QComboBox*>(editor)->currentIndex();
        // Nothing chosen, or the word that was there already, is not a change and must not become
        // a step to undo.
        if (woord >= 0 && woord != cel.data(kWoordRol).toInt())
            gekozen(cel, woord);
    }
};

// The two filters for a file dialog, which the caller joins with ";;". Each kind is listed in
// small and in capital letters, so a kind "jpg" gives "*.jpg *.JPG": where file names are
// case-sensitive, a camera's PEER.JPG would otherwise stay hidden.
QStringList plaatjesFilter()
{
    QStringList sterren;
    for (const QString& s : PlaatjePassen::soorten())
        sterren << QStringLiteral("*.") + s << QStringLiteral("*.") + s.toUpper();
    return {QStringLiteral("Plaatjes (%1)").arg(sterren.join(QLatin1Char(' '))), QStringLiteral("Alle bestanden (*)")};
}

} // namespace

namespace {

// Holds the words and their tools in the scroll area at the height it is
// given, but never under their minimum: a layout with wrapped labels would
// have the scroll area give it the taller height it prefers instead.
class Houder final : public QWidget {
public:
    // Takes inhoud as its child and so owns it. No layout is set here, which is why the size and
    // the change of size are passed on by hand below.
    explicit Houder(QWidget* inhoud) : inhoud_(inhoud) { inhoud->setParent(this); }
    QSize sizeHint() const override { return inhoud_->sizeHint(); }
    QSize minimumSizeHint() const override { return inhoud_->minimumSizeHint(); }

protected:
    void resizeEvent(QResizeEvent*) override { inhoud_->setGeometry(rect()); }
    // The content posts a LayoutRequest to its parent when its size hints change. Without a layout
    // here nobody would act on it, so it is handed upwards; otherwise the scroll area would go on
    // using the old minimum, for instance after a label wraps over more lines.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QWidget::event(e);
    }

private:
    QWidget* inhoud_;
};

} // namespace

// The words and their tools above the splitter: whole with the problems' tab;
// on a question tab the rows may take their room down to a row of words, the
// rest scrolling, so that a small screen shows a good many questions.
class frmLesmaker::Bovenhelft final : public QScrollArea {
public:
    explicit Bovenhelft(QWidget* ouder) : QScrollArea(ouder)
    {
        setObjectName(QStringLiteral("bovenhelft"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab goes to the controls inside, none to the area that holds them.
        setFocusPolicy(Qt::NoFocus);
    }
    // The scroll area owns the holder, and the holder owns inhoud.
    void zetInhoud(QWidget* inhoud) { setWidget(new Houder(inhoud)); }
    // Switches between the whole minimum height and the small one. updateGeometry tells the
    // splitter to ask for minimumSizeHint again; without it the old limit would still hold while
    // dragging.
    void zetKrimp(bool aan)
    {
        krimp_ = aan;
        updateGeometry();
    }
    // The lowest height the splitter allows, as its panes cannot be collapsed.
    QSize minimumSizeHint() const override
    {
        const QSize heel = widget() ? widget()->minimumSizeHint() : QSize();
        // As wide with its scroll bar as without, so that nothing moves sideways.
        const int breed = heel.width() + verticalScrollBar()->sizeHint().width();
        if (!krimp_)
            return {breed, heel.height()};
        // Two lines of text and one picture: with a line spacing of 18 that is 2 * 18 + 62 = 98
        // pixels. Content that needs less than that keeps its own minimum, so the pane is never
        // forced higher than the content asks.
        return {breed, std::min(heel.height(), fontMetrics().lineSpacing() * 2 + kDuim.height())};
    }
    QSize sizeHint() const override
    {
        const QSize heel = widget() ? widget()->sizeHint() : QSize();
        return {heel.width() + verticalScrollBar()->sizeHint().width(), heel.height()};
    }

private:
    bool krimp_ = false;
};

// The folder a dialog starts in: the one last used for soort, else the desktop's folder for plek,
// else the home folder. A remembered folder is looked up again first, because a USB stick may be
// out or a folder renamed since.
QString frmLesmaker::beginMap(const QString& soort, QStandardPaths::StandardLocation plek)
{
    const QString laatste = QSettings(QStringLiteral("kwekelo"), QStringLiteral("lesmaker"))
                                .value(QStringLiteral("mappen/") + soort)
                                .toString();
    if (!laatste.isEmpty() && QFileInfo(laatste).isDir())
        return laatste;
    // The desktop's own folder (Afbeeldingen, Downloads) when it is there; a
    // folder that is not there would stand in the dialog as an English name.
    const QString eigen = QStandardPaths::writableLocation(plek);
    return QFileInfo(eigen).isDir() ? eigen : QDir::homePath();
}

// Must write the same organisation, program and key as beginMap reads. The kind "plaatjes" is
// shared by kiesPlaatjes and kiesMap, so choosing in one moves the start of the other.
void frmLesmaker::onthoudMap(const QString& soort, const QString& map)
{
    QSettings(QStringLiteral("kwekelo"), QStringLiteral("lesmaker")).setValue(QStringLiteral("mappen/") + soort, map);
}

// Sets the questions and dialogs first, then builds the window, and only then listens to the
// lesson. Each dialog sits in a function object that is called when needed, so replacing one takes
// effect at the next use.
frmLesmaker::frmLesmaker(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmLesmaker"));
    kiesPlaatjes = [this] {
        const QStringList gekozen =
            QFileDialog::getOpenFileNames(this, QStringLiteral("Plaatjes kiezen"),
                                          beginMap(QStringLiteral("plaatjes"), QStandardPaths::PicturesLocation),
                                          plaatjesFilter().join(QStringLiteral(";;")));
        // Cancelling gives an empty list and leaves the remembered folder as it was.
        if (!gekozen.isEmpty())
            onthoudMap(QStringLiteral("plaatjes"), QFileInfo(gekozen.first()).absolutePath());
        return gekozen;
    };
    kiesDeelBestand = [this](const QString& voorstel) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Les delen: waar komt het bestand?"), voorstel,
                                            QStringLiteral("Kwekelo-lessen (*%1)").arg(LesDelen::extensie()));
    };
    kiesGedeeldBestand = [this] {
        const QString gekozen = QFileDialog::getOpenFileName(
            this, QStringLiteral("Les openen"), beginMap(QStringLiteral("gedeeld"), QStandardPaths::DownloadLocation),
            QStringLiteral("Kwekelo-lessen (*%1);;Alle bestanden (*)").arg(LesDelen::extensie()));
        if (!gekozen.isEmpty())
            onthoudMap(QStringLiteral("gedeeld"), QFileInfo(gekozen).absolutePath());
        return gekozen;
    };
    // Remembers the parent of the chosen folder: after Foto's/Dieren the next dialog starts in
    // Foto's, with Dieren and its neighbours in view.
    kiesMap = [this](const QString& titel) {
        const QString gekozen = QFileDialog::getExistingDirectory(
            this, titel, beginMap(QStringLiteral("plaatjes"), QStandardPaths::PicturesLocation));
        // The folder above the one chosen: the next folder of photos is beside it.
        if (!gekozen.isEmpty())
            onthoudMap(QStringLiteral("plaatjes"), QFileInfo(gekozen).absolutePath());
        return gekozen;
    };

    tmrControle = new QTimer(this);
    tmrControle->setSingleShot(true);
    tmrControle->setInterval(kControleMs);
    connect(tmrControle, &QTimer::timeout, this, &frmLesmaker::controleerNu);
    // Three ways out, so the button clicked is compared instead of a yes or no. Escape or closing
    // the box is neither Opslaan nor Niet opslaan and ends as Annuleren, which keeps unsaved work
    // from being dropped by accident.
    document_.vragen.opslaan = [this](const QString& tekst) {
        QMessageBox vraag(QMessageBox::Question, QStringLiteral("Kwekelo lesmaker"), tekst, QMessageBox::NoButton,
                          this);
        QPushButton* ja = vraag.addButton(QStringLiteral("Opslaan"), QMessageBox::AcceptRole);
        QPushButton* nee = vraag.addButton(QStringLiteral("Niet opslaan"), QMessageBox::DestructiveRole);
        vraag.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole);
        vraag.setDefaultButton(ja);
        vraag.exec();
        return vraag.clickedButton() == ja    ? LesDocument::Keuze::Opslaan
               : vraag.clickedButton() == nee ? LesDocument::Keuze::NietOpslaan
                                              : LesDocument::Keuze::Annuleren;
    };
    document_.vragen.herstel = [this](const QString& tekst) {
        return QMessageBox::question(this, QStringLiteral("Niet opgeslagen versie"), tekst) == QMessageBox::Yes;
    };
    // A dialog for saving a file is used here to name a folder, since it lets the teacher type a
    // name that does not exist yet. Its own question about overwriting is about files and is
    // turned off.
    document_.vragen.kiesOpslaanAls = [this](const QString& voorstel) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Opslaan als: kies de naam van de lesmap"), voorstel,
                                            {}, nullptr, QFileDialog::DontConfirmOverwrite);
    };
    // Annuleren is the default button, so pressing Enter without reading does not overwrite
    // anything. Closing the box also gives false.
    document_.vragen.overschrijven = [this](const QString& tekst) {
        QMessageBox vraag(QMessageBox::Warning, QStringLiteral("Kwekelo lesmaker"), tekst, QMessageBox::NoButton, this);
        QPushButton* toch = vraag.addButton(QStringLiteral("Toch opslaan"), QMessageBox::DestructiveRole);
        vraag.setDefaultButton(vraag.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole));
        vraag.exec();
        return vraag.clickedButton() == toch;
    };
    document_.vragen.fout = [this](const QString& tekst) { toonFout(tekst); };
    document_.vragen.bericht = [this](const QString& tekst) { toonBericht(tekst); };
    connect(&document_, &LesDocument::geopend, this, &frmLesmaker::geopend);
    // Only the minimised state is taken away; a window that was maximised comes back maximised.
    connect(&document_, &LesDocument::gevraagd, this, [this] {
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        raise();
        activateWindow();
    });
    // Goes to the status bar and not into a message box, so the teacher can go on typing. Without
    // a time limit it stays until another message takes its place.
    connect(&document_, &LesDocument::herstelMislukt, this,
            [this](const QString& tekst) { statusBar()->showMessage(tekst); });
    // Gives the position in lessen, which biedHerstelAan uses as the position in its own list, or
    // -1 when cancelled. The texts cannot be edited in the dialog, so the one returned is found
    // again in the list.
    kiesHerstel = [this](const QStringList& lessen) {
        bool ok = false;
        const QString les = QInputDialog::getItem(
            this, QStringLiteral("Niet opgeslagen werk"),
            QStringLiteral("De lesmaker stopte onverwacht. Van deze lessen is werk bewaard dat nog niet was "
                           "opgeslagen; welke les wilt u openen?"),
            lessen, 0, false, &ok);
        return ok ? int(lessen.indexOf(les)) : -1;
    };

    // The order matters: maakScherm connects to tmrControle, which has to exist by now, and
    // lesVeranderd writes to widgets that maakWerkbalk and maakScherm make, so the lesson's
    // signals are connected after both.
    maakWerkbalk();
    maakScherm();
    connect(&document_.bewerking(), &LesBewerking::veranderd, this, &frmLesmaker::lesVeranderd);
    // The undo stack reports when the lesson arrives at or leaves its saved state. Undoing back to
    // the last save therefore clears the mark in the title as well, not just saving.
    connect(document_.bewerking().stapel(), &QUndoStack::cleanChanged, this, [this](bool schoon) {
        setWindowModified(!schoon);
        statusBar()->showMessage(schoon ? QStringLiteral("Opgeslagen.") : QStringLiteral("Niet opgeslagen."));
    });
    // Never larger than the screen: a school laptop may have 1024 x 600. There
    // the window takes the whole screen, or its frame would push the bottom off.
    const QSize ruimte = screen()->availableGeometry().size();
    // The size is set before the window is maximised, so there is a fitting size to go back to.
    // With 1366 x 728 available the width will do (1100 + 80 = 1180) but the height will not (720
    // + 80 = 800), and the window opens maximised.
    resize(kMaat.boundedTo(ruimte));
    if (ruimte.width() < kMaat.width() + kRand || ruimte.height() < kMaat.height() + kRand)
        setWindowState(Qt::WindowMaximized);
}

frmLesmaker::~frmLesmaker()
{
    // A text field that loses the focus as the window goes says it is done
    // editing: by then there is no window to hear it.
    for (QLineEdit* veld : {txtNaam, txtWoord})
        veld->disconnect(this);
}

// Makes each action once and puts the same object in the tool bar and the menus, so disabling it
// in geopend or vulProblemen reaches both places. The slots are connected last.
void frmLesmaker::maakWerkbalk()
{
    actNieuw = maakActie(this, "actNieuw", QStringLiteral("Nieuwe les"), QKeySequence::New,
                         QStringLiteral("Begin een nieuwe, lege les"));
    actOpenen = maakActie(this, "actOpenen", QStringLiteral("Openen"), QKeySequence::Open,
                          QStringLiteral("Open een les die u eerder maakte"));
    actWoordToevoegen =
        maakActie(this, "actWoordToevoegen", QStringLiteral("Woord toevoegen"), QKeySequence(Qt::CTRL | Qt::Key_T),
                  QStringLiteral("Kies plaatjes; elk plaatje wordt een woord met de naam van het bestand"));
    actUitMap =
        maakActie(this, "actUitMap", QStringLiteral("Les maken uit een map"), QKeySequence(Qt::CTRL | Qt::Key_M),
                  QStringLiteral("Elk plaatje in een map wordt een woord (rode_kool.jpg wordt \"rode kool\")"));
    actUitMap->setIconText(QStringLiteral("Les uit een map")); // the tool bar's short form
    actOpslaan =
        maakActie(this, "actOpslaan", QStringLiteral("Opslaan"), QKeySequence::Save, QStringLiteral("Sla de les op"));
    actOpslaanAls = maakActie(this, "actOpslaanAls", QStringLiteral("Opslaan als"), QKeySequence::SaveAs,
                              QStringLiteral("Sla de les op in een andere map, bijvoorbeeld op een USB-stick"));
    actPlakken =
        maakActie(this, "actPlakken", QStringLiteral("Plakken"), QKeySequence::Paste,
                  QStringLiteral("Een plaatje dat u kopieerde (uit een browser, een foto-app) wordt een woord"));
    // The stack enables and disables these two actions and changes their text with each step,
    // which is why geopend leaves them alone and why their icon text has to be set apart.
    actOngedaan = document_.bewerking().stapel()->createUndoAction(this, QStringLiteral("Ongedaan maken"));
    actOngedaan->setObjectName(QStringLiteral("actOngedaan"));
    actOngedaan->setShortcut(QKeySequence::Undo);
    actOpnieuw = document_.bewerking().stapel()->createRedoAction(this, QStringLiteral("Opnieuw"));
    actOpnieuw->setObjectName(QStringLiteral("actOpnieuw"));
    // The menu names the step ("Ongedaan maken Woord toevoegen"); the tool bar
    // keeps its short name, or its last buttons go behind the overflow.
    actOngedaan->setIconText(QStringLiteral("Ongedaan maken"));
    actOpnieuw->setIconText(QStringLiteral("Opnieuw"));
    // Both usual keys on every desktop.
    actOpnieuw->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    actSpelen = maakActie(this, "actSpelen", QStringLiteral("Spelen"), QKeySequence(Qt::Key_F5),
                          QStringLiteral("Speel de les in Kwekelo"));
    actKlaarzetten = maakActie(this, "actKlaarzetten", QStringLiteral("Klaarzetten voor de kinderen"), {},
                               QStringLiteral("Het gewone Kwekelo-icoon speelt voortaan deze les"));
    actKlaarzetten->setIconText(QStringLiteral("Klaarzetten")); // the tool bar's short form
    actGewoneGroenten = maakActie(this, "actGewoneGroenten", QStringLiteral("Gewone groenten"), {},
                                  QStringLiteral("Het gewone Kwekelo-icoon speelt weer de groenten van Kwekelo"));
    actDelen = maakActie(this, "actDelen", QStringLiteral("Les delen…"), {},
                         QStringLiteral("Zet de les in één bestand, om te mailen of op een USB-stick te zetten"));
    actLesOpenen =
        maakActie(this, "actLesOpenen", QStringLiteral("Les openen…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
                  QStringLiteral("Open een les die iemand met u deelde (een .kwekeles-bestand)"));
    actAfdrukken = maakActie(this, "actAfdrukken", QStringLiteral("Afdrukken…"), QKeySequence::Print,
                             QStringLiteral("Druk de woorden met hun plaatjes af (en als u wilt alle vragen), "
                                            "of bewaar ze als PDF"));

    QToolBar* balk = addToolBar(QStringLiteral("Werkbalk"));
    balk->setObjectName(QStringLiteral("werkbalk"));
    balk->setAccessibleName(QStringLiteral("Werkbalk"));
    balk->setMovable(false);
    balk->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // What a teacher does every day; the rest (Opslaan als, Gewone groenten,
    // Afdrukken) is in the menus, so the bar fits at 1024 x 768.
    for (QAction* a : {actNieuw, actOpenen, actOpslaan})
        balk->addAction(a);
    balk->addSeparator();
    for (QAction* a : {actWoordToevoegen, actUitMap, actOngedaan, actOpnieuw})
        balk->addAction(a);
    balk->addSeparator();
    for (QAction* a : {actSpelen, actKlaarzetten})
        balk->addAction(a);
    balk->addSeparator();
    for (QAction* a : {actDelen, actLesOpenen})
        balk->addAction(a);
    // The menus hold every action, so that none is lost behind the tool bar's
    // overflow on a narrow screen.
    QMenu* bestand = menuBar()->addMenu(QStringLiteral("&Bestand"));
    bestand->addActions({actNieuw, actOpenen, actLesOpenen});
    bestand->addSeparator();
    bestand->addActions({actOpslaan, actOpslaanAls, actDelen});
    bestand->addSeparator();
    bestand->addAction(actAfdrukken);
    QMenu* bewerken = menuBar()->addMenu(QStringLiteral("Bewe&rken"));
    bewerken->addActions({actOngedaan, actOpnieuw});
    bewerken->addSeparator();
    bewerken->addActions({actWoordToevoegen, actUitMap, actPlakken});
    QMenu* klas = menuBar()->addMenu(QStringLiteral("Voor de &klas"));
    klas->addActions({actSpelen, actKlaarzetten, actGewoneGroenten});
    // KlasMenu gets a function and not a copy of the lesson: it sees the words and the name as
    // they are at the moment it asks.
    klasMenu = new KlasMenu(this, klas, [this] { return KlasMenu::Les{woordenVan(les()), les().naam}; });
    // Messages about the class need no new check of the lesson; the list is only filled again,
    // with the lesson's messages that are already in meldingen_.
    connect(klasMenu, &KlasMenu::meldingenVeranderd, this, &frmLesmaker::vulProblemen);
    // Toolbar buttons take the keyboard focus in their turn, named as their action.
    for (QAction* a : balk->actions()) {
        // Reaches the button that the tool bar made for the action; the action itself has no focus
        // policy.
        if (QWidget* knop = balk->widgetForAction(a)) {
            knop->setFocusPolicy(Qt::TabFocus);
            knop->setAccessibleName(a->text());
        }
    }

    connect(actNieuw, &QAction::triggered, this, &frmLesmaker::nieuweLes);
    connect(actOpenen, &QAction::triggered, this, &frmLesmaker::openLes);
    connect(actWoordToevoegen, &QAction::triggered, this, [this] { voegPlaatjesToe(kiesPlaatjes()); });
    connect(actUitMap, &QAction::triggered, this, &frmLesmaker::uitMap);
    connect(actPlakken, &QAction::triggered, this, [this] {
        // The same path as a drop on the word list: files become words by their names, a copied
        // picture by its pixels.
        if (const QMimeData* mime = QGuiApplication::clipboard()->mimeData())
            voegToe(mime);
    });
    connect(actOpslaan, &QAction::triggered, this, &frmLesmaker::opslaan);
    connect(actOpslaanAls, &QAction::triggered, &document_, &LesDocument::opslaanAls);
    connect(actSpelen, &QAction::triggered, this, &frmLesmaker::spelen);
    connect(actKlaarzetten, &QAction::triggered, this, &frmLesmaker::klaarzetten);
    connect(actGewoneGroenten, &QAction::triggered, this, &frmLesmaker::gewoneGroenten);
    connect(actAfdrukken, &QAction::triggered, this, &frmLesmaker::afdrukken);
    connect(actDelen, &QAction::triggered, this, &frmLesmaker::delen);
    connect(actLesOpenen, &QAction::triggered, this, &frmLesmaker::lesOpenen);
}

// Builds the window from top to bottom: the notice for a read-only lesson, the name, and a
// splitter with the words and their tools above and the tabs with problems and questions below.
// Nothing is filled here; the contents come when a lesson is opened.
void frmLesmaker::maakScherm()
{
    auto* midden = new QWidget(this);
    auto* hoofd = new QVBoxLayout(midden);

    lblAlleenLezen = new QLabel(midden);
    lblAlleenLezen->setObjectName(QStringLiteral("lblAlleenLezen"));
    lblAlleenLezen->setWordWrap(true);
    lblAlleenLezen->setText(
        QStringLiteral("Deze les hoort bij Kwekelo en kan niet gewijzigd worden. Met <b>Les uit een "
                       "map</b> maakt u een eigen les van uw foto's, met <b>Nieuwe "
                       "les</b> begint u met een lege les, met <b>Opslaan als</b> maakt u een "
                       "eigen kopie van deze."));
    lblAlleenLezen->setStyleSheet(QStringLiteral("background: #fff4c0; padding: 6px;"));
    hoofd->addWidget(lblAlleenLezen);

    auto* naamRij = new QFormLayout;
    txtNaam = new QLineEdit(midden);
    txtNaam->setObjectName(QStringLiteral("txtNaam"));
    txtNaam->setAccessibleName(QStringLiteral("Naam van de les"));
    naamRij->addRow(QStringLiteral("&Naam van de les:"), txtNaam);
    hoofd->addLayout(naamRij);
    // editingFinished comes at Enter and when the field loses the focus, so a whole name is one
    // step to undo instead of one step for each letter.
    connect(txtNaam, &QLineEdit::editingFinished, this, &frmLesmaker::naamGewijzigd);

    splitter_ = new QSplitter(Qt::Vertical, midden);
    bovenhelft_ = new Bovenhelft(splitter_);
    auto* boven = new QWidget(bovenhelft_);
    auto* bovenRij = new QHBoxLayout(boven);
    bovenRij->setContentsMargins(0, 0, 0, 0);

    auto* woordenKolom = new QVBoxLayout;
    auto* lblWoorden = new QLabel(QStringLiteral("&Woorden (sleep hier plaatjes naartoe):"), boven);
    lstWoorden = new QListWidget(boven);
    lstWoorden->setObjectName(QStringLiteral("lstWoorden"));
    lstWoorden->setAccessibleName(QStringLiteral("Woorden van de les"));
    lstWoorden->setIconSize(kDuim);
    lstWoorden->setAcceptDrops(true);
    // Two filters, because drag and drop events arrive at the viewport while keys arrive at the
    // list itself. eventFilter handles both.
    lstWoorden->viewport()->installEventFilter(this);
    lstWoorden->installEventFilter(this);
    lblWoorden->setBuddy(lstWoorden);
    woordenKolom->addWidget(lblWoorden);
    woordenKolom->addWidget(lstWoorden);
    bovenRij->addLayout(woordenKolom, 2);
    // Choosing another row fills the right-hand side. While vulWoorden rebuilds the list, vulWoord
    // returns at once because vullen_ is up.
    connect(lstWoorden, &QListWidget::currentRowChanged, this, &frmLesmaker::vulWoord);

    auto* detail = new QVBoxLayout;
    auto* woordRij = new QFormLayout;
    txtWoord = new QLineEdit(boven);
    txtWoord->setObjectName(QStringLiteral("txtWoord"));
    txtWoord->setAccessibleName(QStringLiteral("Woord"));
    woordRij->addRow(QStringLiteral("W&oord:"), txtWoord);
    detail->addLayout(woordRij);
    lblWoordMelding = new QLabel(boven);
    lblWoordMelding->setObjectName(QStringLiteral("lblWoordMelding"));
    lblWoordMelding->setWordWrap(true);
    lblWoordMelding->setStyleSheet(QStringLiteral("color: #a00000;"));
    detail->addWidget(lblWoordMelding);
    // textEdited reports typing only and not setText, so vulWoord can fill the field without
    // setting off a warning. The lesson changes later, at editingFinished.
    connect(txtWoord, &QLineEdit::textEdited, this, &frmLesmaker::woordGetypt);
    connect(txtWoord, &QLineEdit::editingFinished, this, &frmLesmaker::hernoemWoord);

    imgPlaatje = new PlaatjeVak(boven);
    imgPlaatje->setObjectName(QStringLiteral("imgPlaatje"));
    imgPlaatje->setAccessibleName(QStringLiteral("Plaatje van het woord"));
    // The word's buttons beside its picture: the column stays low enough for a small screen.
    auto* plaatjeRij = new QHBoxLayout;
    plaatjeRij->addWidget(imgPlaatje);
    auto* knoppen = new QVBoxLayout;
    cmdPlaatje = new QPushButton(QStringLiteral("Ander &plaatje…"), boven);
    cmdPlaatje->setObjectName(QStringLiteral("cmdPlaatje"));
    cmdVerwijderen = new QPushButton(QStringLiteral("Woord &verwijderen"), boven);
    cmdVerwijderen->setObjectName(QStringLiteral("cmdVerwijderen"));
    cmdLinksom = new QPushButton(QStringLiteral("↺ Linksom &draaien"), boven);
    cmdLinksom->setObjectName(QStringLiteral("cmdLinksom"));
    cmdRechtsom = new QPushButton(QStringLiteral("↻ Rechtsom draai&en"), boven);
    cmdRechtsom->setObjectName(QStringLiteral("cmdRechtsom"));
    knoppen->addWidget(cmdPlaatje);
    knoppen->addWidget(cmdLinksom);
    knoppen->addWidget(cmdRechtsom);
    knoppen->addWidget(cmdVerwijderen);
    knoppen->addStretch();
    plaatjeRij->addLayout(knoppen);
    detail->addLayout(plaatjeRij);
    stemPaneel = new StemPaneel(boven);
    detail->addWidget(stemPaneel);
    // Gets the list of words too, since it marks the items by voice. It has to exist before its
    // label goes into the status bar and its field below the look-alikes.
    computerstemmen = new Computerstemmen(boven, lstWoorden);
    // A permanent widget stays in view beside the passing texts of showMessage, such as
    // "Opgeslagen.".
    statusBar()->addPermanentWidget(computerstemmen->lblGeenEspeak, 1);
    connect(computerstemmen, &Computerstemmen::stemGemaakt, this, &frmLesmaker::stemmenBijwerken);
    // An own voice was recorded or removed: the computer voices are brought up to date first, then
    // stemmenBijwerken sets the marks from that new state.
    connect(stemPaneel, &StemPaneel::stemVeranderd, this, [this] {
        computerstemmen->bijwerken(document_.map(), woordenVan(document_.les()), document_.alleenLezen());
        stemmenBijwerken();
    });
    detail->addStretch();
    bovenRij->addLayout(detail, 2);
    // The checker notes the words without a voice.
    connect(stemPaneel, &StemPaneel::stemVeranderd, tmrControle, qOverload<>(&QTimer::start));
    connect(cmdPlaatje, &QPushButton::clicked, this, &frmLesmaker::anderPlaatje);
    connect(cmdVerwijderen, &QPushButton::clicked, this, &frmLesmaker::verwijderWoord);
    connect(cmdLinksom, &QPushButton::clicked, this, [this] { draai(-90); });
    // The picture is not among the widgets that geopend and vulWoord disable, so a selection can
    // be dragged over a read-only lesson or with no word chosen. Both are turned away here.
    connect(imgPlaatje, &PlaatjeVak::uitsnede, this, [this](const QRect& stuk) {
        const int i = gekozenWoord();
        if (i < 0 || document_.alleenLezen())
            return;
        const QString fout = document_.snijUit(i, stuk);
        if (!fout.isEmpty())
            toonFout(fout);
    });
    connect(cmdRechtsom, &QPushButton::clicked, this, [this] { draai(90); });

    auto* lijktKolom = new QVBoxLayout;
    auto* lblLijktOp = new QLabel(QStringLiteral("&Lijkt op (nooit samen in één vraag):"), boven);
    lblLijktOp->setWordWrap(true);
    lstLijktOp = new QListWidget(boven);
    lstLijktOp->setObjectName(QStringLiteral("lstLijktOp"));
    lstLijktOp->setAccessibleName(QStringLiteral("Lijkt op"));
    lblLijktOp->setBuddy(lstLijktOp);
    lijktKolom->addWidget(lblLijktOp);
    lijktKolom->addWidget(lstLijktOp);
    // Below the look-alikes, where the column has room to spare.
    lijktKolom->addWidget(computerstemmen->veld());
    bovenRij->addLayout(lijktKolom, 1);
    // itemChanged also fires when the program sets a check mark; lijktOpGewijzigd tells the two
    // apart by vullen_.
    connect(lstLijktOp, &QListWidget::itemChanged, this, &frmLesmaker::lijktOpGewijzigd);

    bovenhelft_->zetInhoud(boven);

    tabOnder = new QTabWidget(splitter_);
    tabOnder->setObjectName(QStringLiteral("tabOnder"));
    lstProblemen = new QListWidget(tabOnder);
    lstProblemen->setObjectName(QStringLiteral("lstProblemen"));
    lstProblemen->setAccessibleName(QStringLiteral("Problemen"));
    lstProblemen->setWordWrap(true);
    tabOnder->addTab(lstProblemen, QStringLiteral("Problemen"));
    // Activated serves the keyboard, clicked the mouse. One action may bring both signals;
    // choosing the same problem twice ends in the same place.
    connect(lstProblemen, &QListWidget::itemActivated, this, &frmLesmaker::probleemGekozen);
    connect(lstProblemen, &QListWidget::itemClicked, this, &frmLesmaker::probleemGekozen);
    for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
        // Exercises are numbered from 1, the lists here from 0. Every list of widgets grows by one
        // in each round and is read back with [oef], so the numbers must run 1, 2, 3 in the order
        // of Oefeningen::alle(). As the problems have tab 0, an exercise's number is also the
        // index of its tab.
        const int oef = rij.nummer - 1;
        const Vraagvelden& v = vraagvelden(rij.soort);
        auto* pagina = new QWidget(tabOnder);
        auto* laag = new QVBoxLayout(pagina);
        laag->setContentsMargins(4, 4, 4, 4);
        laag->setSpacing(4);
        auto* knoppen = new QHBoxLayout;
        // Makes a button, adds it to the row and to the list for its kind, and returns it for
        // connecting. The number in the object name is oef: the first exercise has
        // "cmdVraagToevoegen(0)". The references it captures are used within the same round only;
        // the click handlers capture oef by value.
        const auto knop = [&](QList<QPushButton*>& lijst, const char* naam, const QString& tekst,
                              const QString& uitleg) {
            auto* k = new QPushButton(tekst, pagina);
            k->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(naam)).arg(oef));
            k->setToolTip(uitleg);
            lijst.append(k);
            knoppen->addWidget(k);
            return k;
        };
        connect(knop(cmdVraagToevoegen, "cmdVraagToevoegen", QStringLiteral("Vraag toevoegen"),
                     QStringLiteral("Een nieuwe vraag onder de gekozen vraag, met het woord dat het minst gevraagd "
                                    "wordt")),
                &QPushButton::clicked, this, [this, oef] { vraagToevoegen(oef); });
        connect(knop(cmdVraagVerwijderen, "cmdVraagVerwijderen", QStringLiteral("Verwi&jderen"),
                     QStringLiteral("De gekozen vraag weghalen")),
                &QPushButton::clicked, this, [this, oef] { vraagVerwijderen(oef); });
        connect(knop(cmdVraagOmhoog, "cmdVraagOmhoog", QStringLiteral("▲"),
                     QStringLiteral("De gekozen vraag een plaats naar voren")),
                &QPushButton::clicked, this, [this, oef] { vraagVerplaatsen(oef, -1); });
        connect(knop(cmdVraagOmlaag, "cmdVraagOmlaag", QStringLiteral("▼"),
                     QStringLiteral("De gekozen vraag een plaats naar achteren")),
                &QPushButton::clicked, this, [this, oef] { vraagVerplaatsen(oef, 1); });
        connect(knop(cmdNieuweVragen, "cmdNieuweVragen", QStringLiteral("N&ieuwe vragen maken"),
                     QStringLiteral("De lesmaker maakt alle vragen van deze oefening opnieuw, en die van de oefeningen "
                                    "die u niet aanpaste; wat u hier zelf veranderde gaat weg (met Ongedaan maken komt "
                                    "het terug)")),
                &QPushButton::clicked, this, [this, oef] { nieuweVragen(oef); });
        for (QPushButton* pijl : {cmdVraagOmhoog[oef], cmdVraagOmlaag[oef]})
            pijl->setMaximumWidth(pijl->fontMetrics().horizontalAdvance(QStringLiteral("▲")) * 4);
        cmdVraagOmhoog[oef]->setAccessibleName(QStringLiteral("Vraag omhoog"));
        cmdVraagOmlaag[oef]->setAccessibleName(QStringLiteral("Vraag omlaag"));
        lblVragen_.append(new QLabel(pagina));
        lblVragen_[oef]->setWordWrap(true);
        knoppen->addWidget(lblVragen_[oef], 1);
        laag->addLayout(knoppen);

        // Page 0 is the table and page 1 the lines as text. geavanceerd switches by these numbers,
        // so the two addWidget calls must keep their order.
        stapels_.append(new QStackedWidget(pagina));
        // One column for what is asked, one for each choice and one for what is wrong: with four
        // choices that is column 0, columns 1 to 4 and column 5.
        auto* tabel = new QTableWidget(0, 2 + Vraagvelden::kKeuzes, stapels_[oef]);
        tblVragen.append(tabel);
        tabel->setObjectName(QStringLiteral("tblVragen(%1)").arg(oef));
        tabel->setAccessibleName(QStringLiteral("Vragen van oefening %1").arg(rij.nummer));
        tabel->setIconSize(kKleinDuim);
        tabel->setSelectionMode(QAbstractItemView::SingleSelection);
        // Stays the same for a read-only lesson; there vulVragen leaves the editable flag off the
        // cells. The text list has its triggers switched in geopend instead.
        tabel->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                               QAbstractItemView::EditKeyPressed);
        tabel->verticalHeader()->setDefaultSectionSize(kKleinDuim.height() + 6);
        tabel->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        tabel->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        tabel->horizontalHeader()->setStretchLastSection(true);
        // What the child is shown, and what it chooses from.
        const QString kiest = v.keuzes() == Veld::Plaatje ? QStringLiteral("plaatje") : QStringLiteral("woord");
        QStringList koppen{v.veld(v.vraag) == Veld::Plaatje ? QStringLiteral("Het kind ziet")
                                                            : QStringLiteral("Het kind hoort")};
        for (int i = 0; i < Vraagvelden::kKeuzes; ++i)
            koppen << QStringLiteral("Keuze %1 (%2)").arg(i + 1).arg(kiest);
        koppen << QStringLiteral("Wat niet klopt");
        tabel->setHorizontalHeaderLabels(koppen);
        for (int k = 0; k <= Vraagvelden::kKeuzes; ++k)
            tabel->setColumnWidth(k, 130);
        // A view does not own its delegates, so the table is made its parent. The last column, the
        // message, gets no delegate.
        auto* kiezer = new WoordKiezer(tabel);
        // Reads the lesson each time an editor opens. A picture without a thumbnail in duimen_
        // gives an empty icon and the word is still offered.
        kiezer->woorden = [this] {
            QList<std::pair<QIcon, QString>> uit;
            for (const Les::Woord& w : document_.les().woorden)
                uit.append({duimen_.value(w.plaatje).icoon, w.woord});
            return uit;
        };
        // Row and column are taken out as numbers at once, because the model index means nothing
        // any more after the table has been filled again. Rows count from 0 and questions from 1.
        kiezer->gekozen = [this, oef](const QModelIndex& cel, int woord) {
            const int nr = cel.row() + 1;
            const int kolom = cel.column();
            // The change fills the table anew: not while its editor closes.
            QTimer::singleShot(0, this, [this, oef, nr, kolom, woord] { kiesWoord(oef, nr, kolom, woord); });
        };
        for (int k = 0; k <= Vraagvelden::kKeuzes; ++k)
            tabel->setItemDelegateForColumn(k, kiezer);
        // As low as the list of problems on a small screen.
        tabel->setMinimumHeight(tabel->horizontalHeader()->sizeHint().height() + kKleinDuim.height());
        stapels_[oef]->addWidget(tabel);

        // regels_ gets its empty entry together with the list, so that both can be reached with
        // [oef] before the first lesson is opened.
        lstRegels.append(new QListWidget(stapels_[oef]));
        regels_.append(QStringList());
        lstRegels[oef]->setObjectName(QStringLiteral("lstRegels(%1)").arg(oef));
        lstRegels[oef]->setAccessibleName(QStringLiteral("Regels van oefening %1").arg(rij.nummer));
        lstRegels[oef]->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        lstRegels[oef]->setMinimumHeight(tabel->minimumHeight());
        stapels_[oef]->addWidget(lstRegels[oef]);
        laag->addWidget(stapels_[oef], 1);
        tabOnder->addTab(pagina, QStringLiteral("Vragen oefening %1").arg(rij.nummer));
        connect(lstRegels[oef], &QListWidget::itemChanged, this,
                [this, oef](QListWidgetItem* item) { regelGewijzigd(oef, item); });
    }
    auto* hoek = new QWidget(tabOnder);
    auto* hoekRij = new QHBoxLayout(hoek);
    hoekRij->setContentsMargins(0, 0, 0, 0);
    // Stands in the corner of the tab widget and so counts for all exercises at once, not just for
    // the tab in view.
    chkGeavanceerd = new QCheckBox(QStringLiteral("Geavan&ceerd: regels als tekst"), hoek);
    chkGeavanceerd->setObjectName(QStringLiteral("chkGeavanceerd"));
    chkGeavanceerd->setToolTip(
        QStringLiteral("Toon de vragen zoals ze in het vragenbestand staan, een regel per vraag"));
    connect(chkGeavanceerd, &QCheckBox::toggled, this, &frmLesmaker::geavanceerd);
    hoekRij->addWidget(chkGeavanceerd);
    cmdRegelTerug = new QPushButton(QStringLiteral("Gemaakte vraag &terugzetten"), hoek);
    cmdRegelTerug->setObjectName(QStringLiteral("cmdRegelTerug"));
    cmdRegelTerug->setToolTip(QStringLiteral("De gekozen vraag weer zoals de lesmaker haar maakt"));
    hoekRij->addWidget(cmdRegelTerug);
    tabOnder->setCornerWidget(hoek);
    connect(cmdRegelTerug, &QPushButton::clicked, this, &frmLesmaker::regelTerugzetten);
    connect(tabOnder, &QTabWidget::currentChanged, this, &frmLesmaker::onderGekozen);
    // The tabs were added before currentChanged was connected, so onderGekozen has not run for the
    // first tab; the corner, which belongs to the question tabs, is hidden by hand.
    tabOnder->cornerWidget()->setVisible(false);
    // The problems list is never dragged out of sight.
    splitter_->setChildrenCollapsible(false);
    splitter_->setStretchFactor(0, 3);
    splitter_->setStretchFactor(1, 2);
    // A split the teacher drags on a question tab is hers from then on.
    connect(splitter_, &QSplitter::splitterMoved, this,
            [this] { vragenVersleept_ = vragenVersleept_ || vragenGetoond_; });
    hoofd->addWidget(splitter_, 1);
    setCentralWidget(midden);
}

// Divides the height anew when the teacher goes from the problems to a question tab or back.
// vragenGetoond_ tells which of the two kinds was in view until now, splitWoorden_ and
// splitVragen_ keep the heights of each.
void frmLesmaker::onderGekozen(int tab)
{
    // The question tabs' own controls show only there.
    tabOnder->cornerWidget()->setVisible(tab > 0);
    // Going from one question tab to another changes nothing in the division; otherwise the split
    // would jump at every tab.
    const bool vragen = tab > 0;
    if (vragen == vragenGetoond_)
        return;
    // Each kind of tab keeps its own split: the words come back as they were.
    const QList<int> nu = splitter_->sizes();
    (vragenGetoond_ ? splitVragen_ : splitWoorden_) = nu;
    vragenGetoond_ = vragen;
    bovenhelft_->zetKrimp(vragen);
    // The height of both panes together; what one gets, the other gives up.
    const int totaal = std::accumulate(nu.begin(), nu.end(), 0);
    if (totaal <= 0) // not laid out yet
        return;
    // Back at the problems, or once the teacher has dragged the split on a question tab, the
    // stored heights return. Until she does, a question tab is measured anew at each visit, since
    // the number of rows may have changed.
    if (!vragen || vragenVersleept_) {
        if (const QList<int>& terug = vragen ? splitVragen_ : splitWoorden_; !terug.isEmpty())
            splitter_->setSizes(terug);
        return;
    }
    // Room for every row, the words keeping at least a third.
    QTableWidget* tabel = tblVragen.at(tab - 1);
    // A page that was not in view may still have old measurements; the layout is carried out now,
    // so the heights read next are those of the page as shown.
    tabOnder->currentWidget()->layout()->activate();
    // Everything in the lower pane that is not rows: the tab bar, the buttons, the table's header
    // and the margins.
    const int rand = tabOnder->height() - tabel->viewport()->height();
    const int nodig = rand + tabel->rowCount() * tabel->verticalHeader()->defaultSectionSize();
    // The words get what the rows leave over, but at least a third. Rows are 27 + 6 = 33 pixels
    // high. With 500 pixels and 110 of rand, 3 rows need 110 + 99 = 209 and leave 291 for the
    // words; 10 rows need 440, which would leave 60, so the words get 500 / 3 = 166 and the rows
    // scroll.
    const int boven = std::max(totaal / 3, totaal - nodig);
    splitter_->setSizes({boven, totaal - boven});
}

bool frmLesmaker::open(const QString& map)
{
    return document_.open(map);
}

bool frmLesmaker::openGedeeld(const QString& bestand)
{
    return document_.openGedeeld(bestand);
}

// Offers unsaved work that was kept. The texts are made in the order of lessen, so the answer of
// kiesHerstel is an index into it. A cancelled choice (-1) or a number outside the list opens
// nothing, and magVerder still gets its say about the lesson that is open now.
void frmLesmaker::biedHerstelAan()
{
    const QList<LesDocument::Herstelbaar> lessen = LesDocument::herstelbareLessen();
    if (lessen.isEmpty())
        return;
    QStringList namen;
    for (const LesDocument::Herstelbaar& les : lessen)
        namen
            << QStringLiteral("%1 (bewaard %2)").arg(les.naam, les.bewaard.toString(QStringLiteral("d-M-yyyy HH:mm")));
    const int keuze = kiesHerstel(namen);
    if (keuze >= 0 && keuze < lessen.size() && document_.magVerder())
        open(lessen.at(keuze).map);
}

// Sets the window for the lesson just opened. Making, opening and printing stay possible for a
// read-only lesson, and so does Opslaan als, the way to an own copy; what would change the lesson
// itself is switched off.
void frmLesmaker::geopend()
{
    const bool alleenLezen = document_.alleenLezen();
    lblAlleenLezen->setVisible(alleenLezen);
    for (QWidget* w : std::initializer_list<QWidget*>{txtNaam, txtWoord, cmdPlaatje, cmdLinksom, cmdRechtsom,
                                                      cmdVerwijderen, lstLijktOp})
        w->setEnabled(!alleenLezen);
    for (QAction* a : {actWoordToevoegen, actPlakken, actOpslaan, actDelen})
        a->setEnabled(!alleenLezen);
    for (QListWidget* l : lstRegels)
        l->setEditTriggers(alleenLezen ? QAbstractItemView::NoEditTriggers
                                       : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    cmdRegelTerug->setEnabled(!alleenLezen);
    // The rows carry their own flags for being editable, set from alleenLezen(), so they are
    // filled again now that it is known for this lesson.
    vulRegels();
    setWindowModified(false);
    lstWoorden->setCurrentRow(0);
    // Checked at once and not after the timer's wait, so the problems of the lesson opened before
    // do not stay in the list.
    controleerNu();
}

// Spaces around the name are dropped, and a name of spaces only is no name: the lesson keeps the
// one it has.
void frmLesmaker::naamGewijzigd()
{
    const QString naam = txtNaam->text().trimmed();
    if (!naam.isEmpty())
        document_.bewerking().verander(QStringLiteral("Naam van de les"), [naam](Les& l) { l.naam = naam; });
}

// Only warns while typing; the lesson itself changes in hernoemWoord. A reason why the word cannot
// be used goes before the remark about its length, as there is one label for both.
void frmLesmaker::woordGetypt(const QString& tekst)
{
    const int i = gekozenWoord();
    QString melding = i < 0 ? QString() : document_.les().woordProbleem(tekst, i);
    if (melding.isEmpty() && LesControle::teBreedVoorKnop(tekst))
        melding = QStringLiteral("Let op: dit woord is lang en wordt op de knop kleiner geschreven.");
    lblWoordMelding->setText(melding);
}

// The words are linked by their text and not by their rows, because the row of a look-alike is not
// its index in the lesson: vulWoord leaves the chosen word out of this list. While that list is
// being filled, vullen_ keeps the check marks from counting as choices.
void frmLesmaker::lijktOpGewijzigd(QListWidgetItem* item)
{
    const int i = gekozenWoord();
    if (vullen_ || i < 0)
        return;
    const QString woord = document_.les().woorden.at(i).woord;
    const QString ander = item->text();
    const bool aan = item->checkState() == Qt::Checked;
    document_.bewerking().verander(QStringLiteral("Lijkt op"), [=](Les& l) { l.zetLijktOp(woord, ander, aan); });
}

void frmLesmaker::regelTerugzetten()
{
    // On the problems' tab the result is -1 and there is no line to put back.
    const int oef = tabOnder->currentIndex() - 1;
    if (oef < 0 || document_.alleenLezen())
        return;
    const int nr = gekozenRegel(oef);
    // Only a line kept as the teacher's own can be put back; on a made line it would add an empty
    // step to the undo stack.
    if (nr < 1 || !document_.les().eigen(oef + 1).contains(nr))
        return;
    // Taking the own line out of the lesson is enough: when the lesson changes, vulRegels has the
    // lines made again, and this number gets a made question.
    document_.bewerking().verander(QStringLiteral("Gemaakte vraag terugzetten"),
                                   [=](Les& l) { l.eigenRegels[oef + 1].remove(nr); });
    kiesRegel(oef, nr);
}

// Runs after every change the lesson reports and brings the whole window in line with it, so the
// methods that change the lesson need not touch the widgets. The check waits for the timer.
void frmLesmaker::lesVeranderd()
{
    // [*] is the place where Qt shows the mark for unsaved changes, steered by setWindowModified.
    setWindowTitle(QStringLiteral("%1[*] – Kwekelo lesmaker").arg(document_.les().naam));
    vullen_ = true;
    // Setting the same text again would still move the cursor to the end of the field, so it is
    // left alone when equal.
    if (txtNaam->text() != document_.les().naam)
        txtNaam->setText(document_.les().naam);
    vullen_ = false;
    // Before vulWoorden, which asks computerstemmen for the mark of each word.
    computerstemmen->bijwerken(document_.map(), woordenVan(document_.les()), document_.alleenLezen());
    vulWoorden();
    vulRegels();
    tmrControle->start();
}

// Builds the list again and goes back to the same row number, not to the same word. After removing
// the last of five words row 4 becomes row 3; with no words left the row is -1 and vulWoord
// empties the fields.
void frmLesmaker::vulWoorden()
{
    const int rij = std::max(0, lstWoorden->currentRow());
    vullen_ = true;
    // Clearing changes the current row and so calls vulWoord, with a lesson and a list that do not
    // match yet; vullen_ makes it return.
    lstWoorden->clear();
    for (const Les::Woord& w : document_.les().woorden) {
        auto* item = new QListWidgetItem(QIcon(Inlezen::pixmap(document_.plaatjePad(w.plaatje))), w.woord, lstWoorden);
        const QStringList buren = document_.les().lijktOp(w.woord);
        if (!buren.isEmpty())
            item->setToolTip(QStringLiteral("Lijkt op: %1").arg(buren.join(QStringLiteral(", "))));
        computerstemmen->merk(item, w.woord);
    }
    vullen_ = false;
    lstWoorden->setCurrentRow(std::min(rij, lstWoorden->count() - 1));
    // Setting the row calls vulWoord only when the row really changes. Called here as well, it
    // also covers an empty list, where the row stays -1.
    vulWoord();
}

// The index of the chosen word in les.woorden, -1 for none. The row is compared with the lesson
// too, since the lesson may already have fewer words than the list still shows.
int frmLesmaker::gekozenWoord() const
{
    const int rij = lstWoorden->currentRow();
    return rij >= 0 && rij < document_.les().woorden.size() ? rij : -1;
}

// Fills everything that belongs to the chosen word, or empties it when none is chosen. The guard
// at the start also stops it from running inside a fill, where lowering vullen_ at the end would
// end the protection too early.
void frmLesmaker::vulWoord()
{
    if (vullen_)
        return;
    const int i = gekozenWoord();
    const Les& les = document_.les();
    vullen_ = true;
    txtWoord->setText(i < 0 ? QString() : les.woorden.at(i).woord);
    lblWoordMelding->clear();
    imgPlaatje->zetPlaatje(i < 0 ? QPixmap() : Inlezen::pixmap(document_.plaatjePad(les.woorden.at(i).plaatje)));
    lstLijktOp->clear();
    if (i >= 0) {
        for (const Les::Woord& ander : les.woorden) {
            if (ander.woord == les.woorden.at(i).woord)
                continue;
            auto* item = new QListWidgetItem(ander.woord, lstLijktOp);
            // In a read-only lesson the check marks can be seen but not changed.
            item->setFlags(document_.alleenLezen() ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(les.lijktOp(les.woorden.at(i).woord, ander.woord) ? Qt::Checked : Qt::Unchecked);
        }
    }
    // Without a chosen word the tools have nothing to work on and are off as well. The name of the
    // lesson is not in this row, as it does not depend on a word.
    const bool bewerkbaar = i >= 0 && !document_.alleenLezen();
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtWoord, cmdPlaatje, cmdLinksom, cmdRechtsom, cmdVerwijderen, lstLijktOp})
        w->setEnabled(bewerkbaar);
    toonStem(i);
    vullen_ = false;
}

// Tells both voice helpers which word is chosen. In an own lesson the word "peer" has its voice in
// Geluid/Woorden/peer.wav under the lesson's folder; for a read-only lesson the own voice gets a
// path in Stemmen::gebruikersMap(), and the lesson's file is passed as the third argument.
void frmLesmaker::toonStem(int i)
{
    computerstemmen->toon(i < 0 ? QString() : document_.les().woorden.at(i).woord);
    if (i < 0) {
        stemPaneel->toon({}, {}, {});
        return;
    }
    const QString woord = document_.les().woorden.at(i).woord;
    const QString bestand = woord + QStringLiteral(".wav");
    const QString inLes = document_.map() + QStringLiteral("/Geluid/Woorden/") + bestand;
    // Over the shipped words an own voice goes where the quiz prefers it,
    // beside the computer voice it replaces.
    if (document_.alleenLezen())
        stemPaneel->toon(woord, Stemmen::gebruikersMap() + QLatin1Char('/') + bestand, inLes);
    else
        stemPaneel->toon(woord, inLes, {});
}

// A voice made or changed: the list's marks, the chosen word's voice and
// the problems anew; what the teacher is typing is left alone.
void frmLesmaker::stemmenBijwerken()
{
    const Les& les = document_.les();
    // List and lesson may differ in length for a moment, so the loop stops at the shorter one.
    for (int r = 0; r < lstWoorden->count() && r < les.woorden.size(); ++r)
        computerstemmen->merk(lstWoorden->item(r), les.woorden.at(r).woord);
    // While a recording is running the panel is left as it is; showing a word again would come
    // between the teacher and the recording.
    if (!stemPaneel->neemtOp()) {
        stemPaneel->toon({}, {}, {});
        toonStem(gekozenWoord());
    }
    tmrControle->start();
}

// Has Vragenmaker make the lines of every exercise from the present lesson, brings the thumbnails
// up to date and fills both views. The thumbnails come first because vulVragen takes its icons
// from them, and regels_ is what the later edits start from.
void frmLesmaker::vulRegels()
{
    const Vragenmaker::Vragen vragen = Vragenmaker::maak(document_.les());
    for (const Les::Woord& w : document_.les().woorden) {
        const QFileInfo info(document_.plaatjePad(w.plaatje));
        Duim& duim = duimen_[w.plaatje];
        // A thumbnail is made again only when the file's time or size differs, because this method
        // runs after every change and scaling all pictures each time would be slow. A picture that
        // was replaced under the same name is noticed this way.
        if (duim.tijd == info.lastModified().toMSecsSinceEpoch() && duim.grootte == info.size())
            continue;
        const QPixmap plaatje = Inlezen::pixmap(info.filePath());
        // A picture that cannot be read gives an empty icon. Time and size are stored all the
        // same, so it is not tried again until the file changes.
        duim = {plaatje.isNull() ? QIcon()
                                 : QIcon(plaatje.scaled(kKleinDuim, Qt::KeepAspectRatio, Qt::SmoothTransformation)),
                info.lastModified().toMSecsSinceEpoch(), info.size()};
    }
    vullen_ = true;
    for (int oef = 0; oef < lstRegels.size(); ++oef) {
        regels_[oef] = vragen.regels(oef + 1);
        const int rij = lstRegels[oef]->currentRow();
        lstRegels[oef]->clear();
        for (int nr = 1; nr <= regels_[oef].size(); ++nr) {
            auto* item = new QListWidgetItem(regels_[oef].at(nr - 1), lstRegels[oef]);
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            // Bold marks the lines kept as the teacher's own; the others come from the maker and
            // may change when the lesson does.
            if (document_.les().eigen(oef + 1).contains(nr)) {
                QFont vet = item->font();
                vet.setBold(true);
                item->setFont(vet);
                item->setToolTip(QStringLiteral("Regel %1, zelf geschreven").arg(nr));
            } else {
                item->setToolTip(QStringLiteral("Regel %1").arg(nr));
            }
            // Lines beyond the number the quiz plays are grey in the text list, whatever their
            // state.
            if (nr > Vraagbestand::kGespeeldeRegels)
                item->setForeground(Qt::gray);
        }
        // A row that no longer exists leaves nothing chosen.
        lstRegels[oef]->setCurrentRow(rij);
        vulVragen(oef);
    }
    vullen_ = false;
}

// Each line as a row: the word asked and the four choices, each its word and
// picture, the right one marked, and what is wrong with it in words.
void frmLesmaker::vulVragen(int oef)
{
    const Les& les = document_.les();
    const Oefeningen::Oefening& rij = Oefeningen::alle()[oef];
    QTableWidget* tabel = tblVragen[oef];
    const int huidig = tabel->currentRow();
    const int kolom = std::max(0, tabel->currentColumn());
    const QStringList& regels = regels_[oef];
    tabel->setRowCount(int(regels.size()));
    // Makes a cell for one word. With an index it shows the word and its thumbnail; without one, a
    // text with a backslash is taken as a picture's path and replaced by a remark, and other text
    // is shown as it stands. The index goes along in kWoordRol for the editor.
    const auto cel = [&](const Vraagregel::Woord& w) {
        auto* item = new QTableWidgetItem(w.index >= 0 ? duimen_.value(les.woorden.at(w.index).plaatje).icoon : QIcon(),
                                          w.index >= 0             ? w.tekst
                                          : w.tekst.contains('\\') ? QStringLiteral("(plaatje zonder woord)")
                                                                   : w.tekst);
        item->setData(kWoordRol, w.index);
        return item;
    };
    for (int nr = 1; nr <= regels.size(); ++nr) {
        const QString& regel = regels.at(nr - 1);
        const Vraagregel::Rij vraag = Vraagregel::lees(les, rij.soort, regel);
        // The problems are those of this one line; controleerNu judges the lesson as a whole.
        const QList<Vraagregel::Probleem> problemen = Vraagregel::problemen(les, rij.soort, regel);
        const bool gespeeld = nr <= Vraagbestand::kGespeeldeRegels;
        // Cell 0 is what is asked, so choice i stands in cell 1 + i, both here and in kiesWoord.
        QList<QTableWidgetItem*> cellen{cel(vraag.vraag)};
        for (int i = 0; i < Vraagvelden::kKeuzes; ++i) {
            QTableWidgetItem* item = cel(vraag.keuzes[i]);
            if (i == vraag.goed) {
                item->setBackground(kGoedKleur);
                item->setToolTip(QStringLiteral("Het goede antwoord"));
            }
            cellen << item;
        }
        QStringList teksten;
        bool fout = false;
        for (const Vraagregel::Probleem& p : problemen) {
            teksten << p.tekst;
            fout = fout || p.fout;
            // Comes after the green of the right answer, so a problem there covers it. When two
            // problems concern the same choice, the last one gives the colour and the tip; the
            // last column still lists both.
            if (p.keuze >= 0) {
                cellen[1 + p.keuze]->setBackground(p.fout ? kFoutKleur : kLetOpKleur);
                cellen[1 + p.keuze]->setToolTip(p.tekst);
            }
        }
        // The separate remarks become one sentence: "eerste punt" and "tweede punt" turn into
        // "Eerste punt; tweede punt.". Without remarks the text is empty, and then there is no
        // first letter to change and no full stop.
        QString uitleg = teksten.join(QStringLiteral("; "));
        if (!uitleg.isEmpty())
            uitleg[0] = uitleg.at(0).toUpper();
        auto* melding = new QTableWidgetItem(uitleg.isEmpty() ? QString() : uitleg + QLatin1Char('.'));
        melding->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        melding->setToolTip(melding->text());
        // Dark red as soon as one of the problems is an error, brown when there are only warnings.
        if (!problemen.isEmpty())
            melding->setForeground(fout ? QColor(0xa0, 0, 0) : QColor(0x80, 0x60, 0));
        cellen << melding;
        for (int k = 0; k < cellen.size(); ++k) {
            // Grey for a line that is not played, unless it has a problem: the colour of the
            // message must stay visible.
            if (!gespeeld && problemen.isEmpty())
                cellen[k]->setForeground(Qt::gray);
            if (document_.alleenLezen())
                cellen[k]->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The table takes over the cell and deletes the one that was there.
            tabel->setItem(nr - 1, k, cellen[k]);
        }
        auto* kop = new QTableWidgetItem(QString::number(nr));
        kop->setToolTip(gespeeld ? QStringLiteral("Vraag %1").arg(nr)
                                 : QStringLiteral("Vraag %1: alleen de vragen 1 tot en met %2 worden gespeeld")
                                       .arg(nr)
                                       .arg(Vraagbestand::kGespeeldeRegels));
        if (!gespeeld)
            kop->setForeground(Qt::gray);
        tabel->setVerticalHeaderItem(nr - 1, kop);
    }
    // A line number that no longer exists is not chosen again.
    if (huidig >= 0 && huidig < tabel->rowCount())
        tabel->setCurrentCell(huidig, kolom);

    lblVragen_[oef]->setText(document_.alleenLezen() ? QStringLiteral("Groen is het goede antwoord.")
                             : chkGeavanceerd->isChecked()
                                 ? QStringLiteral("Alleen de regels 1 tot en met %1 worden gespeeld. Dubbelklik (of "
                                                  "F2) om een regel te schrijven.")
                                       .arg(Vraagbestand::kGespeeldeRegels)
                                 : QStringLiteral("Dubbelklik op een woord om het te veranderen; groen is het goede "
                                                  "antwoord."));
    // Making new questions is possible without any line; the other four buttons need lines to work
    // on. In a read-only lesson all five are off.
    cmdNieuweVragen[oef]->setEnabled(!document_.alleenLezen());
    for (QPushButton* k : {cmdVraagToevoegen[oef], cmdVraagVerwijderen[oef], cmdVraagOmhoog[oef], cmdVraagOmlaag[oef]})
        k->setEnabled(!document_.alleenLezen() && !regels.isEmpty());
}

void frmLesmaker::geavanceerd(bool aan)
{
    for (int oef = 0; oef < stapels_.size(); ++oef) {
        // Asked before the switch, because gekozenRegel looks at the view that is in front. After
        // it, both views are put on that line.
        const int nr = gekozenRegel(oef);
        stapels_[oef]->setCurrentIndex(aan ? 1 : 0);
        kiesRegel(oef, nr);
        // The hint beside the buttons depends on the check box and is written by vulVragen.
        vulVragen(oef);
    }
}

// The chosen line counted from 1, as in eigenRegels, or 0 for none. Of the two views the one in
// front decides.
int frmLesmaker::gekozenRegel(int oef) const
{
    const int rij =
        stapels_[oef]->currentWidget() == lstRegels[oef] ? lstRegels[oef]->currentRow() : tblVragen[oef]->currentRow();
    return rij >= 0 && rij < regels_[oef].size() ? rij + 1 : 0;
}

// Both views on the same line.
void frmLesmaker::kiesRegel(int oef, int nr)
{
    // May be called while a fill is going on, so the old value comes back at the end and not
    // simply false. A nr of 0 becomes row -1, which leaves nothing chosen in either view.
    const bool vorig = vullen_;
    vullen_ = true;
    lstRegels[oef]->setCurrentRow(nr - 1);
    tblVragen[oef]->setCurrentCell(nr - 1, std::max(0, tblVragen[oef]->currentColumn()));
    vullen_ = vorig;
}

// The one way in which a changed row gets into the lesson. wijziging receives copies of the lines
// and of the marks that say which are kept as own; it must insert, remove or swap in both alike,
// so that they stay the same length, and returns the line to choose afterwards, counted from 1, or
// 0 for none.
void frmLesmaker::veranderRegels(int oef, const QString& naam,
                                 const std::function<int(QStringList&, QList<bool>&)>& wijziging)
{
    if (document_.alleenLezen())
        return;
    const QMap<int, QString> eigenNu = document_.les().eigen(oef + 1);
    // A copy, since changing the lesson has vulRegels replace regels_.
    QStringList regels = regels_[oef];
    QList<bool> eigen;
    // The played lines are all kept as they are now, also when a change moves them.
    for (int nr = 1; nr <= regels.size(); ++nr)
        eigen << (nr <= Vraagbestand::kGespeeldeRegels || eigenNu.contains(nr));
    const int nr = wijziging(regels, eigen);
    const QMap<int, QString> nieuw = Vraagregel::alsEigen(regels, eigen);
    // Compared with what the lesson has, so that a change without effect leaves no step to undo.
    if (nieuw != eigenNu)
        document_.bewerking().verander(naam, [=](Les& l) { l.eigenRegels[oef + 1] = nieuw; });
    // Comes after the change, which has filled both views anew.
    if (nr > 0)
        kiesRegel(oef, nr);
}

// Puts a word in one cell of a question. Column 0 is what is asked and column k is choice k - 1,
// so column 3 changes the choice with index 2.
void frmLesmaker::kiesWoord(int oef, int nr, int kolom, int woord)
{
    const Vraagsoort soort = Oefeningen::alle()[oef].soort;
    const Les& les = document_.les();
    // The call comes a moment after the editor closed, so line and word are compared again with
    // the lesson as it is now.
    if (nr < 1 || nr > regels_[oef].size() || woord < 0 || woord >= les.woorden.size())
        return;
    const QString& regel = regels_[oef].at(nr - 1);
    const QString nieuw = kolom == 0 ? Vraagregel::metVraag(les, soort, regel, woord)
                                     : Vraagregel::metKeuze(les, soort, regel, kolom - 1, woord);
    if (nieuw == regel)
        return;
    // The function is run before veranderRegels returns, which is why it can capture its
    // surroundings by reference.
    veranderRegels(oef, QStringLiteral("Vraag wijzigen"), [&](QStringList& regels, QList<bool>& eigen) {
        regels[nr - 1] = nieuw;
        eigen[nr - 1] = true;
        return nr;
    });
}

void frmLesmaker::vraagToevoegen(int oef)
{
    const QString nieuw = Vraagregel::nieuw(document_.les(), Oefeningen::alle()[oef].soort, regels_[oef]);
    // No line could be made for this lesson, so there is nothing to add.
    if (nieuw.isEmpty())
        return;
    const int na = gekozenRegel(oef) > 0 ? gekozenRegel(oef) : int(regels_[oef].size());
    veranderRegels(oef, QStringLiteral("Vraag toevoegen"), [&](QStringList& regels, QList<bool>& eigen) {
        regels.insert(na, nieuw);
        eigen.insert(na, true);
        return na + 1;
    });
}

void frmLesmaker::vraagVerwijderen(int oef)
{
    const int nr = gekozenRegel(oef);
    if (nr < 1)
        return;
    veranderRegels(oef, QStringLiteral("Vraag verwijderen"), [&](QStringList& regels, QList<bool>& eigen) {
        regels.removeAt(nr - 1);
        eigen.removeAt(nr - 1);
        // The line that moved up is chosen, or the new last one when the last was removed. With no
        // lines left the result is 0 and nothing is chosen.
        return std::min(nr, int(regels.size()));
    });
}

void frmLesmaker::vraagVerplaatsen(int oef, int stap)
{
    const int nr = gekozenRegel(oef);
    const int naar = nr + stap;
    // The first line cannot go up (1 - 1 = 0) nor the last one down; without this the swap would
    // reach outside the list.
    if (nr < 1 || naar < 1 || naar > regels_[oef].size())
        return;
    veranderRegels(oef, QStringLiteral("Vraag verplaatsen"), [&](QStringList& regels, QList<bool>& eigen) {
        regels.swapItemsAt(nr - 1, naar - 1);
        // Both lines now stand at a number for which they were not made, so both have to be kept
        // as own lines or the maker would undo the move.
        eigen[nr - 1] = eigen[naar - 1] = true;
        return naar;
    });
}

// Drops the own lines of this exercise and changes the number from which the questions are drawn.
// Own lines in the other exercises remain. Both happen in one change, so a single Ongedaan maken
// brings everything back.
void frmLesmaker::nieuweVragen(int oef)
{
    if (document_.alleenLezen())
        return;
    // Another draw: the exercises the teacher did not change get new questions too.
    document_.bewerking().verander(QStringLiteral("Nieuwe vragen maken"), [oef](Les& l) {
        l.eigenRegels.remove(oef + 1);
        // A fixed calculation, so the same zaad always leads to the same next one: 1 becomes
        // 1664525 + 1013904223 = 1015568748. The unsigned constants let a large result wrap round
        // instead of overflowing.
        l.zaad = l.zaad * 1664525u + 1013904223u;
    });
}

void frmLesmaker::regelGewijzigd(int oef, QListWidgetItem* item)
{
    // Setting the font, colour or flags of a line in vulRegels also counts as a change of the
    // item; those signals are dropped here.
    if (vullen_)
        return;
    const int nr = lstRegels[oef]->row(item) + 1;
    const QString tekst = item->text();
    // Closing the editor without a new text is no change, and the line does not become an own
    // line.
    if (tekst == regels_[oef].value(nr - 1))
        return;
    // A line the teacher writes stays as written; the questions are checked below.
    QTimer::singleShot(0, this, [this, oef, nr, tekst] {
        veranderRegels(oef, QStringLiteral("Regel wijzigen"), [&](QStringList& regels, QList<bool>& eigen) {
            regels[nr - 1] = tekst;
            eigen[nr - 1] = true;
            return nr;
        });
    });
}

// Checks now, whoever asks; the waiting timer is stopped so that the same lesson is not checked a
// second time shortly after. Without a folder there is no lesson to check, and the list of
// messages is empty.
void frmLesmaker::controleerNu()
{
    tmrControle->stop();
    meldingen_ = document_.map().isEmpty() ? QList<LesControle::Melding>()
                                           : LesControle::controleer(document_.les(), document_.map());
    vulProblemen();
}

// The messages of the lesson come first and in their own order: probleemGekozen takes the row for
// the index in meldingen_. Those of the class and the line that all is well stand behind them and
// lead nowhere.
void frmLesmaker::vulProblemen()
{
    lstProblemen->clear();
    int fouten = 0;
    for (const LesControle::Melding& m : std::as_const(meldingen_)) {
        auto* item = new QListWidgetItem(m.tekst, lstProblemen);
        item->setForeground(m.fout ? QColor(0xa0, 0, 0) : QColor(0x80, 0x60, 0));
        // Only errors count for the number on the tab and for Klaarzetten; warnings leave the
        // lesson playable.
        fouten += m.fout ? 1 : 0;
    }
    for (const QString& m : klasMenu->meldingen())
        new QListWidgetItem(QStringLiteral("Klas: %1").arg(m), lstProblemen);
    if (meldingen_.isEmpty() && klasMenu->meldingen().isEmpty())
        new QListWidgetItem(QStringLiteral("Alles in orde: de les kan gespeeld worden."), lstProblemen);
    tabOnder->setTabText(0, fouten == 0 ? QStringLiteral("Problemen") : QStringLiteral("Problemen (%1)").arg(fouten));
    const bool speelbaar = fouten == 0;
    // Spelen stays on even with errors, because magSpelen then shows what has to be solved first.
    actSpelen->setEnabled(true);
    actKlaarzetten->setEnabled(speelbaar);
}

void frmLesmaker::probleemGekozen(QListWidgetItem* item)
{
    const int rij = lstProblemen->row(item);
    // Rows after the lesson's own messages, those of the class or "Alles in orde", have no place
    // to go to.
    if (rij < 0 || rij >= meldingen_.size())
        return;
    const LesControle::Melding& m = meldingen_.at(rij);
    if (m.oefening > 0 && m.regel > 0) {
        // The number of the exercise is the index of its tab, as the problems have tab 0. The tab
        // is opened before the line is chosen, and the focus goes to the view that is in front,
        // table or text.
        tabOnder->setCurrentIndex(m.oefening);
        kiesRegel(m.oefening - 1, m.regel);
        stapels_[m.oefening - 1]->currentWidget()->setFocus();
    }
    if (m.woord >= 0) {
        lstWoorden->setCurrentRow(m.woord);
        // A problem of the word itself puts the cursor in its field; for a problem in a question
        // the word is only chosen and the focus stays on the question.
        if (m.oefening == 0)
            txtWoord->setFocus();
    }
}

void frmLesmaker::voegPlaatjesToe(const QStringList& paden)
{
    const LesDocument::Toegevoegd toegevoegd = document_.voegPlaatjesToe(paden);
    // New words come at the end of the list, which has been filled again by the time the call
    // returns; the last of them is chosen.
    if (toegevoegd.woorden > 0)
        lstWoorden->setCurrentRow(lstWoorden->count() - 1);
    // The refused files are reported together in one message; the others have been added all the
    // same.
    if (!toegevoegd.overgeslagen.isEmpty())
        toonFout(QStringLiteral("Deze bestanden zijn niet gebruikt:\n\n%1")
                     .arg(toegevoegd.overgeslagen.join(QLatin1Char('\n'))));
}

void frmLesmaker::uitMap()
{
    const QString bron = kiesMap(QStringLiteral("Les maken uit een map met plaatjes"));
    if (bron.isEmpty())
        return;
    // A folder of phone photos takes a moment: the window says how far it
    // is and can stop it.
    QProgressDialog voortgang(QStringLiteral("De plaatjes worden gelezen…"), QStringLiteral("Annuleren"), 0, 0, this);
    voortgang.setWindowTitle(QStringLiteral("Les maken uit een map"));
    voortgang.setWindowModality(Qt::WindowModal);
    voortgang.setMinimumDuration(kVoortgangMs);
    LesDocument::Toegevoegd toegevoegd;
    const bool gelukt = document_.voegMapToe(bron, &toegevoegd, [&](int klaar, int totaal) {
        voortgang.setMaximum(totaal);
        voortgang.setValue(klaar);
        // The pictures are read in this same thread: without handling events here, the window
        // would not be drawn and a click on Annuleren would not arrive. The false returned after
        // it asks voegMapToe to stop.
        QCoreApplication::processEvents();
        return !voortgang.wasCanceled();
    });
    // Takes the progress window away before a message box can appear, also when reading ended
    // before the last picture.
    voortgang.reset();
    if (!gelukt)
        return;
    // Chooses between the singular and the plural text by the number of words.
    QString bericht =
        geteld(toegevoegd.woorden, QStringLiteral("%1 woord toegevoegd."), QStringLiteral("%1 woorden toegevoegd."));
    if (!toegevoegd.overgeslagen.isEmpty())
        bericht += QStringLiteral("\n\nDeze bestanden zijn niet gebruikt:\n%1")
                       .arg(toegevoegd.overgeslagen.join(QLatin1Char('\n')));
    toonBericht(bericht);
}

void frmLesmaker::anderPlaatje()
{
    const int i = gekozenWoord();
    if (i < 0)
        return;
    const QStringList gekozen = kiesPlaatjes();
    if (gekozen.isEmpty())
        return;
    // The dialog lets several pictures be chosen, but one word has one picture: the first is used.
    // An empty answer means it worked, other text is the reason it did not; draai and snijUit
    // answer in the same way.
    const QString fout = document_.anderPlaatje(i, gekozen.first());
    if (!fout.isEmpty())
        toonFout(fout);
}

// Quarter turns, a negative number to the left; the two buttons give -90 and 90.
void frmLesmaker::draai(int graden)
{
    const int i = gekozenWoord();
    if (i < 0)
        return;
    const QString fout = document_.draai(i, graden);
    if (!fout.isEmpty())
        toonFout(fout);
}

void frmLesmaker::verwijderWoord()
{
    const int i = gekozenWoord();
    if (i >= 0)
        document_.bewerking().verander(QStringLiteral("Woord verwijderen"), [=](Les& l) { l.verwijder(i); });
}

void frmLesmaker::hernoemWoord()
{
    const int i = gekozenWoord();
    if (vullen_ || i < 0 || document_.alleenLezen())
        return;
    const QString nieuw = txtWoord->text();
    // editingFinished also comes when the field merely loses the focus; without a new text there
    // is nothing to rename.
    if (nieuw == document_.les().woorden.at(i).woord)
        return;
    const QString probleem = document_.hernoem(i, nieuw);
    // The lesson refused the word and keeps the old one; what was typed stays in the field with
    // the reason below it, so it can be corrected.
    if (!probleem.isEmpty())
        lblWoordMelding->setText(probleem);
}

// False when the lesson was not saved; the callers then stop what they were about to do. After a
// save the check runs at once.
bool frmLesmaker::opslaan()
{
    if (!document_.opslaan())
        return false;
    controleerNu();
    return true;
}

void frmLesmaker::nieuweLes()
{
    // Asked before the name, so that the teacher decides about unsaved work first and does not
    // type a name in vain.
    if (!document_.magVerder())
        return;
    bool ok = false;
    const QString naam =
        QInputDialog::getText(this, QStringLiteral("Nieuwe les"), QStringLiteral("Naam van de nieuwe les:"),
                              QLineEdit::Normal, QString(), &ok)
            .trimmed();
    // A name of spaces only is treated as cancelling.
    if (ok && !naam.isEmpty())
        document_.maakNieuw(naam);
}

void frmLesmaker::openLes()
{
    if (!document_.magVerder())
        return;
    const QString lessen = LesMap::lessenMap();
    // Makes the folder for lessons when it is not there yet, so that the dialog can start in it.
    if (!lessen.isEmpty())
        QDir().mkpath(lessen);
    const QString map = QFileDialog::getExistingDirectory(this, QStringLiteral("Les openen"), lessen);
    if (!map.isEmpty())
        open(map);
}

// Allows a step that uses the lesson outside this window. Saving comes first because the quiz
// reads the folder and not what is in memory. wat completes the sentence in the message, as in
// "gespeeld worden".
bool frmLesmaker::magSpelen(const QString& wat)
{
    if (!document_.bewerking().opgeslagen() && !opslaan())
        return false;
    // Needed also when nothing had to be saved: the timer may still be waiting, and then
    // meldingen_ is about an earlier state of the lesson.
    controleerNu();
    if (LesControle::heeftFouten(meldingen_)) {
        tabOnder->setCurrentIndex(0);
        toonFout(QStringLiteral("De les kan nog niet %1: eerst moeten de problemen opgelost worden. Ze staan "
                                "onder \"Problemen\"; klik op een probleem om ernaartoe te gaan.")
                     .arg(wat));
        return false;
    }
    return true;
}

void frmLesmaker::spelen()
{
    if (!magSpelen(QStringLiteral("gespeeld worden")))
        return;
    // The quiz is expected beside the lesson maker's own program. It is started detached, so it
    // goes on when this window closes; only a failed start is noticed here.
    const QString quiz = QCoreApplication::applicationDirPath() + QStringLiteral("/kwekelo");
    if (!QProcess::startDetached(quiz, {QStringLiteral("--inhoud"), document_.map()}))
        toonFout(QStringLiteral("Kwekelo kon niet gestart worden (%1).").arg(QDir::toNativeSeparators(quiz)));
}

void frmLesmaker::klaarzetten()
{
    if (!magSpelen(QStringLiteral("klaargezet worden")))
        return;
    const QString fout = document_.zetKlaar(true, klasMenu->klasMap());
    if (!fout.isEmpty()) {
        toonFout(fout);
        return;
    }
    // Starts with a space, because it is put directly behind the full stop of the previous
    // sentence. Without a class it is empty and the message runs on unbroken.
    const QString klas =
        klasMenu->klasMap().isEmpty()
            ? QString()
            : QStringLiteral(" De kinderen van klas %1 kiezen eerst hun symbool.").arg(klasMenu->klasNaam());
    // Both texts go into one arg call, so a percent sign with a digit in the lesson's name is not
    // filled in as if it belonged to the message.
    toonBericht(QStringLiteral("De les \"%1\" staat klaar: wie Kwekelo start met het gewone icoon, speelt nu deze "
                               "les.%2 Met \"Gewone groenten\" zet u de les terug.")
                    .arg(document_.les().naam, klas));
}

void frmLesmaker::gewoneGroenten()
{
    // No magSpelen here: the lesson in this window plays no part, so it may be unsaved or have
    // errors.
    const QString fout = document_.zetKlaar(false);
    if (!fout.isEmpty()) {
        toonFout(fout);
        return;
    }
    toonBericht(QStringLiteral("Kwekelo speelt weer de gewone groenten."));
}

void frmLesmaker::afdrukken()
{
    // A read-only lesson is printed as it is in its folder, without a save. An unsaved own lesson
    // is saved first, and a save that did not happen ends the printing.
    if (!document_.alleenLezen() && !document_.bewerking().opgeslagen() && !opslaan())
        return;
    // What is saved is printed: the questions are made at the save.
    auto inhoud = std::make_shared<LesAfdruk::Inhoud>();
    QString fout;
    if (!LesAfdruk::lees(document_.map(), inhoud.get(), &fout)) {
        toonFout(QStringLiteral("Er kan niets afgedrukt worden: %1.").arg(fout));
        return;
    }
    auto* venster = new frmAfdrukken(
        this, QStringLiteral("Les \"%1\" afdrukken").arg(inhoud->naam),
        LesMap::mapNaam(inhoud->naam) + QStringLiteral(".pdf"),
        [inhoud](QPagedPaintDevice* apparaat, bool vragen) { return LesAfdruk::teken(*inhoud, vragen, apparaat); },
        [inhoud](bool vragen) { return LesAfdruk::bladen(*inhoud, vragen); },
        QStringLiteral("Ook alle &vragen van de oefeningen, om na te kijken"));
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->open();
}

void frmLesmaker::delen()
{
    // A lesson is shared only when saved and without errors, as the file is made for someone who
    // cannot correct it here.
    if (document_.alleenLezen() || !magSpelen(QStringLiteral("gedeeld worden")))
        return;
    const QString map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString bestand = kiesDeelBestand(map + QLatin1Char('/') + LesDelen::bestandsNaam(document_.les().naam));
    if (bestand.isEmpty())
        return;
    // The dialog may return the name as it was typed; a name that already ends in the extension
    // does not get it twice.
    if (!bestand.endsWith(LesDelen::extensie()))
        bestand += LesDelen::extensie();
    const QString fout = document_.deel(bestand);
    if (!fout.isEmpty()) {
        toonFout(QStringLiteral("De les is niet gedeeld.\n\n%1").arg(fout));
        return;
    }
    toonBericht(QStringLiteral("De les staat in %1. Stuur dit bestand mee in een mail of zet het op een USB-stick; "
                               "met Kwekelo lesmaker opent een ander het met een dubbelklik of met \"Les openen\".")
                    .arg(QDir::toNativeSeparators(bestand)));
}

void frmLesmaker::lesOpenen()
{
    if (!document_.magVerder())
        return;
    const QString bestand = kiesGedeeldBestand();
    if (!bestand.isEmpty())
        openGedeeld(bestand);
}

void frmLesmaker::closeEvent(QCloseEvent* event)
{
    // A running recording ends before the question about unsaved work, and stays ended if the
    // teacher then decides not to close.
    stemPaneel->stopOpname();
    if (document_.magVerder())
        event->accept();
    else
        event->ignore();
}

// Watches the list of words for files or pictures dragged onto it and for the Delete key.
// Returning true keeps an event from the list's own handling; the rest is passed on.
bool frmLesmaker::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // The events for entering and moving are both derived from QDropEvent, so one cast serves.
        // Moving has to be accepted as well as entering, or the list, which does not know files,
        // would refuse the drop.
        auto* drag = static_cast<QDropEvent*>(event);
        if ((drag->mimeData()->hasUrls() || drag->mimeData()->hasImage()) && !document_.alleenLezen()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        drop->acceptProposedAction();
        voegToe(drop->mimeData());
        return true;
    } else if (object == lstWoorden && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // Only when the list itself has the focus: Delete in the field for the word still removes
        // a letter.
        verwijderWoord();
        return true;
    }
    return QMainWindow::eventFilter(object, event);
}

// Takes what was dropped or pasted. Files on this computer go first, as they have names and can be
// several; only without them is a picture in the data used.
void frmLesmaker::voegToe(const QMimeData* mime)
{
    QStringList paden;
    // Web addresses are passed over here; the picture that may come with them is used below.
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile())
            paden << url.toLocalFile();
    }
    // A browser's picture comes as its pixels, named by its address.
    if (paden.isEmpty() && mime->hasImage()) {
        // The last part of the address serves as the name, such as peer.png; without an address
        // the name is empty.
        const QString naam = mime->urls().isEmpty() ? QString() : mime->urls().first().fileName();
        const QString fout = document_.voegBeeldToe(qvariant_cast<QImage>(mime->imageData()), naam);
        if (!fout.isEmpty())
            toonFout(QStringLiteral("Het plaatje is niet gebruikt: %1.").arg(fout));
        else
            lstWoorden->setCurrentRow(lstWoorden->count() - 1);
        return;
    }
    voegPlaatjesToe(paden);
}

// Returns only after the message has been closed. document_ uses it too, through vragen.fout, so
// it may appear in the middle of an opening or a save.
void frmLesmaker::toonFout(const QString& tekst)
{
    QMessageBox::warning(this, QStringLiteral("Kwekelo lesmaker"), tekst);
}

void frmLesmaker::toonBericht(const QString& tekst)
{
    QMessageBox::information(this, QStringLiteral("Kwekelo lesmaker"), tekst);
}
