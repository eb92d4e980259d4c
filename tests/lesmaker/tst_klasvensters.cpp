// The lesson maker's class windows through their widgets, on a class folder
// of the test's own: children added, pasted, renamed, refused and removed, a
// new school year, the symbols; and "Hoe gaat het?" from a fixture of answers
// with a damaged line, its print page and its CSV.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "inhoud/Inlezen.h"
#include "inhoud/Klaargezet.h"
#include "inhoud/Paden.h"
#include "klas/Antwoorden.h"
#include "klas/Klas.h"
#include "klas/Symbolen.h"
#include "klas/Voortgang.h"
#include "lesmaker/Computerstem.h"
#include "lesmaker/KlasMenu.h"
#include "lesmaker/KlasOverzicht.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/frmAfdrukken.h"
#include "lesmaker/frmKlas.h"
#include "lesmaker/frmLesmaker.h"
#include "lesmaker/frmVoortgang.h"
#include "support/Pdf.h"
#include "support/TestSupport.h"

using KlasOverzicht::Kennis;

namespace {

QStringList namen(const Klas& klas)
{
    QStringList uit;
    for (const Klas::Kind& k : klas.kinderen)
        uit << k.naam;
    return uit;
}

QStringList teksten(QListWidget* lijst)
{
    QStringList uit;
    for (int i = 0; i < lijst->count(); ++i)
        uit << lijst->item(i)->text();
    return uit;
}

QByteArray bytes(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool schrijf(const QString& pad, const QByteArray& inhoud)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(inhoud) == inhoud.size();
}

// One answer line as the quiz writes it.
QByteArray regel(const QString& tijd, const QString& woord, Antwoorden::Uitkomst uitkomst)
{
    Antwoorden::Antwoord a;
    a.tijd = QDateTime::fromString(tijd, Qt::ISODate);
    a.lesId = QStringLiteral("les-moestuin");
    a.lesNaam = QStringLiteral("Moestuin");
    a.oefening = 1;
    a.woord = woord;
    a.gekozen = uitkomst == Antwoorden::Uitkomst::Goed ? woord : QStringLiteral("prei");
    a.uitkomst = uitkomst;
    a.seconden = 2;
    return Antwoorden::regel(a);
}

// The window with its questions answered by the test: each question's
// text kept, the answer taken from the front of `antwoorden`.
struct Editor {
    frmKlas w;
    QStringList gevraagd;
    QList<int> antwoorden;
    Editor()
    {
        w.vraag = [this](const QString& tekst, const QStringList&) {
            gevraagd << tekst;
            return antwoorden.isEmpty() ? -1 : antwoorden.takeFirst();
        };
        w.vraagNaam = [](const QString&) { return QString(); };
        w.kiesMap = [] { return QString(); };
    }
};

} // namespace

class tst_klasvensters : public QObject {
    Q_OBJECT

    QTemporaryDir thuis_;
    int volgende_ = 0;

    // A fresh class folder with these children (each the next free symbol).
    QString klasMet(const QStringList& kinderen)
    {
        const QString map = thuis_.filePath(QStringLiteral("klassen/%1").arg(++volgende_));
        Klas klas;
        const QStringList vrij = symbolen();
        for (const QString& naam : kinderen)
            klas.voegToe(naam, klas.vrijeSymbolen(vrij).value(0));
        QString fout;
        if (!klas.schrijf(map, &fout))
            qWarning() << fout;
        return map;
    }
    static QStringList symbolen()
    {
        QStringList ids;
        for (const Symbolen::Symbool& s : Symbolen::lees())
            ids << s.id;
        return ids;
    }
    static Klas gelezen(const QString& map) { return Klas::lees(map).klas; }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", thuis_.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", thuis_.filePath(QStringLiteral("config")).toUtf8());
        // The page to print is left in the temporary folder for the browser: here, inside this test's own.
        QVERIFY(QDir(thuis_.path()).mkpath(QStringLiteral("tmp")));
        qputenv("TMPDIR", thuis_.filePath(QStringLiteral("tmp")).toUtf8());
        initTestApplication();
        Paden::zetInhoudsMap(QStringLiteral(KWEKELO_STAGE_DIR));
        LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR));
        Computerstem::zetProgramma(QStringLiteral("/nergens/espeak-ng"));
        // The editor gives symbols from the shipped set.
        QVERIFY(symbolen().size() >= 30);
    }

    // Typed or pasted: every line a child, in order, each its own symbol;
    // what is refused stays in the box with its reason, the rest is added.
    void toevoegen_data()
    {
        QTest::addColumn<QStringList>("eerder");
        QTest::addColumn<QString>("invoer");
        QTest::addColumn<QStringList>("klas");
        QTest::addColumn<QString>("over");
        QTest::addColumn<QString>("melding");
        const QString lang(201, QLatin1Char('a'));
        QTest::newRow("getypt") << QStringList{} << "Noor" << QStringList{"Noor"} << ""
                                << "";
        QTest::newRow("lijst geplakt") << QStringList{"Noor"} << "Sem\r\n\n  Lotte  \nDaan\n\n"
                                       << QStringList{"Noor", "Sem", "Lotte", "Daan"} << ""
                                       << "";
        QTest::newRow("dubbel, andere hoofdletters")
            << QStringList{"Noor"} << "Sem\nnoor\nLotte" << QStringList{"Noor", "Sem", "Lotte"} << "noor"
            << "al een kind dat Noor heet";
        QTest::newRow("twee keer in de lijst") << QStringList{} << "Sem\nSem" << QStringList{"Sem"} << "Sem"
                                               << "al een kind dat Sem heet";
        QTest::newRow("dubbele spaties") << QStringList{"Anna Maria"} << "Anna   Maria" << QStringList{"Anna Maria"}
                                         << "Anna   Maria"
                                         << "al een kind";
        QTest::newRow("te lang") << QStringList{} << lang + "\nSem" << QStringList{"Sem"} << lang << "hoogstens 200";
        QTest::newRow("een pad is maar tekst")
            << QStringList{} << "../../weg\nNoor/Sem\n.." << QStringList{"../../weg", "Noor/Sem", ".."} << ""
            << "";
    }
    void toevoegen()
    {
        QFETCH(QStringList, eerder);
        QFETCH(QString, invoer);
        QFETCH(QStringList, klas);
        QFETCH(QString, over);
        QFETCH(QString, melding);
        const QString map = klasMet(eerder);
        Editor e;
        QVERIFY(e.w.open(map));
        e.w.txtNamen->setPlainText(invoer);
        QTest::mouseClick(e.w.cmdToevoegen, Qt::LeftButton);
        QCOMPARE(namen(e.w.klas()), klas);
        QCOMPARE(teksten(e.w.lstKinderen), klas);
        // Written at once, whole.
        const Klas opSchijf = gelezen(map);
        QCOMPARE(opSchijf.kinderen, e.w.klas().kinderen);
        QCOMPARE(e.w.txtNamen->toPlainText(), over);
        if (melding.isEmpty())
            QCOMPARE(e.w.lblMelding->text(), QString());
        else
            QVERIFY2(e.w.lblMelding->text().contains(melding), qPrintable(e.w.lblMelding->text()));
        QSet<QString> gezien;
        for (const Klas::Kind& k : opSchijf.kinderen) {
            QVERIFY2(!k.symbool.isEmpty() && !gezien.contains(k.symbool), qPrintable(k.naam));
            gezien.insert(k.symbool);
        }
        // Nothing but the class file and what it may hold: no file named after a child.
        QCOMPARE(QDir(map).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"klas.json"});
        QVERIFY(!QFileInfo::exists(thuis_.filePath(QStringLiteral("weg"))));
    }

    void hernoemen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("wordt");
        QTest::addColumn<QString>("melding");
        QTest::newRow("nieuwe naam") << "Noortje"
                                     << "Noortje"
                                     << "";
        QTest::newRow("eigen naam, andere hoofdletter") << "noor"
                                                        << "noor"
                                                        << "";
        QTest::newRow("naam van een ander") << "SEM"
                                            << "Noor"
                                            << "al een kind dat Sem heet";
        QTest::newRow("leeg") << "   "
                              << "Noor"
                              << "niet leeg";
    }
    // Through the name field of the chosen child, as the teacher does it.
    void hernoemen()
    {
        QFETCH(QString, naam);
        QFETCH(QString, wordt);
        QFETCH(QString, melding);
        const QString map = klasMet({"Noor", "Sem"});
        const QByteArray voor = bytes(QDir(map).filePath(QStringLiteral("klas.json")));
        Editor e;
        QVERIFY(e.w.open(map));
        e.w.show();
        e.w.lstKinderen->setCurrentRow(0);
        QCOMPARE(e.w.txtKindNaam->text(), QStringLiteral("Noor"));
        e.w.txtKindNaam->setFocus();
        e.w.txtKindNaam->selectAll();
        QTest::keyClicks(e.w.txtKindNaam, naam);
        QTest::keyClick(e.w.txtKindNaam, Qt::Key_Return);
        QCOMPARE(gelezen(map).kinderen.at(0).naam, wordt);
        QCOMPARE(gelezen(map).kinderen.at(0).id, QStringLiteral("kind-1"));
        QCOMPARE(e.w.lstKinderen->item(0)->text(), wordt);
        if (melding.isEmpty()) {
            QCOMPARE(e.w.lblMelding->text(), QString());
        } else {
            QVERIFY2(e.w.lblMelding->text().contains(melding), qPrintable(e.w.lblMelding->text()));
            QCOMPARE(bytes(QDir(map).filePath(QStringLiteral("klas.json"))), voor);
        }
    }

    // Removing asks first, naming the child and its answers; only "Verwijderen"
    // removes, and then every answer of that child on every computer, no other's.
    void verwijderen_data()
    {
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<bool>("weg");
        QTest::newRow("Verwijderen") << 0 << true;
        QTest::newRow("Annuleren") << 1 << false;
        QTest::newRow("venster dicht") << -1 << false;
    }
    void verwijderen()
    {
        QFETCH(int, antwoord);
        QFETCH(bool, weg);
        const QString map = klasMet({"Noor", "Sem", "Lotte"});
        const QByteArray een =
            regel(QStringLiteral("2027-01-11T09:00:00+01:00"), QStringLiteral("prei"), Antwoorden::Uitkomst::Goed);
        for (const char* kind : {"kind-1", "kind-2", "kind-3"}) {
            QVERIFY(
                schrijf(Antwoorden::bestand(map, QLatin1String(kind), QStringLiteral("pca"), QDate(2027, 1, 11)), een));
            QVERIFY(
                schrijf(Antwoorden::bestand(map, QLatin1String(kind), QStringLiteral("pcb"), QDate(2027, 1, 12)), een));
        }
        Editor e;
        e.antwoorden = {antwoord};
        QVERIFY(e.w.open(map));
        e.w.show();
        e.w.lstKinderen->setCurrentRow(1);
        QTest::mouseClick(e.w.cmdVerwijderen, Qt::LeftButton);
        QCOMPARE(e.gevraagd.size(), 1);
        QVERIFY2(e.gevraagd.at(0).contains(QStringLiteral("Sem")) &&
                     e.gevraagd.at(0).contains(QStringLiteral("antwoorden")),
                 qPrintable(e.gevraagd.at(0)));
        QCOMPARE(namen(gelezen(map)), weg ? QStringList({"Noor", "Lotte"}) : QStringList({"Noor", "Sem", "Lotte"}));
        QCOMPARE(teksten(e.w.lstKinderen), namen(gelezen(map)));
        const Antwoorden::Lezing over = Antwoorden::lees(map, {"kind-1", "kind-2", "kind-3"});
        QCOMPARE(over.antwoorden.size(), weg ? 4 : 6);
        for (const Antwoorden::Antwoord& a : over.antwoorden)
            QVERIFY(!weg || a.kind != QStringLiteral("kind-2"));
        QCOMPARE(QFileInfo::exists(QDir(map).filePath(QStringLiteral("antwoorden/kind-2"))), !weg);
    }

    void nieuwSchooljaar_data()
    {
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<QStringList>("klas");
        QTest::addColumn<int>("antwoorden");
        QTest::newRow("namen bewaren") << 0 << QStringList{"Noor", "Sem"} << 0;
        QTest::newRow("namen ook wissen") << 1 << QStringList{} << 0;
        QTest::newRow("annuleren") << 2 << QStringList{"Noor", "Sem"} << 2;
        QTest::newRow("venster dicht") << -1 << QStringList{"Noor", "Sem"} << 2;
    }
    void nieuwSchooljaar()
    {
        QFETCH(int, antwoord);
        QFETCH(QStringList, klas);
        QFETCH(int, antwoorden);
        const QString map = klasMet({"Noor", "Sem"});
        for (const char* kind : {"kind-1", "kind-2"})
            QVERIFY(schrijf(
                Antwoorden::bestand(map, QLatin1String(kind), QStringLiteral("pca"), QDate(2027, 1, 11)),
                regel(QStringLiteral("2027-01-11T09:00:00+01:00"), QStringLiteral("ui"), Antwoorden::Uitkomst::Fout)));
        Editor e;
        e.antwoorden = {antwoord};
        QVERIFY(e.w.open(map));
        e.w.chkOpMaat->setChecked(false);
        QTest::mouseClick(e.w.cmdNieuwSchooljaar, Qt::LeftButton);
        QCOMPARE(e.gevraagd.size(), 1);
        QCOMPARE(namen(gelezen(map)), klas);
        QCOMPARE(Antwoorden::lees(map, {"kind-1", "kind-2"}).antwoorden.size(), antwoorden);
        // The setting stays what the teacher made it.
        QCOMPARE(gelezen(map).opMaat, false);
        QCOMPARE(teksten(e.w.lstKinderen), klas);
    }

    // A symbol is chosen from the pictures; one another child has is shown
    // but cannot be chosen, so each is used once per class.
    void symboolKiezen()
    {
        const QString map = klasMet({"Noor", "Sem"});
        Editor e;
        QVERIFY(e.w.open(map));
        e.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e.w));
        const Klas voor = gelezen(map);
        e.w.lstKinderen->setCurrentRow(0);
        QListWidgetItem* vanSem = nullptr;
        QListWidgetItem* vrij = nullptr;
        for (int i = 0; i < e.w.lstSymbolen->count(); ++i) {
            QListWidgetItem* item = e.w.lstSymbolen->item(i);
            const QString id = item->data(Qt::UserRole).toString();
            if (id == voor.kinderen.at(1).symbool)
                vanSem = item;
            else if (id != voor.kinderen.at(0).symbool && !vrij)
                vrij = item;
            QVERIFY(!item->icon().isNull());
        }
        QVERIFY(vanSem && vrij);
        e.w.lstSymbolen->doItemsLayout();
        QVERIFY(!(vanSem->flags() & Qt::ItemIsEnabled));
        QVERIFY(vanSem->toolTip().contains(QStringLiteral("Sem")));
        QVERIFY(!e.w.geefSymbool(voor.kinderen.at(0).id, voor.kinderen.at(1).symbool));
        QCOMPARE(gelezen(map).kinderen, voor.kinderen);

        const QString nieuw = vrij->data(Qt::UserRole).toString();
        QTest::mouseClick(e.w.lstSymbolen->viewport(), Qt::LeftButton, {},
                          e.w.lstSymbolen->visualItemRect(vrij).center());
        QCOMPARE(gelezen(map).kinderen.at(0).symbool, nieuw);
        QCOMPARE(gelezen(map).kinderen.at(1).symbool, voor.kinderen.at(1).symbool);
        // The old one is free again, for the next child.
        e.w.voegToe(QStringLiteral("Lotte"));
        QCOMPARE(gelezen(map).kinderen.at(2).symbool, voor.kinderen.at(0).symbool);
    }

    // A photo instead of a symbol: cut square into the class folder, the
    // symbol freed; gone again with a symbol chosen or the child removed. A
    // file that is no picture changes nothing.
    void foto()
    {
        const QString map = klasMet({"Noor", "Sem"});
        const QString breed = thuis_.filePath(QStringLiteral("noor.png"));
        QImage beeld(300, 200, QImage::Format_RGB32);
        beeld.fill(Qt::red);
        // Blue at both ends, which the square leaves out.
        for (int y = 0; y < 200; ++y) {
            for (int x : {0, 1, 48, 49, 250, 251, 298, 299})
                beeld.setPixel(x, y, qRgb(0, 0, 255));
        }
        QVERIFY(beeld.save(breed));
        const QString kapot = thuis_.filePath(QStringLiteral("kapot.png"));
        QVERIFY(schrijf(kapot, "geen plaatje"));
        Editor e;
        QVERIFY(e.w.open(map));
        const Klas voor = gelezen(map);
        e.w.lstKinderen->setCurrentRow(0);
        e.w.kiesFoto = [&] { return kapot; };
        QTest::mouseClick(e.w.cmdFoto, Qt::LeftButton);
        QVERIFY(e.w.lblMelding->text().startsWith(QStringLiteral("kapot.png: ")));
        QCOMPARE(gelezen(map).kinderen, voor.kinderen);

        e.w.kiesFoto = [&] { return breed; };
        QTest::mouseClick(e.w.cmdFoto, Qt::LeftButton);
        const QString pad = Symbolen::fotoPad(map, QStringLiteral("kind-1"));
        QCOMPARE(pad, QDir(map).filePath(QStringLiteral("fotos/kind-1.png")));
        const QImage opgeslagen(pad);
        QCOMPARE(opgeslagen.size(), QSize(240, 240));
        // The middle of the photo stays the middle.
        QCOMPARE(QColor(opgeslagen.pixel(0, 120)), QColor(Qt::red));
        QCOMPARE(QColor(opgeslagen.pixel(239, 120)), QColor(Qt::red));
        QCOMPARE(gelezen(map).kinderen.at(0).symbool, Symbolen::kFoto);
        QCOMPARE(Symbolen::plaatjeVan(Symbolen::kFoto, QStringLiteral("kind-1"), map), pad);
        QVERIFY(!e.w.lstKinderen->item(0)->icon().isNull());
        QVERIFY(gelezen(map).vrijeSymbolen(symbolen()).contains(voor.kinderen.at(0).symbool));

        QVERIFY(e.w.geefSymbool(QStringLiteral("kind-1"), voor.kinderen.at(0).symbool));
        QVERIFY(!QFileInfo::exists(pad));
        e.w.lstKinderen->setCurrentRow(1);
        QTest::mouseClick(e.w.cmdFoto, Qt::LeftButton);
        QVERIFY(QFileInfo::exists(Symbolen::fotoPad(map, QStringLiteral("kind-2"))));
        e.antwoorden = {0};
        e.w.verwijder(QStringLiteral("kind-2"));
        QVERIFY(!QFileInfo::exists(Symbolen::fotoPad(map, QStringLiteral("kind-2"))));
    }

    // Two lesson makers on one shared class folder: each change starts from
    // the file as the other left it, so neither undoes the other's.
    void tweeComputersInEenKlas()
    {
        const QString map = klasMet({"Noor"});
        Editor a, b;
        QVERIFY(a.w.open(map));
        QVERIFY(b.w.open(map));
        a.w.voegToe(QStringLiteral("Sem"));
        b.w.voegToe(QStringLiteral("Lotte\nsem"));
        QCOMPARE(namen(gelezen(map)), (QStringList{"Noor", "Sem", "Lotte"}));
        QVERIFY(b.w.lblMelding->text().contains(QStringLiteral("al een kind dat Sem heet")));
        QCOMPARE(teksten(b.w.lstKinderen), (QStringList{"Noor", "Sem", "Lotte"}));
        a.w.chkOpMaat->setChecked(false);
        QVERIFY(a.w.hernoem(QStringLiteral("kind-1"), QStringLiteral("Noortje")));
        QVERIFY(!gelezen(map).opMaat);
        const Klas nu = gelezen(map);
        QVERIFY(b.w.geefSymbool(QStringLiteral("kind-3"), nu.vrijeSymbolen(symbolen()).value(0)));
        QCOMPARE(namen(gelezen(map)), (QStringList{"Noortje", "Sem", "Lotte"}));
        QVERIFY(!gelezen(map).opMaat);
        // The other one took the free symbol meanwhile: refused, not doubled.
        const QString vrij = gelezen(map).vrijeSymbolen(symbolen()).value(0);
        QVERIFY(a.w.geefSymbool(QStringLiteral("kind-2"), vrij));
        QVERIFY(!b.w.geefSymbool(QStringLiteral("kind-1"), vrij));
        b.antwoorden = {0};
        b.w.verwijder(QStringLiteral("kind-2"));
        a.w.voegToe(QStringLiteral("Daan"));
        QCOMPARE(namen(gelezen(map)), (QStringList{"Noortje", "Lotte", "Daan"}));
    }

    // Each child's name said by the computer for "Wie ben jij?", made anew
    // at a rename; a voice the teacher recorded stays; a name the computer
    // cannot say has none rather than the old one.
    void stemVanDeNaam()
    {
        Computerstem::zetProgramma(QString());
        const auto terug = qScopeGuard([] { Computerstem::zetProgramma(QStringLiteral("/nergens/espeak-ng")); });
        if (Computerstem::programma().isEmpty())
            QSKIP("espeak-ng is missing");
        const QString map = klasMet({});
        Editor e;
        QVERIFY(e.w.open(map));
        e.w.voegToe(QStringLiteral("Noor\nSem"));
        const QString noor = QDir(map).filePath(QStringLiteral("stemmen/kind-1.wav"));
        const QString sem = QDir(map).filePath(QStringLiteral("stemmen/kind-2.wav"));
        QCOMPARE(Computerstem::lees(noor).soort, Computerstem::Soort::Computer);
        QCOMPARE(Computerstem::lees(noor).woord, QStringLiteral("Noor"));
        QCOMPARE(Computerstem::lees(sem).woord, QStringLiteral("Sem"));
        QVERIFY(e.w.hernoem(QStringLiteral("kind-1"), QStringLiteral("Noortje")));
        QCOMPARE(Computerstem::lees(noor).woord, QStringLiteral("Noortje"));
        QVERIFY(e.w.hernoem(QStringLiteral("kind-1"), QStringLiteral("Noor 2")));
        QVERIFY(!QFileInfo::exists(noor));
        // The teacher's own recording (a WAVE file without our marker) stays.
        QVERIFY(schrijf(sem, bytes(QStringLiteral(KWEKELO_STAGE_DIR "/Geluid/Woorden/prei.wav"))));
        const QByteArray opgenomen = bytes(sem);
        QCOMPARE(Computerstem::lees(sem).soort, Computerstem::Soort::Eigen);
        QVERIFY(e.w.hernoem(QStringLiteral("kind-2"), QStringLiteral("Semmie")));
        QCOMPARE(bytes(sem), opgenomen);
        e.antwoorden = {0};
        e.w.verwijder(QStringLiteral("kind-2"));
        QVERIFY(!QFileInfo::exists(sem));
    }

    // A new class goes to the data folder under its name, which it shows as
    // typed; Oefenen op maat is on.
    void nieuweKlas()
    {
        Editor e;
        e.w.vraagNaam = [](const QString&) { return QStringLiteral("Groep 1/2 B"); };
        QTest::mouseClick(e.w.cmdNieuweKlas, Qt::LeftButton);
        const QString verwacht = thuis_.filePath(QStringLiteral("data/kwekelo/klassen/Groep 1_2 B"));
        QCOMPARE(e.w.map(), verwacht);
        QVERIFY(Klas::lees(verwacht).gevonden);
        QCOMPARE(gelezen(verwacht).naam, QStringLiteral("Groep 1/2 B"));
        QVERIFY(e.w.windowTitle().startsWith(QStringLiteral("Klas Groep 1/2 B –")));
        QVERIFY2(e.w.lblMap->text().startsWith(QStringLiteral("Klas <b>Groep 1/2 B</b>")),
                 qPrintable(e.w.lblMap->text()));
        QVERIFY(e.w.chkOpMaat->isChecked());
        QVERIFY(gelezen(verwacht).opMaat);
        e.w.chkOpMaat->setChecked(false);
        QVERIFY(!gelezen(verwacht).opMaat);
        QCOMPARE(gelezen(verwacht).naam, QStringLiteral("Groep 1/2 B"));
        // The same name again is a class of its own beside it, numbered as a
        // second lesson of a name is, in its folder and wherever it shows.
        Editor tweede;
        tweede.w.vraagNaam = e.w.vraagNaam;
        QTest::mouseClick(tweede.w.cmdNieuweKlas, Qt::LeftButton);
        QCOMPARE(tweede.w.map(), verwacht + QStringLiteral(" (2)"));
        QCOMPARE(gelezen(tweede.w.map()).naam, QStringLiteral("Groep 1/2 B (2)"));
        QVERIFY(tweede.w.windowTitle().startsWith(QStringLiteral("Klas Groep 1/2 B (2) –")));
        QVERIFY(!gelezen(verwacht).opMaat);
        frmVoortgang v;
        v.toon(tweede.w.map(), woordenVanLes(), QStringLiteral("Moestuin"));
        QCOMPARE(v.overzicht().klas, QStringLiteral("Groep 1/2 B (2)"));
        QVERIFY(v.windowTitle().startsWith(QStringLiteral("Hoe gaat het? Klas Groep 1/2 B (2) –")));
        QVERIFY2(v.lblUitleg->text().contains(QStringLiteral("klas <b>Groep 1/2 B (2)</b>")),
                 qPrintable(v.lblUitleg->text()));
        QString voorstel;
        v.kiesCsv = [&](const QString& pad) {
            voorstel = pad;
            return QString();
        };
        QTest::mouseClick(v.cmdExporteren, Qt::LeftButton);
        QVERIFY2(voorstel.endsWith(QStringLiteral("/voortgang Groep 1-2 B (2).csv")), qPrintable(voorstel));
        // A third counts on from the second's number, also when typed with it.
        Editor derde;
        derde.w.vraagNaam = [](const QString&) { return QStringLiteral("Groep 1/2 B (2)"); };
        QTest::mouseClick(derde.w.cmdNieuweKlas, Qt::LeftButton);
        QCOMPARE(derde.w.map(), verwacht + QStringLiteral(" (3)"));
        QCOMPARE(gelezen(derde.w.map()).naam, QStringLiteral("Groep 1/2 B (3)"));
        // A class file without a name (made by hand, or by --klas) shows its folder's.
        const QString zonder = klasMet({"Noor"});
        QVERIFY(e.w.open(zonder));
        QVERIFY(e.w.windowTitle().startsWith(QStringLiteral("Klas %1 –").arg(QDir(zonder).dirName())));
    }

    // A class file with a child that cannot be read: the others are shown,
    // the note is there, and the file is never written over.
    void beschadigdeKlas()
    {
        const QString map = klasMet({"Noor", "Sem"});
        const QString pad = QDir(map).filePath(QStringLiteral("klas.json"));
        QByteArray json = bytes(pad);
        json.replace("\"kind-2\"", "\"../kind-2\"");
        QVERIFY(schrijf(pad, json));
        Editor e;
        QVERIFY(e.w.open(map));
        QCOMPARE(teksten(e.w.lstKinderen), QStringList{"Noor"});
        QCOMPARE(e.w.meldingen().size(), 2);
        QVERIFY(e.w.lblMelding->text().contains(QStringLiteral("niet gelezen")));
        QVERIFY(!e.w.cmdToevoegen->isEnabled());
        e.w.voegToe(QStringLiteral("Lotte"));
        QVERIFY(!e.w.hernoem(QStringLiteral("kind-1"), QStringLiteral("Noortje")));
        e.w.nieuwSchooljaar();
        QCOMPARE(bytes(pad), json);

        QVERIFY(schrijf(pad, "{\"kinderen\": [ {\"id\": \"kind-1\", \"naam\""));
        QVERIFY(e.w.open(map));
        QCOMPARE(e.w.lstKinderen->count(), 0);
        QVERIFY(e.w.lblMelding->text().contains(QStringLiteral("beschadigd")));
        e.w.voegToe(QStringLiteral("Lotte"));
        QCOMPARE(bytes(pad), QByteArray("{\"kinderen\": [ {\"id\": \"kind-1\", \"naam\""));
    }

    // The grid from a fixture: three children, four words of the lesson, a
    // damaged line among the answers and one cut short.
    void cellen_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("woord");
        QTest::addColumn<int>("kennis");
        QTest::addColumn<QString>("teken");
        const int niet = int(Kennis::NietGezien), oefent = int(Kennis::Oefent), kent = int(Kennis::Kent);
        // Noor: wortel right twice, prei right once, ui right then wrong.
        QTest::newRow("twee keer goed") << 0 << 0 << kent << "\u2714";
        QTest::newRow("een keer goed") << 0 << 1 << oefent << "\u25B2";
        QTest::newRow("goed dan fout") << 0 << 2 << oefent << "\u25B2";
        QTest::newRow("nooit gevraagd") << 0 << 3 << niet << "\u25CB";
        // Sem: wortel wrong then right three times, ui timed out.
        QTest::newRow("fout, dan drie keer goed") << 1 << 0 << kent << "\u2714";
        QTest::newRow("tijd om") << 1 << 2 << oefent << "\u25B2";
        // Lotte: only a line that cannot be read and one cut short.
        QTest::newRow("kapotte regel telt niet") << 2 << 0 << niet << "\u25CB";
        QTest::newRow("afgebroken regel telt niet") << 2 << 1 << niet << "\u25CB";
    }
    void cellen()
    {
        QFETCH(int, kind);
        QFETCH(int, woord);
        QFETCH(int, kennis);
        QFETCH(QString, teken);
        const QString map = voortgangsKlas();
        frmVoortgang w;
        w.toon(map, woordenVanLes(), QStringLiteral("Moestuin"));
        QCOMPARE(int(w.overzicht().rijen.at(kind).cellen.at(woord)), kennis);
        QTableWidgetItem* cel = w.tblVoortgang->item(kind, frmVoortgang::kEersteWoord + woord);
        QVERIFY(cel);
        QCOMPARE(cel->text(), teken);
        // Said in words too, for a screen reader and a colour-blind teacher.
        QVERIFY2(cel->toolTip().contains(KlasOverzicht::tekst(Kennis(kennis))), qPrintable(cel->toolTip()));
        QCOMPARE(cel->data(Qt::AccessibleTextRole).toString(), cel->toolTip());
        // Each state its own colour as well.
        QSet<QRgb> kleuren;
        for (int r = 0; r < w.tblVoortgang->rowCount(); ++r) {
            for (int c = frmVoortgang::kEersteWoord; c < frmVoortgang::kEersteWoord + 4; ++c)
                kleuren.insert(w.tblVoortgang->item(r, c)->background().color().rgb());
        }
        QCOMPARE(kleuren.size(), 3);
    }

    // Per child the share known, the last day and the words to practise; per
    // word who finds it hard; the damaged lines told once, for Problemen too.
    void samenvatting()
    {
        const QString map = voortgangsKlas();
        frmVoortgang w;
        w.toon(map, woordenVanLes(), QStringLiteral("Moestuin"));
        const int n = 4;
        QCOMPARE(w.tblVoortgang->columnCount(), n + 3);
        // The columns by their heads, wherever they stand.
        const auto tekst = [&](int rij, const QString& kop) {
            for (int c = 0; c < w.tblVoortgang->columnCount(); ++c) {
                if (w.tblVoortgang->horizontalHeaderItem(c)->text() == kop)
                    return w.tblVoortgang->item(rij, c)->text();
            }
            return QStringLiteral("geen kolom %1").arg(kop);
        };
        QCOMPARE(tekst(0, QStringLiteral("Kent")), QStringLiteral("1 van 4"));
        QCOMPARE(tekst(1, QStringLiteral("Kent")), QStringLiteral("1 van 4"));
        QCOMPARE(tekst(2, QStringLiteral("Kent")), QStringLiteral("0 van 4"));
        QCOMPARE(tekst(0, QStringLiteral("Laatst gespeeld")), QStringLiteral("12-1-2027"));
        QCOMPARE(tekst(1, QStringLiteral("Laatst gespeeld")), QStringLiteral("13-1-2027"));
        QCOMPARE(tekst(2, QStringLiteral("Laatst gespeeld")), QStringLiteral("nog nooit"));
        QCOMPARE(tekst(0, QStringLiteral("Oefent nog")), QStringLiteral("prei, ui"));
        QCOMPARE(tekst(1, QStringLiteral("Oefent nog")), QStringLiteral("ui"));
        QCOMPARE(tekst(2, QStringLiteral("Oefent nog")), QString());
        for (int c = 0; c < n; ++c)
            QCOMPARE(w.tblVoortgang->horizontalHeaderItem(frmVoortgang::kEersteWoord + c)->text(),
                     woordenVanLes().at(c));
        QCOMPARE(teksten(w.lstMoeilijk), QStringList{"ui: Noor, Sem"});
        QCOMPARE(w.overzicht().meldingen.size(), 1);
        QVERIFY2(w.overzicht().meldingen.at(0).startsWith(QStringLiteral("2 regels")),
                 qPrintable(w.overzicht().meldingen.at(0)));
        QCOMPARE(w.lblMelding->text(), w.overzicht().meldingen.at(0));
    }

    // The CSV is the one of --voortgang; the sheet to print shows every mark
    // and name as written, across an A4 sheet, printed by Qt itself.
    void afdrukkenEnExporteren()
    {
        const QString map = voortgangsKlas();
        frmVoortgang w;
        QStringList gemeld;
        w.meld = [&](const QString& t) { gemeld << t; };
        const QString csv = thuis_.filePath(QStringLiteral("voortgang"));
        w.kiesCsv = [&](const QString&) { return csv; };
        w.toon(map, woordenVanLes(), QStringLiteral("Moestuin <3"));
        QTest::mouseClick(w.cmdExporteren, Qt::LeftButton);
        const QByteArray tabel = bytes(csv + QStringLiteral(".csv"));
        QVERIFY(tabel.startsWith("kind;woord;gevraagd;goed;fout;laatst;doos\n"));
        const Klas klas = gelezen(map);
        QCOMPARE(tabel, Voortgang::csv(klas, Antwoorden::lees(map, {"kind-1", "kind-2", "kind-3"}).antwoorden));
        QVERIFY(tabel.contains("Noor;ui;2;1;1;2027-01-12;1\n"));
        QCOMPARE(gemeld.size(), 1); // the CSV's place, no more

        w.show();
        QTest::mouseClick(w.cmdAfdrukken, Qt::LeftButton);
        auto* afdruk = w.findChild<frmAfdrukken*>();
        QVERIFY(afdruk);
        QVERIFY(afdruk->isVisible());
        QVERIFY(!afdruk->chkExtra->isVisibleTo(afdruk)); // nothing to add
        QCOMPARE(afdruk->lblBladen->text(), QStringLiteral("1 blad A4"));
        if (const QString mist = Pdf::ontbreekt(); !mist.isEmpty())
            QSKIP(qPrintable(mist));
        QString voorstel;
        const QString pdf = thuis_.filePath(QStringLiteral("hoe gaat het"));
        afdruk->kiesPdf = [&](const QString& v) {
            voorstel = v;
            return pdf; // the extension is added
        };
        afdruk->meld = [&](const QString& t) { gemeld << t; };
        QTest::mouseClick(afdruk->cmdPdf, Qt::LeftButton);
        QVERIFY2(voorstel.endsWith(QStringLiteral("/Hoe gaat het %1.pdf").arg(QDir(map).dirName())),
                 qPrintable(voorstel));
        QCOMPARE(gemeld.size(), 2);
        QVERIFY2(gemeld.last().contains(pdf + QStringLiteral(".pdf")), qPrintable(gemeld.last()));
        QCOMPARE(Pdf::bladen(pdf + QStringLiteral(".pdf")), 1);
        const QImage blad = Pdf::beeld(pdf + QStringLiteral(".pdf"), 1, 20);
        QVERIFY(blad.width() > blad.height()); // across
        const QString tekst = Pdf::tekst(pdf + QStringLiteral(".pdf"));
        for (const QString& t :
             {QStringLiteral("Moestuin <3"), QStringLiteral("\u2714 kent het"), QStringLiteral("\u25B2 oefent"),
              QStringLiteral("\u25CB nog niet gezien"), QStringLiteral("Lotte"), QStringLiteral("ui: Noor, Sem")})
            QVERIFY2(tekst.contains(t), qPrintable(t + QStringLiteral(" in:\n") + tekst));
        QVERIFY(!tekst.contains(QStringLiteral("&lt;")));
        afdruk->close();
    }

    // In the lesson maker: both windows in "Voor de klas", the class opened
    // there put ready with the lesson, and its damaged lines in Problemen.
    void inDeLesmaker()
    {
        const QString map = voortgangsKlas();
        QVERIFY(schrijf(Klaargezet::confPad(), Klaargezet::metKlas("les=/ergens\n", map)));
        frmLesmaker l;
        QVERIFY(l.open(LesMap::groentenMap()));
        QMenu* menu = nullptr;
        for (QAction* kop : l.menuBar()->actions()) {
            if (kop->text() == QStringLiteral("Voor de &klas"))
                menu = kop->menu();
        }
        QVERIFY(menu);
        QVERIFY(menu->actions().contains(l.klasMenu->actKlas));
        QVERIFY(menu->actions().contains(l.klasMenu->actHoeGaatHet));
        QCOMPARE(l.klasMenu->klasMap(), map);

        l.klasMenu->actHoeGaatHet->trigger();
        frmVoortgang* v = l.klasMenu->voortgangVenster();
        QVERIFY(v->isVisible());
        QVERIFY(!l.les().woorden.isEmpty());
        QCOMPARE(v->overzicht().woorden.size(), l.les().woorden.size());
        QCOMPARE(v->tblVoortgang->rowCount(), 3);
        QStringList problemen = teksten(l.lstProblemen);
        QCOMPARE(problemen.filter(QStringLiteral("2 regels")).size(), 1);
        QVERIFY(!problemen.contains(QStringLiteral("Alles in orde: de les kan gespeeld worden.")));

        // Another class opened in the editor is the one in use.
        const QString ander = klasMet({"Mees"});
        l.klasMenu->actKlas->trigger();
        QVERIFY(l.klasMenu->klasVenster()->isVisible());
        QVERIFY(l.klasMenu->klasVenster()->open(ander));
        QCOMPARE(l.klasMenu->klasMap(), ander);
        QCOMPARE(teksten(l.lstProblemen).filter(QStringLiteral("2 regels")).size(), 0);
    }

    // "Klaarzetten" puts the lesson and the class in use ready together; the
    // other lines of the conf file stay.
    void klaarzettenMetKlas()
    {
        const QString fotos = thuis_.filePath(QStringLiteral("fotos"));
        QDir().mkpath(fotos);
        for (const char* w : {"wortel", "prei", "ui", "tomaat"})
            QVERIFY(QFile::copy(QStringLiteral(KWEKELO_STAGE_DIR "/Beeld/%1.gif").arg(QLatin1String(w)),
                                QStringLiteral("%1/%2.gif").arg(fotos, QLatin1String(w))));
        const QString les = thuis_.filePath(QStringLiteral("lessen/Moestuin"));
        QProcess maak;
        maak.start(QStringLiteral(KWEKELO_LESMAKER), {QStringLiteral("--maak"), les, fotos});
        QVERIFY(maak.waitForFinished(60000));
        QCOMPARE(maak.exitCode(), 0);
        const QString klas = klasMet({"Noor"});
        {
            Klas benoemd = gelezen(klas);
            benoemd.naam = QStringLiteral("Groep 1/2 B (2)");
            QString fout;
            QVERIFY2(benoemd.schrijf(klas, &fout), qPrintable(fout));
        }
        QVERIFY(schrijf(Klaargezet::confPad(), "# van de juf\nles=/ergens\n"));
        frmLesmaker l;
        l.show();
        QVERIFY(l.open(les));
        l.klasMenu->klasVenster()->open(klas);
        QString bericht;
        QTimer sluit;
        connect(&sluit, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                bericht = box->text();
                box->accept();
            }
        });
        sluit.start(20);
        l.actKlaarzetten->trigger();
        QCOMPARE(Klaargezet::lees(), les);
        QCOMPARE(Klaargezet::leesKlas(), klas);
        QVERIFY(bytes(Klaargezet::confPad()).startsWith("# van de juf\n"));
        QVERIFY2(bericht.contains(QStringLiteral("klas Groep 1/2 B (2) kiezen")), qPrintable(bericht));
    }

private:
    QStringList woordenVanLes() const { return {"wortel", "prei", "ui", "tomaat"}; }
    QString voortgangsKlas()
    {
        const QString map = klasMet({"Noor", "Sem", "Lotte"});
        using U = Antwoorden::Uitkomst;
        QByteArray noor =
            regel("2027-01-11T09:00:00+01:00", "wortel", U::Goed) + regel("2027-01-11T09:01:00+01:00", "ui", U::Goed) +
            regel("2027-01-12T09:00:00+01:00", "wortel", U::Goed) + regel("2027-01-12T09:01:00+01:00", "ui", U::Fout);
        QByteArray noorB = regel("2027-01-12T10:00:00+01:00", "prei", U::Goed);
        QByteArray sem = regel("2027-01-13T09:00:00+01:00", "wortel", U::Fout) +
                         regel("2027-01-13T09:01:00+01:00", "wortel", U::Goed) +
                         regel("2027-01-13T09:02:00+01:00", "wortel", U::Goed) +
                         regel("2027-01-13T09:03:00+01:00", "wortel", U::Goed) +
                         regel("2027-01-13T09:04:00+01:00", "ui", U::TijdOm);
        // Lotte's only lines: one from nowhere, one cut short by a crash.
        QByteArray lotte = "1\tgeen tijd\t\t\t1\twortel\twortel\tgoed\t1.0\n" +
                           regel("2027-01-13T09:00:00+01:00", "prei", U::Goed).chopped(4);
        bool ok = schrijf(Antwoorden::bestand(map, "kind-1", "pca", QDate(2027, 1, 11)), noor) &&
                  schrijf(Antwoorden::bestand(map, "kind-1", "pcb", QDate(2027, 1, 12)), noorB) &&
                  schrijf(Antwoorden::bestand(map, "kind-2", "pca", QDate(2027, 1, 13)), sem) &&
                  schrijf(Antwoorden::bestand(map, "kind-3", "pca", QDate(2027, 1, 13)), lotte);
        if (!ok)
            qWarning() << "fixture not written";
        return map;
    }
};

QTEST_MAIN(tst_klasvensters)
#include "tst_klasvensters.moc"
