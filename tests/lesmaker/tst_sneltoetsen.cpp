// Alt and a letter in the lesson maker's windows: within one window (its
// menu bar, buttons, labels of fields, check boxes) and within one menu, no
// letter leads to two places; Qt would then only hop between them.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QtTest>

#include "lesmaker/Computerstem.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/frmKlas.h"
#include "lesmaker/frmLesmaker.h"
#include "lesmaker/frmVoortgang.h"
#include "support/TestSupport.h"

namespace {

// Each letter that has a place in a scope, with the texts that claim it.
using Letters = QMap<QKeySequence, QStringList>;

void neem(Letters& letters, const QString& tekst)
{
    const QKeySequence toets = QKeySequence::mnemonic(tekst);
    if (!toets.isEmpty())
        letters[toets] << tekst;
}

// The window's own scope: every control in it, shown now or not (a panel
// shows when a word is chosen), but no other window inside it. The pages of
// one tab widget never show together, so they may share a letter: each
// page adds to a copy of the window's own letters.
QList<Letters> scopes(QWidget* venster)
{
    Letters eigen;
    QList<QWidget*> paginas;
    if (auto* hoofd = qobject_cast<QMainWindow*>(venster); hoofd && hoofd->menuWidget()) {
        for (QAction* a : hoofd->menuBar()->actions())
            neem(eigen, a->text());
    }
    const auto opPagina = [&](QWidget* w) -> QWidget* {
        for (QWidget* p = w; p && p != venster; p = p->parentWidget()) {
            if (paginas.contains(p))
                return p;
        }
        return nullptr;
    };
    for (auto* tabs : venster->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            paginas << tabs->widget(i);
    }
    QMap<QWidget*, Letters> perPagina;
    for (QWidget* w : venster->findChildren<QWidget*>()) {
        if (w->window() != venster)
            continue;
        QString tekst;
        if (auto* knop = qobject_cast<QAbstractButton*>(w))
            tekst = knop->text();
        else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            tekst = label->text();
        else if (auto* groep = qobject_cast<QGroupBox*>(w))
            tekst = groep->title();
        else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                neem(eigen, tabs->tabText(i));
        }
        if (QWidget* pagina = opPagina(w))
            neem(perPagina[pagina], tekst);
        else
            neem(eigen, tekst);
    }
    QList<Letters> uit{eigen};
    for (const Letters& pagina : std::as_const(perPagina)) {
        Letters samen = eigen;
        for (auto i = pagina.begin(); i != pagina.end(); ++i)
            samen[i.key()] << i.value();
        uit << samen;
    }
    return uit;
}

// "Alt+K: Voor de &klas, Zo &klinkt het:" for each letter claimed twice.
QStringList dubbel(const QList<Letters>& scopes)
{
    QStringList uit;
    for (const Letters& letters : scopes) {
        for (auto i = letters.begin(); i != letters.end(); ++i) {
            const QString regel = i.key().toString() + QStringLiteral(": ") + i.value().join(QStringLiteral(", "));
            if (i.value().size() > 1 && !uit.contains(regel))
                uit << regel;
        }
    }
    return uit;
}

QList<Letters> menus(QMainWindow* venster)
{
    QList<Letters> uit;
    for (QAction* kop : venster->menuBar()->actions()) {
        if (!kop->menu())
            continue;
        Letters letters;
        for (QAction* a : kop->menu()->actions())
            neem(letters, a->text());
        uit << letters;
    }
    return uit;
}

} // namespace

class TestSneltoetsen : public QObject {
    Q_OBJECT

    QTemporaryDir thuis_;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", thuis_.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", thuis_.filePath(QStringLiteral("config")).toUtf8());
        initTestApplication();
        LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR));
        Computerstem::zetProgramma(QStringLiteral("/nergens/espeak-ng"));
    }

    void lesmaker()
    {
        frmLesmaker w;
        QVERIFY(w.open(LesMap::groentenMap()));
        w.lstWoorden->setCurrentRow(0);
        w.show();
        const QList<Letters> venster = scopes(&w);
        // The walk sees the menu bar and the word's panels.
        QVERIFY(venster.first().contains(QKeySequence(Qt::ALT | Qt::Key_B)));
        QVERIFY(venster.first().contains(QKeySequence(Qt::ALT | Qt::Key_P)));
        QVERIFY2(dubbel(venster).isEmpty(), qPrintable(dubbel(venster).join(QStringLiteral("; "))));
        QVERIFY2(dubbel(menus(&w)).isEmpty(), qPrintable(dubbel(menus(&w)).join(QStringLiteral("; "))));
    }

    void klas()
    {
        frmKlas w;
        w.show();
        const QList<Letters> venster = scopes(&w);
        QVERIFY(venster.first().size() > 5);
        QVERIFY2(dubbel(venster).isEmpty(), qPrintable(dubbel(venster).join(QStringLiteral("; "))));
    }

    void voortgang()
    {
        frmVoortgang w;
        w.show();
        const QList<Letters> venster = scopes(&w);
        QVERIFY(venster.first().size() > 2);
        QVERIFY2(dubbel(venster).isEmpty(), qPrintable(dubbel(venster).join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestSneltoetsen)
#include "tst_sneltoetsen.moc"
