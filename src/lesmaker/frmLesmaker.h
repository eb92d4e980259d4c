#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStandardPaths>

#include <functional>

#include "lesmaker/LesControle.h"
#include "lesmaker/LesDocument.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMimeData;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTimer;
class Computerstemmen;
class KlasMenu;
class PlaatjeVak;
class StemPaneel;

// The lesson maker's window: the words of one lesson with their pictures, the
// questions made from them, the problems found while the lesson is made, and
// the actions to save, play and put the lesson ready for the children. The
// lesson itself, its folder and its saving are its LesDocument's.
class frmLesmaker final : public QMainWindow {
    Q_OBJECT

public:
    explicit frmLesmaker(QWidget* parent = nullptr);
    ~frmLesmaker() override;

    // Opens the lesson in map (a content folder without our description
    // opens read-only); false with a message when it is no lesson.
    bool open(const QString& map);
    // Takes in a shared lesson file (.kwekeles) as a new lesson and opens it;
    // false with a message naming what was refused.
    bool openGedeeld(const QString& bestand);
    const QString& map() const { return document_.map(); }
    const Les& les() const { return document_.les(); }
    LesBewerking& bewerking() { return document_.bewerking(); }
    LesDocument& document() { return document_; }
    const QList<LesControle::Melding>& meldingen() const { return meldingen_; }

    // Adds a word for each picture file (the word is the file's name).
    void voegPlaatjesToe(const QStringList& paden);
    // The files, or else the picture, of a drop or of the clipboard.
    void voegToe(const QMimeData* mime);

    // Where the questions that need a file or a folder get their answer;
    // the standard file dialogs unless a test sets them.
    std::function<QStringList()> kiesPlaatjes;
    std::function<QString(const QString& titel)> kiesMap;
    std::function<QString(const QString& voorstel)> kiesDeelBestand; // where to share to; empty: cancelled
    std::function<QString()> kiesGedeeldBestand;                     // a shared lesson to open
    // Which of these lessons with unsaved work to open: an index, or -1.
    std::function<int(const QStringList& lessen)> kiesHerstel;

    // Where a file dialog of this kind ("plaatjes", "gedeeld") starts: the
    // folder last chosen, else the desktop's own folder of that kind, else home.
    static QString beginMap(const QString& soort, QStandardPaths::StandardLocation plek);
    static void onthoudMap(const QString& soort, const QString& map);

    // At the start: offers every lesson whose unsaved work was kept when a
    // lesson maker stopped unexpectedly, and opens the one chosen.
    void biedHerstelAan();

    // Controls, named as their objectName.
    QLineEdit* txtNaam;
    QListWidget* lstWoorden;
    QLineEdit* txtWoord;
    QLabel* lblWoordMelding;
    PlaatjeVak* imgPlaatje;
    QPushButton* cmdPlaatje;
    QPushButton* cmdLinksom;
    QPushButton* cmdRechtsom;
    QPushButton* cmdVerwijderen;
    StemPaneel* stemPaneel;
    Computerstemmen* computerstemmen;
    QListWidget* lstLijktOp;
    QTabWidget* tabOnder;
    QListWidget* lstProblemen;
    // Exercise N's questions at N - 1: as rows of pictures and words, and as
    // the lines of its question file (behind chkGeavanceerd).
    QList<QTableWidget*> tblVragen;
    QList<QListWidget*> lstRegels;
    QList<QPushButton*> cmdVraagToevoegen;
    QList<QPushButton*> cmdVraagVerwijderen;
    QList<QPushButton*> cmdVraagOmhoog;
    QList<QPushButton*> cmdVraagOmlaag;
    QList<QPushButton*> cmdNieuweVragen;
    QCheckBox* chkGeavanceerd;
    QPushButton* cmdRegelTerug;
    QLabel* lblAlleenLezen;

    QAction* actNieuw;
    QAction* actOpenen;
    QAction* actWoordToevoegen;
    QAction* actUitMap;
    QAction* actPlakken;
    QAction* actOpslaan;
    QAction* actOpslaanAls;
    QAction* actOngedaan;
    QAction* actOpnieuw;
    QAction* actSpelen;
    QAction* actKlaarzetten;
    QAction* actGewoneGroenten;
    QAction* actAfdrukken;
    QAction* actDelen;
    QAction* actLesOpenen;
    KlasMenu* klasMenu; // "Klas…", "Hoe gaat het?" and the class in use

    bool opslaan();
    void controleerNu();
    // Keeps the unsaved lesson in its recovery file (every minute by itself).
    void bewaarHerstel() { document_.bewaarHerstel(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    class Bovenhelft;

    void maakWerkbalk();
    void maakScherm();
    void geopend();
    void naamGewijzigd();
    void woordGetypt(const QString& tekst);
    void lijktOpGewijzigd(QListWidgetItem* item);
    void regelTerugzetten();
    void lesVeranderd();
    void vulWoorden();
    void vulWoord();
    void vulRegels();
    void vulVragen(int oefening);
    void geavanceerd(bool aan);
    int gekozenRegel(int oefening) const; // the line chosen in the view on show, from 1; 0: none
    void kiesRegel(int oefening, int nr);
    // Changes exercise oefening's lines (regels, eigen: which are the
    // teacher's) as one step; then every played line is hers, so that the
    // question maker draws none of the others anew. nr: the line to choose after.
    void veranderRegels(int oefening, const QString& naam,
                        const std::function<int(QStringList& regels, QList<bool>& eigen)>& wijziging);
    void kiesWoord(int oefening, int nr, int kolom, int woord);
    void vraagToevoegen(int oefening);
    void vraagVerwijderen(int oefening);
    void vraagVerplaatsen(int oefening, int stap);
    void nieuweVragen(int oefening);
    void vulProblemen();
    void toonFout(const QString& tekst);
    void toonBericht(const QString& tekst);
    int gekozenWoord() const;
    void toonStem(int woord);
    void stemmenBijwerken();
    bool magSpelen(const QString& wat);

    void nieuweLes();
    void openLes();
    void uitMap();
    void anderPlaatje();
    void draai(int graden);
    void verwijderWoord();
    void hernoemWoord();
    void spelen();
    void klaarzetten();
    void gewoneGroenten();
    void afdrukken();
    void delen();
    void lesOpenen();
    void probleemGekozen(QListWidgetItem* item);
    void regelGewijzigd(int oefening, QListWidgetItem* item);
    void onderGekozen(int tab);

    LesDocument document_;
    QList<LesControle::Melding> meldingen_;
    QList<QStringList> regels_; // the lines made, by exercise as lstRegels
    QList<QStackedWidget*> stapels_;
    QList<QLabel*> lblVragen_;
    // A word's picture as a thumbnail, by its file, with the file's time and
    // size: a name freed at a save may come back with another picture.
    struct Duim {
        QIcon icoon;
        qint64 tijd = 0;
        qint64 grootte = -1;
    };
    QHash<QString, Duim> duimen_;
    QTimer* tmrControle;
    QSplitter* splitter_;
    Bovenhelft* bovenhelft_;
    // The split of the problems' tab and of the question tabs, each kept
    // while the other shows; the questions' made for their rows until the
    // teacher drags it.
    bool vragenGetoond_ = false;
    bool vragenVersleept_ = false;
    QList<int> splitWoorden_;
    QList<int> splitVragen_;
    bool vullen_ = false; // filling controls: their change signals are ours
};
