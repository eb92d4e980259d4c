// The lesson maker's window through its real widgets: words dropped in,
// renamed and marked alike, saved and opened again; the questions asked
// before anything is lost; the problems list and where a click leads.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

#include "exercise/Oefeningen.h"
#include "exercise/Vraagbestand.h"
#include "lesmaker/Computerstem.h"
#include "lesmaker/Computerstemmen.h"
#include "lesmaker/LesControle.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/PlaatjePassen.h"
#include "lesmaker/PlaatjeVak.h"
#include "lesmaker/StemPaneel.h"
#include "lesmaker/Vraagregel.h"
#include "lesmaker/Vragenmaker.h"
#include "lesmaker/frmAfdrukken.h"
#include "lesmaker/frmLesmaker.h"
#include "support/Pdf.h"
#include "support/TestSupport.h"
#include "support/Vensters.h"

namespace {

// Answers the next modal dialog with the button that has this text, and
// keeps what it said.
class Antwoord : public QObject {
public:
    // A modal dialog blocks the call that opens it but runs its own event loop, where timer events
    // still arrive. The object must therefore exist before that call; it then looks for a box
    // every 20 ms.
    explicit Antwoord(const QString& knop) : knop_(knop) { startTimer(20); }
    QString tekst;
    // Set before the click, so later ticks do nothing and one object answers one box. Tests read
    // it afterwards to prove that the question was really asked.
    bool gezien = false;

protected:
    void timerEvent(QTimerEvent*) override
    {
        // The cast gives null both when nothing modal is open and when the open widget is no
        // message box. In either case the next tick looks again.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || gezien)
            return;
        gezien = true;
        // Copied before the click, because the click closes the box and the box may be gone after
        // it.
        tekst = box->text();
        for (QAbstractButton* b : box->buttons()) {
            // A button text can hold an & for its shortcut key: "&Yes" is compared as "Yes". The &
            // is taken out of a copy, so the button keeps its own text.
            if (b->text().remove(QLatin1Char('&')) == knop_) {
                b->click();
                return;
            }
        }
        // No button has the wanted text. Rejecting the box lets the blocked call return, so the
        // test fails on its own checks instead of hanging.
        box->reject();
    }

private:
    QString knop_;
};

// The helpers say whether they did it, so that a test stops there rather
// than go on with a window in a state it does not expect.
bool drop(QWidget* doel, const QStringList& paden)
{
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& p : paden)
        urls << QUrl::fromLocalFile(p);
    mime.setUrls(urls);
    QDragEnterEvent binnen(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(doel, &binnen);
    if (!binnen.isAccepted())
        return false;
    QDropEvent los(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(doel, &los);
    return los.isAccepted();
}

bool klikWerkbalk(frmLesmaker& w, QAction* actie)
{
    auto* balk = w.findChild<QToolBar*>(QStringLiteral("werkbalk"));
    QWidget* knop = balk ? balk->widgetForAction(actie) : nullptr;
    if (!knop || !knop->isEnabled() || knop->accessibleName() != actie->text()) {
        qWarning() << "geen knop voor" << actie->text() << (knop ? knop->accessibleName() : QString());
        return false;
    }
    QTest::mouseClick(knop, Qt::LeftButton);
    return true;
}

// Reads the rows from the widget and not from the lesson, so a comparison shows that the list on
// screen has followed the change.
QStringList teksten(QListWidget* lijst)
{
    QStringList uit;
    for (int i = 0; i < lijst->count(); ++i)
        uit << lijst->item(i)->text();
    return uit;
}

// Picks a word for a cell of a question row as a teacher does: F2 on the
// cell, then a click on the word in the list that opens.
bool kiesInCel(QTableWidget* tabel, int rij, int kolom, const QString& woord)
{
    tabel->setFocus();
    tabel->setCurrentCell(rij, kolom);
    QTest::keyClick(tabel, Qt::Key_F2);
    auto* keuze = tabel->findChild<QComboBox*>(QStringLiteral("cboWoord"));
    if (!keuze || !QTest::qWaitFor([&] { return keuze->view()->isVisible(); })) {
        qWarning() << "geen woordenlijst bij" << rij << kolom;
        return false;
    }
    const int i = keuze->findText(woord);
    if (i < 0)
        return false;
    QAbstractItemView* lijst = keuze->view();
    lijst->scrollTo(keuze->model()->index(i, 0));
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, lijst->visualRect(keuze->model()->index(i, 0)).center());
    return true;
}

// The words a question row shows, asked word first.
QStringList rijWoorden(QTableWidget* tabel, int rij)
{
    QStringList uit;
    for (int k = 0; k <= Vraagvelden::kKeuzes; ++k)
        uit << tabel->item(rij, k)->text();
    return uit;
}

QStringList bestandsRegels(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList regels = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    regels.removeLast();
    return regels;
}

QByteArray inhoud(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestFrmLesmaker : public QObject {
    Q_OBJECT

    QTemporaryDir thuis_;
    // Filled once in initTestCase and shared by the tests. The file names matter, since the words
    // are made from them: rode_bes.png becomes "rode bes".
    QString fotos_;

    QString nieuweLes(const QString& naam)
    {
        const QString map = thuis_.filePath(QStringLiteral("lessen/") + naam);
        Les les;
        les.naam = naam;
        QString fout;
        if (!LesMap::slaOp(map, les, &fout))
            qWarning() << fout;
        return map;
    }
    // The photos of these words, made by initTestCase().
    QStringList fotos(std::initializer_list<const char*> woorden) const { return fotoPaden(fotos_, woorden); }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", thuis_.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", thuis_.filePath(QStringLiteral("config")).toUtf8());
        initTestApplication();
        LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR));
        // No computer voices but in the test of them: they come in the background.
        Computerstem::zetProgramma(QStringLiteral("/nergens/espeak-ng"));
        fotos_ = thuis_.filePath(QStringLiteral("fotos"));
        QVERIFY(maakFotos(fotos_, {"appel", "peer", "banaan", "kers", "pruim", "rode_bes"}));
    }
    // Every window is the test's own and goes when its function ends; this
    // takes what a failed check may still leave, without a question.
    void cleanup()
    {
        ruimVenstersOp<frmLesmaker>([](frmLesmaker* l) { l->bewerking().markeerOpgeslagen(); });
    }

    // Every button of the tool bar is in a menu too: on a narrow screen the
    // last ones are behind the bar's overflow, where a teacher does not look.
    void elkeActieInEenMenu()
    {
        frmLesmaker w;
        w.show();
        QSet<QAction*> inMenu;
        for (QAction* kop : w.menuBar()->actions()) {
            QVERIFY(kop->menu());
            for (QAction* a : kop->menu()->actions())
                inMenu.insert(a);
        }
        auto* balk = w.findChild<QToolBar*>(QStringLiteral("werkbalk"));
        QVERIFY(balk);
        int knoppen = 0;
        for (QAction* a : balk->actions()) {
            if (a->isSeparator())
                continue;
            ++knoppen;
            QVERIFY2(inMenu.contains(a), qPrintable(a->text()));
        }
        QVERIFY(knoppen > 0);
    }

    // On a 1024 x 768 screen the whole tool bar shows: nothing behind its overflow.
    void werkbalkPast()
    {
        frmLesmaker w;
        QVERIFY(w.open(LesMap::groentenMap()));
        w.setWindowState(Qt::WindowNoState);
        w.resize(1024, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* balk = w.findChild<QToolBar*>(QStringLiteral("werkbalk"));
        QVERIFY(balk);
        auto* meer = balk->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(meer);
        QVERIFY2(!meer->isVisible(),
                 qPrintable(QStringLiteral("%1 > %2").arg(balk->sizeHint().width()).arg(balk->width())));
        for (QAction* a : balk->actions()) {
            if (!a->isSeparator())
                QVERIFY2(balk->widgetForAction(a)->isVisible(), qPrintable(a->text()));
        }
    }

    // Five words, one renamed, a look-alike marked, saved: opened again, the
    // same lesson.
    void vijfWoordenOpslaanEnHeropenen()
    {
        const QString map = nieuweLes(QStringLiteral("Fruit"));
        auto w = std::make_unique<frmLesmaker>();
        w->show();
        QVERIFY(w->open(map));
        QVERIFY(!w->lblAlleenLezen->isVisible());
        // Fewer than four words: the reason is in the problems list.
        QVERIFY(teksten(w->lstProblemen).join(QString()).contains(QStringLiteral("minstens 4 woorden")));
        QVERIFY(!w->actKlaarzetten->isEnabled());

        const QStringList vijf = fotos({"appel", "peer", "banaan", "kers", "rode_bes"});
        QVERIFY(drop(w->lstWoorden->viewport(), vijf.mid(0, 2)));
        QVERIFY(drop(w->lstWoorden->viewport(), vijf.mid(2)));
        QCOMPARE(teksten(w->lstWoorden), (QStringList{"appel", "peer", "banaan", "kers", "rode bes"}));
        QVERIFY(w->isWindowModified());

        // Rename "appel" by typing; a duplicate is refused as it is typed.
        w->lstWoorden->setCurrentRow(0);
        w->txtWoord->setFocus();
        w->txtWoord->selectAll();
        QTest::keyClicks(w->txtWoord, QStringLiteral("peer"));
        QVERIFY(w->lblWoordMelding->text().contains(QStringLiteral("staat al in de les")));
        QTest::keyClick(w->txtWoord, Qt::Key_Return);
        QCOMPARE(w->les().woorden.at(0).woord, QStringLiteral("appel"));
        w->txtWoord->selectAll();
        QTest::keyClicks(w->txtWoord, QStringLiteral("groene appel"));
        QTest::keyClick(w->txtWoord, Qt::Key_Return);
        QCOMPARE(w->lstWoorden->item(0)->text(), QStringLiteral("groene appel"));

        // "peer" looks like "groene appel": marked with the keyboard.
        w->lstWoorden->setCurrentRow(1);
        QListWidgetItem* appel = w->lstLijktOp->findItems(QStringLiteral("groene appel"), Qt::MatchExactly).value(0);
        QVERIFY(appel);
        w->lstLijktOp->setFocus();
        w->lstLijktOp->setCurrentItem(appel);
        QTest::keyClick(w->lstLijktOp, Qt::Key_Space);
        QVERIFY(w->les().lijktOp(QStringLiteral("peer"), QStringLiteral("groene appel")));

        // Checked while made: no problems, so it can be put ready.
        w->controleerNu();
        QVERIFY2(!LesControle::heeftFouten(w->meldingen()), qPrintable(teksten(w->lstProblemen).join('\n')));
        QVERIFY(w->actKlaarzetten->isEnabled());
        // No generated question holds the two look-alikes together.
        for (const QString& regel : teksten(w->lstRegels[0]))
            QVERIFY2(!(regel.contains(QStringLiteral("|peer")) && regel.contains(QStringLiteral("|groene appel"))),
                     qPrintable(regel));

        QVERIFY(klikWerkbalk(*w, w->actOpslaan));
        QVERIFY(!w->isWindowModified());
        const Les bewaard = w->les();
        const QStringList regels1 = teksten(w->lstRegels[0]);
        w.reset();

        frmLesmaker opnieuw;
        opnieuw.show();
        QVERIFY(opnieuw.open(map));
        QCOMPARE(opnieuw.les(), bewaard);
        QCOMPARE(teksten(opnieuw.lstWoorden), (QStringList{"groene appel", "peer", "banaan", "kers", "rode bes"}));
        QCOMPARE(teksten(opnieuw.lstRegels[0]), regels1);
        opnieuw.lstWoorden->setCurrentRow(1);
        QCOMPARE(opnieuw.lstLijktOp->findItems(QStringLiteral("groene appel"), Qt::MatchExactly).value(0)->checkState(),
                 Qt::Checked);
        for (int i = 0; i < opnieuw.lstWoorden->count(); ++i)
            QVERIFY(!opnieuw.lstWoorden->item(i)->icon().isNull());
    }

    // Closing with unsaved changes asks; an unsaved lesson comes back after a crash.
    void nietsKwijt()
    {
        const QString map = nieuweLes(QStringLiteral("Herfst"));
        auto* eerst = new frmLesmaker;
        frmLesmaker& w = *eerst;
        w.show();
        QVERIFY(w.open(map));
        const QStringList vier = fotos({"appel", "peer", "banaan", "kers"});
        QVERIFY(drop(w.lstWoorden->viewport(), vier));
        QCOMPARE(w.les().woorden.size(), 4);
        // The menu names the step to undo, the tool bar stays short.
        QCOMPARE(w.actOngedaan->text(), QStringLiteral("Ongedaan maken Woorden toevoegen"));
        auto* knop = qobject_cast<QToolButton*>(
            w.findChild<QToolBar*>(QStringLiteral("werkbalk"))->widgetForAction(w.actOngedaan));
        QVERIFY(knop);
        QCOMPARE(knop->text(), QStringLiteral("Ongedaan maken"));

        {
            Antwoord annuleren(QStringLiteral("Annuleren"));
            QVERIFY(!w.close());
            QVERIFY(annuleren.gezien);
            QVERIFY(annuleren.tekst.contains(QStringLiteral("Wilt u de veranderingen opslaan?")));
            QVERIFY(w.isVisible());
        }
        // Undo and redo with the keyboard.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.les().woorden.size(), 0);
        QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.les().woorden.size(), 4);

        // The program stops without saving: the recovery file is offered.
        w.bewaarHerstel();
        const Les onbewaard = w.les();
        delete eerst; // as a crash: nothing asked, nothing removed
        frmLesmaker terug;
        Antwoord ja(QStringLiteral("Yes"));
        QVERIFY(terug.open(map));
        QVERIFY(ja.gezien);
        QVERIFY(ja.tekst.contains(QStringLiteral("niet was opgeslagen")));
        QCOMPARE(terug.les(), onbewaard);
        QVERIFY(terug.isWindowModified() || !terug.bewerking().opgeslagen());

        Antwoord opslaan(QStringLiteral("Opslaan"));
        QVERIFY(terug.close());
        QVERIFY(opslaan.gezien);
        QCOMPARE(LesMap::laad(map).les, onbewaard);
    }

    // A renamed word takes its voice along, and an undo brings both back.
    void stemBlijftBijHetWoord()
    {
        const QString map = nieuweLes(QStringLiteral("Stemmen"));
        frmLesmaker w;
        w.show();
        QVERIFY(w.open(map));
        const QStringList vier = fotos({"appel", "peer", "banaan", "kers"});
        QVERIFY(drop(w.lstWoorden->viewport(), vier));
        const QString stemmen = map + QStringLiteral("/Geluid/Woorden/");
        QVERIFY(QDir().mkpath(stemmen));
        QVERIFY(QFile::copy(QStringLiteral(KWEKELO_STAGE_DIR "/Geluid/Woorden/wortel.wav"),
                            stemmen + QStringLiteral("peer.wav")));
        const auto stemVan = [&](const QString& woord) {
            QStringList bij;
            for (const QString& f : QDir(stemmen).entryList({QStringLiteral("*.wav")}, QDir::Files))
                bij << f.chopped(4);
            return bij == QStringList{woord};
        };

        w.lstWoorden->setCurrentRow(1);
        w.txtWoord->setFocus();
        w.txtWoord->selectAll();
        QTest::keyClicks(w.txtWoord, QStringLiteral("stoofpeer"));
        QTest::keyClick(w.txtWoord, Qt::Key_Return);
        QCOMPARE(w.les().woorden.at(1).woord, QStringLiteral("stoofpeer"));
        QVERIFY(stemVan(QStringLiteral("stoofpeer")));
        for (int keer = 0; keer < 2; ++keer) {
            w.actOngedaan->trigger();
            QCOMPARE(w.les().woorden.at(1).woord, QStringLiteral("peer"));
            QVERIFY(stemVan(QStringLiteral("peer")));
            w.actOpnieuw->trigger();
            QCOMPARE(w.les().woorden.at(1).woord, QStringLiteral("stoofpeer"));
            QVERIFY(stemVan(QStringLiteral("stoofpeer")));
        }
    }

    // Every word gets a computer voice in the background, and a new one when
    // it is renamed or respelt ("Zo klinkt het"); the teacher's own voice is
    // left alone; the list names each word's voice; a word the computer
    // cannot say, and without eSpeak NG every word, is a warning.
    void computerstemmen()
    {
        Computerstem::zetProgramma(QString());
        const QString map = nieuweLes(QStringLiteral("Fruit"));
        const QString stemmen = map + QStringLiteral("/Geluid/Woorden/");
        QVERIFY(QDir().mkpath(stemmen));
        QVERIFY(QFile::copy(QStringLiteral(KWEKELO_STAGE_DIR "/Geluid/Woorden/wortel.wav"),
                            stemmen + QStringLiteral("kers.wav")));
        frmLesmaker w;
        w.show();
        QVERIFY(w.open(map));
        drop(w.lstWoorden->viewport(), fotos({"appel", "peer", "banaan", "kers", "pruim"}));
        const auto soort = [&](const QString& woord) {
            return int(Computerstem::lees(stemmen + woord + QStringLiteral(".wav")).soort);
        };
        const int computer = int(Computerstem::Soort::Computer);
        QTRY_VERIFY_WITH_TIMEOUT(!w.computerstemmen->maker().bezig(), 20000);
        for (const char* woord : {"appel", "peer", "banaan", "pruim"})
            QCOMPARE(soort(QLatin1String(woord)), computer);
        QCOMPARE(soort(QStringLiteral("kers")), int(Computerstem::Soort::Eigen));
        QVERIFY(w.lstWoorden->item(0)->toolTip().contains(QStringLiteral("Stem: computerstem")));
        QVERIFY(w.lstWoorden->item(3)->toolTip().contains(QStringLiteral("Stem: eigen stem")));
        w.lstWoorden->setCurrentRow(3);
        QVERIFY(!w.computerstemmen->cmdKlinkt->isEnabled());

        // Renamed: the voice of the new word.
        w.lstWoorden->setCurrentRow(1);
        w.txtWoord->setFocus();
        w.txtWoord->selectAll();
        QTest::keyClicks(w.txtWoord, QStringLiteral("stoofpeer"));
        QTest::keyClick(w.txtWoord, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(Computerstem::lees(stemmen + QStringLiteral("stoofpeer.wav")).woord,
                                  QStringLiteral("stoofpeer"), 20000);

        // Respelt: made so, and the field shows it again.
        w.lstWoorden->setCurrentRow(2);
        QVERIFY(w.computerstemmen->cmdKlinkt->isEnabled());
        w.computerstemmen->txtKlinkt->setText(QStringLiteral("ba-naan"));
        QTest::mouseClick(w.computerstemmen->cmdKlinkt, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(Computerstem::lees(stemmen + QStringLiteral("banaan.wav")).klinkt,
                                  QStringLiteral("ba-naan"), 20000);
        w.lstWoorden->setCurrentRow(0);
        w.lstWoorden->setCurrentRow(2);
        QCOMPARE(w.computerstemmen->txtKlinkt->text(), QStringLiteral("ba-naan"));
        // A respelling it cannot say: said why, and the voice stays as it was.
        w.computerstemmen->txtKlinkt->setText(QStringLiteral("ba-naan 2"));
        QTest::mouseClick(w.computerstemmen->cmdKlinkt, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.computerstemmen->lblKlinkt->isVisibleTo(&w), 20000);
        QVERIFY2(w.computerstemmen->lblKlinkt->text().contains(QStringLiteral("cijfers")),
                 qPrintable(w.computerstemmen->lblKlinkt->text()));
        QCOMPARE(Computerstem::lees(stemmen + QStringLiteral("banaan.wav")).klinkt, QStringLiteral("ba-naan"));

        // A word it cannot say: no voice, and a warning that says why.
        w.lstWoorden->setCurrentRow(4);
        w.txtWoord->setFocus();
        w.txtWoord->selectAll();
        QTest::keyClicks(w.txtWoord, QStringLiteral("2 pruimen"));
        QTest::keyClick(w.txtWoord, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!w.computerstemmen->maker().bezig(), 20000);
        w.controleerNu();
        QStringList zonder;
        for (const LesControle::Melding& m : w.meldingen()) {
            if (m.tekst.contains(QStringLiteral("heeft geen stem"))) {
                QVERIFY(!m.fout);
                zonder << w.les().woorden.value(m.woord).woord;
                QVERIFY2(m.tekst.contains(QStringLiteral("cijfers")), qPrintable(m.tekst));
            }
        }
        QCOMPARE(zonder, QStringList{QStringLiteral("2 pruimen")});
        QVERIFY(w.computerstemmen->lblGeenEspeak->isHidden());

        // Without eSpeak NG: said once, and the word is added all the same.
        Computerstem::zetProgramma(QStringLiteral("/nergens/espeak-ng"));
        drop(w.lstWoorden->viewport(), fotos({"rode_bes"}));
        QCOMPARE(w.les().woorden.size(), 6);
        QVERIFY(w.computerstemmen->lblGeenEspeak->isVisibleTo(&w));
        QVERIFY(!w.computerstemmen->cmdKlinkt->isEnabled());
        w.controleerNu();
        bool genoemd = false;
        for (const LesControle::Melding& m : w.meldingen())
            genoemd = genoemd || (m.tekst.contains(QStringLiteral("\"rode bes\" heeft geen stem")) && !m.fout);
        QVERIFY(genoemd);
    }

    // A small laptop screen (1024 x 600, less the window's frame): the whole
    // window fits, nothing is cut off, and the problems list shows four lines.
    void kleinScherm()
    {
        frmLesmaker w;
        QVERIFY(w.open(LesMap::groentenMap()));
        w.statusBar(); // as after the first change
        const QSize klein(1024, 560);
        QVERIFY2(w.minimumSizeHint().height() <= klein.height(),
                 qPrintable(QString::number(w.minimumSizeHint().height())));
        w.setWindowState(Qt::WindowNoState);
        w.resize(klein);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.size(), klein);
        // Also with the splitter dragged all the way down.
        auto* splitter = w.centralWidget()->findChild<QSplitter*>();
        QVERIFY(splitter);
        splitter->setSizes({klein.height(), 0});
        QVERIFY(w.lstProblemen->viewport()->height() >= 4 * w.lstProblemen->fontMetrics().lineSpacing());
        QVERIFY(w.imgPlaatje->width() >= PlaatjePassen::kVak.width() / 5);
        for (QWidget* kind : w.findChildren<QWidget*>()) {
            if (kind->isVisible() && !kind->isWindow() && kind->parentWidget() == w.centralWidget())
                QVERIFY2(w.centralWidget()->rect().contains(kind->geometry()), qPrintable(kind->objectName()));
        }
        QVERIFY(w.rect().contains(QRect(w.centralWidget()->mapTo(&w, QPoint()), w.centralWidget()->size())));
    }

    // A question tab gives the rows the room, on a small screen too; the
    // words come back as they were, and a split the teacher drags is kept
    // for its own tabs.
    void vragenInZicht_data()
    {
        QTest::addColumn<QSize>("maat");
        QTest::addColumn<int>("rijen");
        QTest::newRow("1024 x 600") << QSize(1024, 560) << 5;
        QTest::newRow("1024 x 768") << QSize(1024, 720) << 8;
    }
    void vragenInZicht()
    {
        QFETCH(QSize, maat);
        QFETCH(int, rijen);
        frmLesmaker w;
        QVERIFY(w.open(LesMap::groentenMap()));
        w.statusBar();
        w.setWindowState(Qt::WindowNoState);
        w.resize(maat);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* splitter = w.centralWidget()->findChild<QSplitter*>();
        QVERIFY(splitter);
        const QList<int> woorden = splitter->sizes();
        const QSize plaatje = w.imgPlaatje->size();
        const auto heleRijen = [](QTableWidget* t) {
            int n = 0;
            for (int r = 0; r < t->rowCount(); ++r)
                n += t->viewport()->rect().contains(t->visualRect(t->model()->index(r, 0))) ? 1 : 0;
            return n;
        };
        for (int oef = 0; oef < 2; ++oef) {
            QVERIFY(w.tblVragen[oef]->rowCount() > rijen);
            w.tabOnder->setCurrentIndex(oef + 1);
            QApplication::processEvents();
            QVERIFY2(heleRijen(w.tblVragen[oef]) >= rijen, qPrintable(QString::number(heleRijen(w.tblVragen[oef]))));
            // The words stay in sight above them.
            QVERIFY(w.lstWoorden->visibleRegion().boundingRect().height() >= w.lstWoorden->iconSize().height());
        }
        w.tabOnder->setCurrentIndex(0);
        QApplication::processEvents();
        QCOMPARE(splitter->sizes(), woorden);
        QCOMPARE(w.imgPlaatje->size(), plaatje);

        // Dragged down a little on a question tab: so it stays there.
        w.tabOnder->setCurrentIndex(1);
        QApplication::processEvents();
        const QList<int> gemaakt = splitter->sizes();
        QSplitterHandle* greep = splitter->handle(1);
        const QPoint midden = greep->rect().center();
        QTest::mousePress(greep, Qt::LeftButton, {}, midden);
        QTest::mouseMove(greep, midden + QPoint(0, 30));
        QTest::mouseRelease(greep, Qt::LeftButton, {}, midden + QPoint(0, 30));
        const QList<int> vragen = splitter->sizes();
        QCOMPARE(vragen.at(0), gemaakt.at(0) + 30);
        w.tabOnder->setCurrentIndex(0);
        QApplication::processEvents();
        QCOMPARE(splitter->sizes(), woorden);
        w.tabOnder->setCurrentIndex(2);
        QApplication::processEvents();
        QCOMPARE(splitter->sizes(), vragen);
    }

    // Tab goes from the lesson's name to its words, with no stop on what
    // holds them; on a question tab a control scrolled away comes in sight.
    void tabInDeBovenhelft()
    {
        frmLesmaker w;
        QVERIFY(w.open(LesMap::groentenMap()));
        w.setWindowState(Qt::WindowNoState);
        w.resize(1024, 560);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.txtNaam->setEnabled(true);
        w.txtNaam->setFocus();
        QTest::keyClick(&w, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == w.lstWoorden, QApplication::focusWidget()->metaObject()->className());
        // The words squeezed on a question tab: every control Tab reaches
        // among them is scrolled into sight.
        w.tabOnder->setCurrentIndex(1);
        QApplication::processEvents();
        QVERIFY(w.stemPaneel->visibleRegion().isEmpty());
        int bovenin = 0;
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (!w.stemPaneel->isAncestorOf(focus) && !w.cmdVerwijderen->isAncestorOf(focus) &&
                focus != w.cmdVerwijderen)
                continue;
            ++bovenin;
            QVERIFY2(!focus->visibleRegion().isEmpty(), qPrintable(focus->objectName()));
        }
        QVERIFY(bovenin > 0);
    }

    // A click on a problem goes to its word; the shipped lesson is read-only.
    void problemenEnGroenten()
    {
        frmLesmaker w;
        w.show();
        QVERIFY(w.open(LesMap::groentenMap()));
        QVERIFY(w.lblAlleenLezen->isVisible());
        QVERIFY(!w.actWoordToevoegen->isEnabled());
        QVERIFY(!w.txtWoord->isEnabled());
        QVERIFY(w.les().woorden.size() >= 37);
        QVERIFY(w.actOpslaanAls->isEnabled());
        // A folder of photos over the shipped lesson makes a lesson of its own.
        {
            const Les groenten = w.les();
            w.kiesMap = [this](const QString&) { return fotos_; };
            Antwoord ok(QStringLiteral("OK"));
            QVERIFY(klikWerkbalk(w, w.actUitMap));
            QVERIFY(ok.gezien);
            QVERIFY(ok.tekst.startsWith(QStringLiteral("6 woorden toegevoegd")));
            QCOMPARE(w.les().naam, QStringLiteral("fotos"));
            QCOMPARE(w.les().woorden.size(), 6);
            QVERIFY(!w.lblAlleenLezen->isVisible() && w.txtWoord->isEnabled());
            QCOMPARE(LesMap::laad(LesMap::groentenMap()).les, groenten);
            QVERIFY(w.opslaan());
            QCOMPARE(LesMap::laad(LesMap::lessenMap() + QStringLiteral("/fotos")).les, w.les());
        }

        const QString map = nieuweLes(QStringLiteral("Lang"));
        frmLesmaker eigen;
        eigen.show();
        QVERIFY(eigen.open(map));
        const QStringList vier = fotos({"appel", "peer", "banaan", "kers"});
        QVERIFY(drop(eigen.lstWoorden->viewport(), vier));
        // "kers" alike to all others: no question can be made for it, nor
        // for "appel", the first word named.
        for (const char* ander : {"appel", "peer", "banaan"})
            eigen.bewerking().verander(QStringLiteral("Lijkt op"), [ander](Les& l) {
                l.zetLijktOp(QStringLiteral("kers"), QLatin1String(ander), true);
            });
        eigen.controleerNu();
        QVERIFY(LesControle::heeftFouten(eigen.meldingen()));
        const QList<QListWidgetItem*> kers =
            eigen.lstProblemen->findItems(QStringLiteral("Bij \"appel\" zijn geen drie"), Qt::MatchStartsWith);
        QCOMPARE(kers.size(), 1);
        eigen.lstWoorden->setCurrentRow(2);
        QTest::mouseClick(eigen.lstProblemen->viewport(), Qt::LeftButton, {},
                          eigen.lstProblemen->visualItemRect(kers.first()).center());
        QCOMPARE(eigen.lstWoorden->currentItem()->text(), QStringLiteral("appel"));
        QCOMPARE(eigen.txtWoord->text(), QStringLiteral("appel"));

        // A lesson with errors is saved, but not played.
        Antwoord ok(QStringLiteral("OK"));
        QVERIFY(klikWerkbalk(eigen, eigen.actSpelen));
        QVERIFY(ok.gezien);
        QVERIFY(ok.tekst.contains(QStringLiteral("kan nog niet gespeeld worden")));
        QVERIFY(!eigen.isWindowModified());
        QCOMPARE(LesMap::laad(map).les, eigen.les());
    }

    // The check writes the question files into a temporary folder; when it
    // cannot, the teacher reads why, and the lesson is not taken as in order.
    void nakijkenZonderSchijf_data()
    {
        QTest::addColumn<QString>("tmpdir"); // in a fresh folder; empty: no file may grow instead
        QTest::addColumn<QString>("oorzaak");
        QTest::newRow("tijdelijke map weg") << "weg" << QStringLiteral("(de map is er niet (meer))");
        QTest::newRow("tijdelijke map is een bestand")
            << "bestand" << QStringLiteral("(er staat een bestand waar een map moet zijn)");
        QTest::newRow("bestanden mogen niet groeien")
            << "" << QStringLiteral("(het bestand is te groot voor deze schijf)");
    }

    void nakijkenZonderSchijf()
    {
        QFETCH(QString, tmpdir);
        QFETCH(QString, oorzaak);
        frmLesmaker w;
        w.show();
        QVERIFY(w.open(nieuweLes(QStringLiteral("Nakijken"))));
        QVERIFY(drop(w.lstWoorden->viewport(), fotos({"appel", "peer", "banaan", "kers", "pruim"})));
        QVERIFY(w.opslaan());
        w.controleerNu();
        QVERIFY2(!LesControle::heeftFouten(w.meldingen()), qPrintable(teksten(w.lstProblemen).join('\n')));
        QVERIFY(w.actKlaarzetten->isEnabled());

        QTemporaryDir mappen;
        QFile bestand(mappen.filePath(QStringLiteral("bestand")));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.close();
        // Nothing may land where the program happens to be started either.
        QVERIFY(QDir(mappen.path()).mkdir(QStringLiteral("werkmap")));
        const QString vorige = QDir::currentPath();
        QVERIFY(QDir::setCurrent(mappen.filePath(QStringLiteral("werkmap"))));
        const QByteArray vorigeTmpdir = qgetenv("TMPDIR");
        rlimit grens{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &grens) == 0);
        const auto vorigSignaal = std::signal(SIGXFSZ, SIG_IGN);
        if (!tmpdir.isEmpty()) {
            qputenv("TMPDIR", QFile::encodeName(mappen.filePath(tmpdir)));
        } else {
            rlimit nul = grens;
            nul.rlim_cur = 0;
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &nul) == 0);
        }
        const QString genoemd = QDir::toNativeSeparators(tmpdir.isEmpty() ? QDir::tempPath() : mappen.filePath(tmpdir));
        w.controleerNu();
        ::setrlimit(RLIMIT_FSIZE, &grens);
        std::signal(SIGXFSZ, vorigSignaal);
        if (vorigeTmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", vorigeTmpdir);
        QDir::setCurrent(vorige);

        const QStringList regels = teksten(w.lstProblemen);
        const QString begin = QStringLiteral("De les kan nu niet nagekeken worden: in de tijdelijke map ") + genoemd;
        QVERIFY2(regels.size() == 1 && regels.first().startsWith(begin) && regels.first().contains(oorzaak),
                 qPrintable(regels.join('\n')));
        QVERIFY(LesControle::heeftFouten(w.meldingen()));
        QVERIFY(!w.actKlaarzetten->isEnabled());
        QCOMPARE(QDir(mappen.filePath(QStringLiteral("werkmap"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        // Once the disk takes it again, so does the check.
        w.controleerNu();
        QVERIFY2(!LesControle::heeftFouten(w.meldingen()), qPrintable(teksten(w.lstProblemen).join('\n')));
        QVERIFY(w.actKlaarzetten->isEnabled());
    }

    // Every exercise has its tab, showing the lines saved in its question
    // file; a broken line of the teacher's is named in the problems with its
    // exercise's file, and choosing the problem shows that line.
    void vragenPerOefening_data()
    {
        QTest::addColumn<int>("oefening");
        for (const Oefeningen::Oefening& rij : Oefeningen::alle())
            QTest::addRow("oefening %d", rij.nummer) << rij.nummer;
    }
    void vragenPerOefening()
    {
        QFETCH(int, oefening);
        const Oefeningen::Oefening& rij = *Oefeningen::met(oefening);
        const QString map = nieuweLes(QStringLiteral("Tabbladen %1").arg(oefening));
        frmLesmaker w;
        w.show();
        QVERIFY(w.open(map));
        QVERIFY(drop(w.lstWoorden->viewport(), fotos({"appel", "peer", "banaan", "kers", "pruim"})));
        QCOMPARE(w.tabOnder->count(), 1 + int(Oefeningen::alle().size()));
        QCOMPARE(w.lstRegels.size(), qsizetype(Oefeningen::alle().size()));
        QCOMPARE(w.tabOnder->tabText(oefening), QStringLiteral("Vragen oefening %1").arg(oefening));
        QVERIFY(w.opslaan());
        const QString bestand = rij.bestand();
        QFile opgeslagen(map + QLatin1Char('/') + bestand);
        QVERIFY(opgeslagen.open(QIODevice::ReadOnly));
        QStringList regels = QString::fromUtf8(opgeslagen.readAll()).split(QStringLiteral("\r\n"));
        QCOMPARE(regels.takeLast(), QString());
        QCOMPARE(teksten(w.lstRegels[oefening - 1]), regels);

        w.bewerking().verander(QStringLiteral("Regel wijzigen"),
                               [&](Les& l) { l.eigenRegels[oefening].insert(3, QStringLiteral("kapot")); });
        w.controleerNu();
        const QList<QListWidgetItem*> kapot =
            w.lstProblemen->findItems(bestand + QStringLiteral(":3: "), Qt::MatchStartsWith);
        QCOMPARE(kapot.size(), 1);
        QTest::mouseClick(w.lstProblemen->viewport(), Qt::LeftButton, {},
                          w.lstProblemen->visualItemRect(kapot.first()).center());
        QCOMPARE(w.tabOnder->currentIndex(), oefening);
        QCOMPARE(w.lstRegels[oefening - 1]->currentItem()->text(), QStringLiteral("kapot"));
    }

    // "Afdrukken…": the lesson saved first, its sheets shown, printed on the
    // printer chosen or kept as a PDF, with the questions when asked for.
    void afdrukken()
    {
        if (const QString mist = Pdf::ontbreekt(); !mist.isEmpty())
            QSKIP(qPrintable(mist));
        const QString map = nieuweLes(QStringLiteral("Fruit op papier"));
        frmLesmaker w;
        w.show();
        QVERIFY(w.open(map));
        QVERIFY(drop(w.lstWoorden->viewport(), fotos({"appel", "peer", "banaan", "kers"})));
        QVERIFY(w.isWindowModified());
        w.actAfdrukken->trigger();
        QVERIFY(!w.isWindowModified()); // what is printed is what is saved
        QPointer<frmAfdrukken> afdruk = w.findChild<frmAfdrukken*>();
        QVERIFY(afdruk);
        QVERIFY(afdruk->isVisible());
        QVERIFY(afdruk->windowTitle().contains(QStringLiteral("\"Fruit op papier\"")));
        QCOMPARE(afdruk->lblBladen->text(), QStringLiteral("1 blad A4"));
        QVERIFY(afdruk->chkExtra->isVisible());
        afdruk->chkExtra->click();
        QCOMPARE(afdruk->lblBladen->text(), QStringLiteral("7 bladen A4"));
        QCOMPARE(afdruk->prvBladen->pageCount(), 7);

        // The printer as the dialog leaves it when "Afdrukken naar bestand" is chosen.
        const QString geprint = thuis_.filePath(QStringLiteral("geprint.pdf"));
        afdruk->kiesPrinter = [&](QPrinter* printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(geprint);
            return true;
        };
        QTest::mouseClick(afdruk->cmdAfdrukken, Qt::LeftButton);
        QTRY_VERIFY(!afdruk); // closed and gone once printed
        QCOMPARE(Pdf::bladen(geprint), 7);
        const QString tekst = Pdf::tekst(geprint);
        for (const char* woord : {"Fruit op papier", "appel", "peer", "banaan", "kers", "Oefening 1", "Oefening 2"})
            QVERIFY2(tekst.contains(QString::fromUtf8(woord)), woord);

        // The words only, kept as a PDF; a cancelled printer dialog prints nothing.
        w.actAfdrukken->trigger();
        afdruk = w.findChild<frmAfdrukken*>();
        QVERIFY(afdruk);
        QVERIFY(!afdruk->chkExtra->isChecked());
        bool gevraagd = false;
        afdruk->kiesPrinter = [&](QPrinter*) { return !(gevraagd = true); };
        QTest::mouseClick(afdruk->cmdAfdrukken, Qt::LeftButton);
        QVERIFY(gevraagd);
        QVERIFY(afdruk && afdruk->isVisible());
        QString voorstel, gemeld;
        afdruk->kiesPdf = [&](const QString& v) {
            voorstel = v;
            return thuis_.filePath(QStringLiteral("fruit"));
        };
        afdruk->meld = [&](const QString& t) { gemeld = t; };
        QTest::mouseClick(afdruk->cmdPdf, Qt::LeftButton);
        QVERIFY2(voorstel.endsWith(QStringLiteral("/Fruit op papier.pdf")), qPrintable(voorstel));
        QVERIFY2(gemeld.contains(thuis_.filePath(QStringLiteral("fruit.pdf"))), qPrintable(gemeld));
        QCOMPARE(Pdf::bladen(thuis_.filePath(QStringLiteral("fruit.pdf"))), 1);
        QVERIFY(!Pdf::tekst(thuis_.filePath(QStringLiteral("fruit.pdf"))).contains(QStringLiteral("Oefening")));
        afdruk->close();
        QTRY_VERIFY(!afdruk);

        // The shipped vegetables, read-only, print as they are.
        QVERIFY(w.open(LesMap::groentenMap()));
        w.actAfdrukken->trigger();
        afdruk = w.findChild<frmAfdrukken*>();
        QVERIFY(afdruk);
        QVERIFY(afdruk->windowTitle().contains(QStringLiteral("\"Groenten\"")));
        afdruk->close();
    }

    // The questions as rows of words: a word picked in a row changes that
    // field of that saved line and no other line; the lines as text show
    // the same; a line the teacher breaks, or a word taken out of the
    // lesson, is said in its row in the words of the problems list; undo
    // brings every step back; a word renamed or given another picture is
    // followed in the questions.
    void vragenAlsRijen_data() { vragenPerOefening_data(); }
    void vragenAlsRijen()
    {
        QFETCH(int, oefening);
        const Oefeningen::Oefening& rij = *Oefeningen::met(oefening);
        const Vraagvelden& v = vraagvelden(rij.soort);
        const QString map = nieuweLes(QStringLiteral("Rijen %1").arg(oefening));
        frmLesmaker w;
        w.show();
        QVERIFY(w.open(map));
        QVERIFY(drop(w.lstWoorden->viewport(), fotos({"appel", "peer", "banaan", "kers", "pruim", "rode_bes"})));
        QVERIFY(w.opslaan());
        const QString pad = map + QLatin1Char('/') + rij.bestand();
        const QStringList voor = bestandsRegels(pad);
        QTableWidget* tabel = w.tblVragen[oefening - 1];
        QListWidget* tekst = w.lstRegels[oefening - 1];
        w.tabOnder->setCurrentIndex(oefening);
        QVERIFY(tabel->isVisible() && !tekst->isVisible());
        QCOMPARE(tabel->rowCount(), voor.size());
        for (int r = 0; r < tabel->rowCount(); ++r) {
            const QStringList woorden = rijWoorden(tabel, r);
            QCOMPARE(woorden.at(0), Vragenmaker::gevraagd(rij.soort, voor.at(r)));
            // The word asked is one of the choices, the one marked.
            QCOMPARE(woorden.mid(1).count(woorden.at(0)), 1);
            for (int k = 1; k <= Vraagvelden::kKeuzes; ++k)
                QCOMPARE(tabel->item(r, k)->background().style() != Qt::NoBrush, woorden.at(k) == woorden.at(0));
            for (const QString& woord : woorden) {
                QVERIFY(w.les().index(woord) >= 0);
                QVERIFY(!tabel->item(r, int(woorden.indexOf(woord)))->icon().isNull());
            }
            QVERIFY(tabel->item(r, Vraagvelden::kKeuzes + 1)->text().isEmpty());
        }

        // A wrong choice of the third question becomes a word it did not show.
        const int r = 2;
        const QStringList woorden = rijWoorden(tabel, r);
        int kolom = 1;
        while (woorden.at(kolom) == woorden.at(0))
            ++kolom;
        QString vrij;
        for (const Les::Woord& woord : w.les().woorden) {
            if (vrij.isEmpty() && !woorden.contains(woord.woord))
                vrij = woord.woord;
        }
        QVERIFY(kiesInCel(tabel, r, kolom, vrij));
        QTRY_COMPARE(tabel->item(r, kolom)->text(), vrij);
        QVERIFY(w.isWindowModified());
        QCOMPARE(w.actOngedaan->text(), QStringLiteral("Ongedaan maken Vraag wijzigen"));
        // That one field, naming the word as the kind of question does: in
        // the recovery copy, and in the file saved, where no other line changed.
        QStringList velden = Vraagbestand::splits(voor.at(r));
        const Les::Woord& nieuw = w.les().woorden.at(w.les().index(vrij));
        velden[v.keuze(kolom - 1)] = v.keuzes() == Veld::Plaatje ? Vragenmaker::plaatjeVeld(nieuw.plaatje) : vrij;
        QVERIFY(w.document().bewaarHerstel());
        Les herstel;
        QString leesFout;
        QVERIFY2(Les::uitJson(inhoud(w.document().herstelPad()), &herstel, &leesFout), qPrintable(leesFout));
        QCOMPARE(herstel.eigen(oefening).value(r + 1), velden.join(QLatin1Char('|')));
        QVERIFY(w.opslaan());
        const QStringList na = bestandsRegels(pad);
        QCOMPARE(na.size(), voor.size());
        for (int i = 0; i < voor.size(); ++i) {
            if (i != r)
                QCOMPARE(na.at(i), voor.at(i));
        }
        QCOMPARE(na.at(r), velden.join(QLatin1Char('|')));
        const Les bewaard = w.les();

        // As text: the same lines, the same one chosen.
        QCOMPARE(teksten(tekst), na);
        tabel->setCurrentCell(r + 1, 1);
        w.chkGeavanceerd->setChecked(true);
        QVERIFY(tekst->isVisible() && !tabel->isVisible());
        QCOMPARE(tekst->currentRow(), r + 1);
        // Written there with a wrong choice twice.
        const int goed = int(rijWoorden(tabel, r).mid(1).indexOf(woorden.at(0)));
        QList<int> fout;
        for (int i = 0; i < Vraagvelden::kKeuzes; ++i) {
            if (i != goed)
                fout << i;
        }
        QStringList kapot = Vraagbestand::splits(na.at(r));
        kapot[v.keuze(fout.at(1))] = kapot.at(v.keuze(fout.at(0)));
        tekst->item(r)->setText(kapot.join(QLatin1Char('|')));
        QTRY_COMPARE(w.les().eigen(oefening).value(r + 1), kapot.join(QLatin1Char('|')));
        tekst->setCurrentRow(r + 3);
        w.chkGeavanceerd->setChecked(false);
        QVERIFY(tabel->isVisible());
        QCOMPARE(tabel->currentRow(), r + 3);
        QCOMPARE(tabel->item(r, 1 + fout.at(1))->text(), tabel->item(r, 1 + fout.at(0))->text());
        const auto zegtHetzelfde = [&](int regel, const QString& woorden) {
            const QString melding = tabel->item(regel, Vraagvelden::kKeuzes + 1)->text();
            if (!melding.contains(woorden)) {
                qWarning() << "rij" << regel + 1 << melding;
                return false;
            }
            w.controleerNu();
            bool genoemd = false;
            for (const LesControle::Melding& m : w.meldingen()) {
                if (m.oefening != oefening || m.regel != regel + 1)
                    continue;
                genoemd = m.fout &&
                          melding.contains(m.tekst.section(QStringLiteral(": "), 1).chopped(1), Qt::CaseInsensitive);
                if (!genoemd)
                    qWarning() << m.tekst << "niet in" << melding;
            }
            return genoemd && !w.actKlaarzetten->isEnabled();
        };
        QVERIFY(zegtHetzelfde(r, QStringLiteral("twee keer")));

        // A word taken out of the lesson: the rows that show it say so.
        const QString weg = rijWoorden(tabel, 0).at(goed == 0 ? 2 : 1);
        w.lstWoorden->setCurrentRow(w.les().index(weg));
        QTest::mouseClick(w.cmdVerwijderen, Qt::LeftButton);
        QCOMPARE(w.les().index(weg), -1);
        QVERIFY(zegtHetzelfde(0, QStringLiteral("geen woord van deze les")));

        // Undone step by step: the text written, then the word picked.
        w.actOngedaan->trigger();
        w.actOngedaan->trigger();
        QCOMPARE(w.les(), bewaard);
        QVERIFY(!w.isWindowModified());
        QCOMPARE(teksten(tekst), na);
        QCOMPARE(tabel->item(r, kolom)->text(), vrij);
        w.actOngedaan->trigger();
        QCOMPARE(teksten(tekst), voor);
        QCOMPARE(rijWoorden(tabel, r), woorden);
        QVERIFY(w.les().eigen(oefening).isEmpty());
        w.actOpnieuw->trigger();
        QCOMPARE(w.les(), bewaard);

        // A word renamed, and its picture turned: the questions follow it.
        const auto zonderProblemen = [&] {
            for (int i = 0; i < tabel->rowCount(); ++i) {
                if (!tabel->item(i, Vraagvelden::kKeuzes + 1)->text().isEmpty()) {
                    qWarning() << "rij" << i + 1 << tabel->item(i, Vraagvelden::kKeuzes + 1)->text();
                    return false;
                }
            }
            return true;
        };
        QVERIFY(zonderProblemen());
        const QString oud = rijWoorden(tabel, 0).at(0);
        w.lstWoorden->setCurrentRow(w.les().index(oud));
        w.txtWoord->setFocus();
        w.txtWoord->selectAll();
        QTest::keyClicks(w.txtWoord, QStringLiteral("stoof") + oud);
        QTest::keyClick(w.txtWoord, Qt::Key_Return);
        QCOMPARE(rijWoorden(tabel, 0).at(0), QStringLiteral("stoof") + oud);
        QTest::mouseClick(w.cmdRechtsom, Qt::LeftButton);
        QVERIFY(w.les().woorden.at(w.les().index(QStringLiteral("stoof") + oud)).plaatje !=
                bewaard.woorden.at(bewaard.index(oud)).plaatje);
        QVERIFY(zonderProblemen());
        w.controleerNu();
        QVERIFY2(!LesControle::heeftFouten(w.meldingen()), qPrintable(teksten(w.lstProblemen).join('\n')));
    }

    // Questions added, taken out and moved, each one step; a word added
    // later is not in them, which the problems say; "Nieuwe vragen maken"
    // gives the exercise back to the question maker for a new draw.
    void vragenToevoegenEnVerplaatsen_data() { vragenPerOefening_data(); }
    void vragenToevoegenEnVerplaatsen()
    {
        QFETCH(int, oefening);
        const QString map = nieuweLes(QStringLiteral("Volgorde %1").arg(oefening));
        frmLesmaker w;
        w.show();
        QVERIFY(w.open(map));
        QVERIFY(drop(w.lstWoorden->viewport(), fotos({"appel", "peer", "banaan", "kers", "pruim"})));
        const int oef = oefening - 1;
        QTableWidget* tabel = w.tblVragen[oef];
        QListWidget* tekst = w.lstRegels[oef];
        w.tabOnder->setCurrentIndex(oefening);
        const QStringList voor = teksten(tekst);
        QCOMPARE(voor.size(), 37);

        tabel->setCurrentCell(1, 0);
        QTest::mouseClick(w.cmdVraagToevoegen[oef], Qt::LeftButton);
        QStringList nu = teksten(tekst);
        QCOMPARE(nu.size(), voor.size() + 1);
        QCOMPARE(nu.mid(0, 2), voor.mid(0, 2));
        QCOMPARE(nu.mid(3), voor.mid(2));
        QCOMPARE(tabel->currentRow(), 2);
        QVERIFY(tabel->item(2, Vraagvelden::kKeuzes + 1)->text().isEmpty());
        // The new one asks a word, and the right one is among its choices.
        const QStringList woorden = rijWoorden(tabel, 2);
        QCOMPARE(woorden.mid(1).count(woorden.at(0)), 1);

        QTest::mouseClick(w.cmdVraagVerwijderen[oef], Qt::LeftButton);
        QCOMPARE(teksten(tekst), voor);
        tabel->setCurrentCell(0, 3);
        QTest::mouseClick(w.cmdVraagOmlaag[oef], Qt::LeftButton);
        nu = teksten(tekst);
        QCOMPARE(nu.mid(0, 2), (QStringList{voor.at(1), voor.at(0)}));
        QCOMPARE(nu.mid(2), voor.mid(2));
        QCOMPARE(tabel->currentRow(), 1);
        QTest::mouseClick(w.cmdVraagOmhoog[oef], Qt::LeftButton);
        QCOMPARE(teksten(tekst), voor);
        QCOMPARE(tabel->currentRow(), 0);
        QTest::mouseClick(w.cmdVraagOmhoog[oef], Qt::LeftButton); // the first stays first
        QCOMPARE(teksten(tekst), voor);
        QCOMPARE(w.les().eigen(oefening).size(), 37);
        // One question back as the question maker makes it, and undone.
        tabel->setCurrentCell(4, 1);
        QTest::mouseClick(w.cmdRegelTerug, Qt::LeftButton);
        QVERIFY(!w.les().eigen(oefening).contains(5));
        QCOMPARE(w.les().eigen(oefening).size(), 36);
        QCOMPARE(tabel->currentRow(), 4);
        w.actOngedaan->trigger();
        QCOMPARE(teksten(tekst), voor);

        // A word added later: the questions stay, and the problems say that
        // this exercise does not ask it.
        const auto nietGevraagd = [&] {
            w.controleerNu();
            QList<int> oefeningen;
            for (const LesControle::Melding& m : w.meldingen()) {
                if (m.tekst.contains(QStringLiteral("vraagt \"rode bes\" niet")) && !m.fout &&
                    m.woord == w.les().index(QStringLiteral("rode bes")))
                    oefeningen << m.oefening;
            }
            return oefeningen;
        };
        QVERIFY(drop(w.lstWoorden->viewport(), fotos({"rode_bes"})));
        QCOMPARE(teksten(tekst).mid(0, voor.size()), voor);
        QCOMPARE(nietGevraagd(), QList<int>{oefening});
        QVERIFY(w.actKlaarzetten->isEnabled());

        QTest::mouseClick(w.cmdNieuweVragen[oef], Qt::LeftButton);
        QVERIFY(w.les().eigen(oefening).isEmpty());
        QVERIFY(teksten(tekst) != voor);
        QCOMPARE(nietGevraagd(), QList<int>{});
        w.actOngedaan->trigger();
        w.actOngedaan->trigger();
        QCOMPARE(teksten(tekst), voor);
        for (const char* stap : {"verplaatsen", "verplaatsen", "verwijderen", "toevoegen"}) {
            QCOMPARE(w.actOngedaan->text(), QStringLiteral("Ongedaan maken Vraag %1").arg(QLatin1String(stap)));
            w.actOngedaan->trigger();
        }
        QVERIFY(w.les().eigen(oefening).isEmpty());
        QCOMPARE(teksten(tekst), voor);
    }

    // A picture file written anew under the same name (a name a save freed,
    // taken again) shows as it is now in the rows.
    void duimVanHetBestand()
    {
        const QString map = nieuweLes(QStringLiteral("Duimen"));
        frmLesmaker w;
        w.show();
        QVERIFY(w.open(map));
        QVERIFY(drop(w.lstWoorden->viewport(), fotos({"appel", "peer", "banaan", "kers"})));
        QTableWidget* tabel = w.tblVragen[0];
        const QString woord = tabel->item(0, 0)->text();
        const auto kleur = [&] {
            const QImage duim = tabel->item(0, 0)->icon().pixmap(tabel->iconSize()).toImage();
            return duim.pixelColor(duim.width() / 2, duim.height() / 2);
        };
        const QColor voor = kleur();
        QVERIFY(voor.alpha() > 0);
        QImage zwart(PlaatjePassen::kVak, QImage::Format_RGB32);
        zwart.fill(Qt::black);
        const QString pad = map + QStringLiteral("/Beeld/") + w.les().woorden.at(w.les().index(woord)).plaatje;
        QVERIFY(QFile::remove(pad));
        QVERIFY(zwart.save(pad));
        w.bewerking().verander(QStringLiteral("Naam van de les"), [](Les& l) { l.naam = QStringLiteral("Anders"); });
        QCOMPARE(kleur(), QColor(Qt::black));
    }

    // Nothing changed, nothing different: a lesson opened, looked at in both
    // views and saved is the same file for file, and a word picked where it
    // already stands is no step.
    void ongewijzigdBlijftGelijk()
    {
        const QString map = nieuweLes(QStringLiteral("Gelijk"));
        {
            frmLesmaker w;
            w.show();
            QVERIFY(w.open(map));
            QVERIFY(drop(w.lstWoorden->viewport(), fotos({"appel", "peer", "banaan", "kers", "pruim"})));
            w.tabOnder->setCurrentIndex(1);
            const QStringList woorden = rijWoorden(w.tblVragen[0], 0);
            QVERIFY(kiesInCel(w.tblVragen[0], 0, woorden.at(1) == woorden.at(0) ? 2 : 1,
                              woorden.at(woorden.at(1) == woorden.at(0) ? 4 : 3)));
            QTRY_VERIFY(!w.les().eigen(1).isEmpty());
            QVERIFY(w.opslaan());
        }
        QStringList bestanden{Les::bestandsNaam()};
        for (const Oefeningen::Oefening& rij : Oefeningen::alle())
            bestanden << rij.bestand();
        QList<QByteArray> voor;
        for (const QString& b : bestanden)
            voor << inhoud(map + QLatin1Char('/') + b);

        frmLesmaker w;
        w.show();
        QVERIFY(w.open(map));
        for (int oef = 0; oef < w.tblVragen.size(); ++oef) {
            w.tabOnder->setCurrentIndex(oef + 1);
            w.chkGeavanceerd->setChecked(true);
            w.chkGeavanceerd->setChecked(false);
            const QString daar = w.tblVragen[oef]->item(4, 2)->text();
            QVERIFY(kiesInCel(w.tblVragen[oef], 4, 2, daar));
            QTest::qWait(50);
            QCOMPARE(w.bewerking().stapel()->count(), 0);
        }
        QVERIFY(!w.isWindowModified());
        QVERIFY(w.opslaan());
        for (int i = 0; i < bestanden.size(); ++i)
            QVERIFY2(inhoud(map + QLatin1Char('/') + bestanden.at(i)) == voor.at(i), qPrintable(bestanden.at(i)));
    }

    // Shared from one window and opened in another: the same lesson, beside
    // the one of that name already there.
    void delenEnOpenen()
    {
        const QString map = nieuweLes(QStringLiteral("Delen"));
        frmLesmaker w;
        w.show();
        QVERIFY(w.open(map));
        const QStringList vier = fotos({"appel", "peer", "banaan", "kers"});
        QVERIFY(drop(w.lstWoorden->viewport(), vier));
        QString voorgesteld;
        const QString bestand = thuis_.filePath(QStringLiteral("stick/Delen.kwekeles"));
        w.kiesDeelBestand = [&](const QString& voorstel) {
            voorgesteld = voorstel;
            return thuis_.filePath(QStringLiteral("stick/Delen")); // the extension is added
        };
        {
            Antwoord ok(QStringLiteral("OK"));
            QVERIFY(klikWerkbalk(w, w.actDelen));
            QVERIFY(ok.gezien);
            QVERIFY2(ok.tekst.contains(QDir::toNativeSeparators(bestand)), qPrintable(ok.tekst));
        }
        QVERIFY(voorgesteld.endsWith(QStringLiteral("/Delen.kwekeles")));
        QVERIFY(!w.isWindowModified()); // saved before it was shared

        QVERIFY(QDir().mkpath(LesMap::lessenMap() + QStringLiteral("/Delen")));
        frmLesmaker ander;
        ander.show();
        ander.kiesGedeeldBestand = [&] { return bestand; };
        {
            Antwoord ok(QStringLiteral("OK"));
            QVERIFY(klikWerkbalk(ander, ander.actLesOpenen));
            QVERIFY(ok.gezien);
            QVERIFY2(ok.tekst.contains(QStringLiteral("heet bij uw lessen \"Delen (2)\"")), qPrintable(ok.tekst));
        }
        // The copy's number is in its name wherever the name shows.
        QCOMPARE(ander.map(), LesMap::lessenMap() + QStringLiteral("/Delen (2)"));
        QCOMPARE(ander.les().naam, QStringLiteral("Delen (2)"));
        QVERIFY2(ander.windowTitle().startsWith(QStringLiteral("Delen (2)")), qPrintable(ander.windowTitle()));
        QCOMPARE(ander.txtNaam->text(), QStringLiteral("Delen (2)"));
        Les zonderNummer = ander.les();
        zonderNummer.naam = w.les().naam;
        QCOMPARE(zonderNummer, w.les());
        QCOMPARE(teksten(ander.lstWoorden), teksten(w.lstWoorden));
        QCOMPARE(teksten(ander.lstRegels[1]), teksten(w.lstRegels[1]));

        // The shipped vegetables are not shared.
        QVERIFY(ander.open(LesMap::groentenMap()));
        QVERIFY(!ander.actDelen->isEnabled());
    }
};

QTEST_MAIN(TestFrmLesmaker)
#include "tst_frmlesmaker.moc"
