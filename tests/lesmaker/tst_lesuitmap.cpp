// A lesson from a folder of photos: the pictures fitted to the quiz, the
// batch command on a folder with files it cannot use, and the lesson it makes
// played by the quiz up to its first question.
#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QtTest>

#include "audio/Luidheid.h"
#include "controle/InhoudControle.h"
#include "exercise/frmKwekelo1.h"
#include "exercise/frmKwekelo2.h"
#include "inhoud/Paden.h"
#include "lesmaker/Computerstem.h"
#include "lesmaker/LesControle.h"
#include "lesmaker/LesDelen.h"
#include "lesmaker/LesDocument.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/PlaatjePassen.h"
#include "lesmaker/UitMap.h"
#include "media/Golfbeeld.h"
#include "shell/EenSpel.h"
#include "shell/Verloop.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "support/TestSupport.h"
#include "support/ZonderScherm.h"

namespace {

// Returns the bytes of a picture file, not a picture: a red ellipse on white or on nothing,
// encoded in the format named by soort. The ellipse stays two pixels from the edges, so the
// corners keep the background.
QByteArray beeld(const char* soort, QSize maat, bool doorzichtig)
{
    QImage img(maat, QImage::Format_ARGB32);
    img.fill(doorzichtig ? Qt::transparent : QColor(Qt::white));
    QPainter p(&img);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QRect(QPoint(0, 0), maat).adjusted(2, 2, -2, -2));
    // The painter is finished before the image is read for saving.
    p.end();
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, soort);
    return uit;
}

// The folder of pad must exist. QVERIFY returns from this helper alone: if opening fails the test
// is marked as failed, but the caller runs on.
void schrijf(const QString& pad, const QByteArray& bytes)
{
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Runs the built program as a user would from a terminal; the callers look at its exit status and
// at its two output texts separately.
Uitkomst lesmaker(const QStringList& args)
{
    return draaiZonderScherm(QStringLiteral(KWEKELO_LESMAKER), args);
}

// The checker finds the lesson in les in order, and the real quiz accepts it
// at its start and plays it: every exercise up to its first question, which
// asks one of woorden.
void speelt(const QString& les, const QStringList& woorden)
{
    // Runs as a process of its own and gets the folder as an argument, so what Paden holds in this
    // test plays no part.
    QProcess controle;
    controle.start(QStringLiteral(KWEKELO_STAGE_DIR "/kwekelo-controle"), {les});
    QVERIFY(controle.waitForFinished(30000));
    const QString verslag = QString::fromUtf8(controle.readAllStandardOutput());
    QVERIFY2(controle.exitCode() == 0 && verslag.contains(QStringLiteral("Alles in orde")), qPrintable(verslag));

    // The real quiz accepts the lesson at its start, in a runtime folder of
    // its own, where no other game of this user answers ...
    QTemporaryDir looptijd;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(QStringLiteral("XDG_RUNTIME_DIR"), looptijd.path());
    QProcess quiz;
    quiz.setProcessEnvironment(omgeving);
    quiz.start(QStringLiteral(KWEKELO_STAGE_DIR "/kwekelo"), {QStringLiteral("--inhoud"), les});
    QVERIFY(quiz.waitForStarted());
    // Here a time-out is the good outcome. A quiz that refuses the lesson ends by itself; one
    // still running after three seconds has accepted it. A passing call therefore costs the full
    // three seconds.
    const bool gestopt = quiz.waitForFinished(3000);
    const QString fouten = QString::fromLocal8Bit(quiz.readAllStandardError());
    QVERIFY2(!gestopt, qPrintable(fouten));
    // The first line of the message is enough to recognise it. Were it printed, the quiz would
    // have met another running game and its staying open would say nothing about the lesson.
    QVERIFY2(!fouten.contains(EenSpel::alBezigTekst().section(QLatin1Char('\n'), 0, 0)), qPrintable(fouten));
    quiz.kill();
    // Waits for the end after the kill, so the process is gone before its QProcess object and the
    // runtime folder are destroyed.
    quiz.waitForFinished();

    // ... and plays it: every exercise up to its first question.
    Paden::zetInhoudsMap(les);
    // Goes by the list of exercises itself, so an exercise added there is played here too. Its
    // form must be a frmKwekelo1 or a frmKwekelo2, as the checks below know those two.
    for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
        const int oefening = rij.nummer;
        ScriptedDialogs dialogs;
        FakePlatform platform;
        ScriptedRandom toeval;
        FakeMediaPlayer speler;
        RecordingGeluid geluid;
        // The answer to the question for a name has to lie ready before the menu opens an
        // exercise.
        dialogs.invoer = {QStringLiteral("Juf")};
        Verloop verloop(dialogs, platform, toeval, speler, geluid);
        verloop.start();
        // Fires the timer of the intro by hand instead of waiting for it; after this the menu must
        // exist.
        verloop.intro()->Timer1_Timer();
        QPointer<frmMenu> menu = verloop.menu();
        QVERIFY(menu);
        menu->cmdOefening(oefening)->click();
        frmOefening* scherm = nullptr;
        // The flow hands out no pointer to the exercise here, so it is looked up among the
        // windows. Hidden forms are passed over.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* s = qobject_cast<frmOefening*>(w); s && s->isVisible())
                scherm = s;
        }
        QVERIFY(scherm);
        scherm->cmdStarten->click();
        // Looks back over the dialogs since the start of this round: a problem reported at any
        // point fails the test with its own text.
        for (const ScriptedDialogs::Vraag& v : dialogs.gevraagd)
            QVERIFY2(v.soort != QLatin1String("probleem"), qPrintable(v.tekst));
        if (auto* s1 = qobject_cast<frmKwekelo1*>(scherm)) {
            // The label holds the right answer, which must be a word of this lesson. That shows
            // the questions come from les and not from other content.
            QVERIFY(woorden.contains(s1->lblOplossing->caption()));
            QVERIFY(!s1->imgAfbeelding->picture().isNull());
        } else {
            auto* s2 = als<frmKwekelo2>(scherm);
            QVERIFY(woorden.contains(s2->lblAntwoord->caption()));
            // A question of this form shows four pictures, and a wrong answer without a picture is
            // as much a failure as a right one.
            for (int i = 0; i < 4; ++i)
                QVERIFY(!s2->imgAntwoord[i]->picture().isNull());
        }
        // Without this the search for a visible form in the next round could find the form of this
        // one.
        closeAllScreens();
    }
    // The folder is shared by the process, so it is put back for whatever runs next.
    Paden::zetInhoudsMap({});
}

// The photos of a class: five usable ones in five formats, and three the
// maker must name and skip.
void maakFotos(const QString& map)
{
    schrijf(map + QStringLiteral("/wortel.jpg"), beeld("JPG", {640, 480}, false));
    // The underscore has to become a space in the word, and the transparent background is what
    // makes the maker keep this one as PNG.
    schrijf(map + QStringLiteral("/rode_kool.png"), beeld("PNG", {300, 900}, true));
    schrijf(map + QStringLiteral("/prei.bmp"), beeld("BMP", {50, 40}, false));
    // Qt writes no GIF: a shipped one, with its transparent colour.
    QFile::copy(QStringLiteral(KWEKELO_STAGE_DIR "/Beeld/ui.gif"), map + QStringLiteral("/ui.gif"));
    // A drawing without pixels of its own. The rectangle covers it completely, so nothing
    // transparent is left and it is expected as JPEG.
    schrijf(map + QStringLiteral("/maïs.svg"),
            "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='80'><rect width='40' height='80' "
            "fill='#e0c020'/></svg>");
    // The signature and header of a PNG take 33 bytes, so 60 bytes still look like a PNG but lack
    // the full picture data.
    schrijf(map + QStringLiteral("/kapot.png"), beeld("PNG", {64, 64}, false).left(60));
    schrijf(map + QStringLiteral("/boodschappen.txt"), "wortels, prei\n");
    // The picture itself is good; it is the name that cannot be used, because | separates the
    // fields of a question line.
    schrijf(map + QStringLiteral("/sla|andijvie.png"), beeld("PNG", {64, 64}, false));
}

} // namespace

// Follows photos from a folder to a lesson that plays. The table tests call PlaatjePassen and
// UitMap directly; the others run the built lesson maker or its classes on a temporary folder,
// then read the result back from disk. speelt is the last step of the two tests that play a
// lesson: it sends the folder through the checker, the built quiz and, with scripted dialogs, the
// exercise forms in this process. The tests need the programs and the content in KWEKELO_STAGE_DIR
// to be built beforehand.
class TestLesUitMap : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        initTestApplication();
        LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR));
    }
    // speelt closes its windows itself, but not when a check in it fails and returns early.
    void cleanup() { closeAllScreens(); }

    void plaatjePassen_data()
    {
        QTest::addColumn<QSize>("maat");
        QTest::newRow("hoog") << QSize(100, 400);
        QTest::newRow("breed") << QSize(1000, 100);
        // Smaller than the box, so this one has to be enlarged; the other two leave empty strips
        // at the sides or above and below.
        QTest::newRow("klein") << QSize(25, 24);
    }
    // Fitted into the box whole, centred, the rest transparent, not stretched.
    void plaatjePassen()
    {
        QFETCH(QSize, maat);
        QImage bron(maat, QImage::Format_ARGB32);
        bron.fill(Qt::red);
        const QImage gepast = PlaatjePassen::pas(bron);
        QCOMPARE(gepast.size(), PlaatjePassen::kVak);
        QVERIFY(gepast.hasAlphaChannel());
        // The expected size comes from Qt's own scaling. A picture four times as high as wide must
        // still be so in the box.
        const QSize verwacht = maat.scaled(PlaatjePassen::kVak, Qt::KeepAspectRatio);
        QRect rood;
        for (int y = 0; y < gepast.height(); ++y) {
            for (int x = 0; x < gepast.width(); ++x) {
                // More than half opaque counts as picture. Soft pixels at the scaled edge are left
                // out, and rood grows into the rectangle around the rest.
                if (qAlpha(gepast.pixel(x, y)) > 128)
                    rood |= QRect(x, y, 1, 1);
            }
        }
        // One pixel of slack, as scaling rounds to whole pixels.
        QVERIFY2(qAbs(rood.width() - verwacht.width()) <= 1 && qAbs(rood.height() - verwacht.height()) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(rood.width()).arg(rood.height())));
        QVERIFY(qAbs(rood.center().x() - gepast.width() / 2) <= 1);
        QVERIFY(qAbs(rood.center().y() - gepast.height() / 2) <= 1);
        // The corner must be transparent when there is an empty strip, and must not be when the
        // picture fills the box. The two truth values are compared, so both directions are tested.
        QCOMPARE(qAlpha(gepast.pixel(0, 0)) == 0,
                 verwacht.width() < gepast.width() - 1 || verwacht.height() < gepast.height() - 1);
        // Stored as the quiz reads it, transparency kept.
        QImage terug;
        QVERIFY(terug.loadFromData(PlaatjePassen::png(gepast), "PNG"));
        QCOMPARE(terug.pixel(0, 0), gepast.pixel(0, 0));
    }

    void woordVoorBestand_data()
    {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QString>("woord");
        QTest::addColumn<QString>("plaatje");
        QTest::newRow("gewoon") << "wortel.jpg"
                                << "wortel"
                                << "wortel.png";
        QTest::newRow("liggend streepje") << "rode_kool.png"
                                          << "rode kool"
                                          << "rode_kool.png";
        // The word keeps its accent; the file name is reduced to plain letters.
        QTest::newRow("accent") << "maïs.svg"
                                << "maïs"
                                << "mais.png";
        // Just the last ending is taken off. The dot that remains stays in the word and falls out
        // of the file name.
        QTest::newRow("twee punten") << "peer.klein.gif"
                                     << "peer.klein"
                                     << "peerklein.png";
        QTest::newRow("hoofdletter") << "Ui.JPEG"
                                     << "ui"
                                     << "ui_2.png"; // ui.png is taken
        QTest::newRow("hoofdletters") << "Prei.JPG"
                                      << "prei"
                                      << "prei.png";
        // The mark that a copied file gets is not part of the word, so this gives the same word as
        // Ui.JPEG, and again the next free file name.
        QTest::newRow("kopie (1)") << "ui (1).jpg"
                                   << "ui"
                                   << "ui_2.png";
        QTest::newRow("kopie") << "Rode kool - kopie.png"
                               << "rode kool"
                               << "rode_kool.png";
        QTest::newRow("nummer erachter") << "appel2.png"
                                         << "appel"
                                         << "appel.png";
        QTest::newRow("nummer en streepje") << "rode_bes_3.jpg"
                                            << "rode bes"
                                            << "rode_bes.png";
        QTest::newRow("camera met woord") << "IMG_2034 prei.jpg"
                                          << "prei"
                                          << "prei.png";
        // Names that a camera or phone makes up hold no word. The word is then empty, and the
        // picture still gets a usable name, woord.png.
        for (const char* camera : {"IMG_2034.jpg", "DSC01234.JPG", "PXL_20240101_123456789.jpg", "DSCN0042.jpg",
                                   "P1010123.JPG", "WhatsApp Image 2024-05-01 at 10.12.33.jpeg", "2024.jpg"})
            QTest::addRow("camera %s", camera) << camera << ""
                                               << "woord.png";
    }
    void woordVoorBestand()
    {
        QFETCH(QString, bestand);
        QFETCH(QString, woord);
        QFETCH(QString, plaatje);
        QCOMPARE(UitMap::woordVoor(bestand), woord);
        // The list says that ui.png is taken, so the word ui gives ui_2.png; other words are not
        // touched by it.
        QCOMPARE(PlaatjePassen::bestandsNaam(woord, {QStringLiteral("ui.png")}, QStringLiteral(".png")), plaatje);
    }

    // The batch command on a folder of photos, then the quiz plays the lesson.
    void uitMapSpelen()
    {
        QTemporaryDir tmp;
        const QString fotos = tmp.filePath(QStringLiteral("fotos"));
        QDir().mkpath(fotos);
        maakFotos(fotos);
        // Neither lessen nor groentetuin exists yet, so the program has to make both levels.
        const QString les = tmp.filePath(QStringLiteral("lessen/groentetuin"));

        const Uitkomst u =
            lesmaker({QStringLiteral("--maak"), les, fotos, QStringLiteral("--naam"), QStringLiteral("De schooltuin")});
        // Skipped files are no failure: three of the eight are left out and the status is still 0.
        QVERIFY2(u.status == 0, qPrintable(u.uit + u.fout));
        QVERIFY2(u.fout.contains(QStringLiteral("kapot.png: overgeslagen: ")), qPrintable(u.fout));
        QVERIFY(u.fout.contains(QStringLiteral("boodschappen.txt: overgeslagen: dit is geen plaatje")));
        QVERIFY(u.fout.contains(QStringLiteral("sla|andijvie.png: overgeslagen: een woord mag geen streep |")));
        // (libpng itself may add its own line about the broken file.)
        QVERIFY2(u.fout.count(QStringLiteral(": overgeslagen: ")) == 3, qPrintable(u.fout));
        QVERIFY2(u.uit.contains(QStringLiteral("met 5 woorden")), qPrintable(u.uit));
        QVERIFY(u.uit.endsWith(QStringLiteral("Alles in orde: 0 problemen.\n")));

        const LesMap::Geladen geladen = LesMap::laad(les);
        QVERIFY(geladen.fout.isEmpty());
        QCOMPARE(geladen.les.naam, QStringLiteral("De schooltuin"));
        // Each kept at the quiz's size: a photo (no transparency) as JPEG in
        // its own shape, a drawing with transparency as PNG in the box's shape.
        const QHash<QString, std::pair<QByteArray, QSize>> verwacht{
            {"wortel", {"jpeg", {500, 375}}},     {"prei", {"jpeg", {500, 400}}},
            {"maïs", {"jpeg", {240, 480}}},       {"rode kool", {"png", PlaatjePassen::kVak}},
            {"ui", {"png", PlaatjePassen::kVak}},
        };
        QStringList woorden;
        for (const Les::Woord& w : geladen.les.woorden) {
            woorden << w.woord;
            QImageReader p(les + QStringLiteral("/Beeld/") + w.plaatje);
            // A word that is not in the table gives an empty format and an invalid size, and so
            // fails at the next comparison.
            const auto [soort, maat] = verwacht.value(w.woord);
            QCOMPARE(p.format(), soort);
            // The ending has to agree with the format found in the picture.
            QVERIFY2(w.plaatje.endsWith(soort == "jpeg" ? QLatin1String(".jpg") : QLatin1String(".png")),
                     qPrintable(w.plaatje));
            // Photos keep their shape within 500 wide and 480 high. wortel: 640x480 times 500/640
            // is 500x375. prei: 50x40 is enlarged ten times to 500x400. maïs: 40x80 is bound by
            // its height, six times, to 240x480.
            QCOMPARE(p.size(), maat);
        }
        // Sorted, as the order in which the folder was read is not what is tested.
        woorden.sort();
        QCOMPARE(woorden, (QStringList{"maïs", "prei", "rode kool", "ui", "wortel"}));

        speelt(les, woorden);
    }

    // Words the shipped voices do not have get a computer voice each, at the
    // voices' loudness; one the computer cannot say is named, and the lesson
    // maker's problems and kwekelo-controle name the same words.
    void maakStemmen()
    {
        QTemporaryDir tmp;
        const QString fotos = tmp.filePath(QStringLiteral("fotos"));
        QDir().mkpath(fotos);
        // Four words of letters and one with a digit, which the computer voice must refuse.
        const QStringList woorden{QStringLiteral("bieslook"), QStringLiteral("kervel"), QStringLiteral("postelein"),
                                  QStringLiteral("schorseneer"), QStringLiteral("3 uien")};
        for (const QString& w : woorden)
            schrijf(fotos + QLatin1Char('/') + w + QStringLiteral(".png"), beeld("PNG", {64, 64}, false));
        const QString les = tmp.filePath(QStringLiteral("kruiden"));

        const Uitkomst u = lesmaker({QStringLiteral("--maak"), les, fotos});
        // A word without a voice leaves the lesson usable, so the status stays 0 and the reason
        // goes to standard error.
        QVERIFY2(u.status == 0, qPrintable(u.uit + u.fout));
        QVERIFY2(u.fout.contains(QStringLiteral("3 uien: geen computerstem: de computer kan \"3 uien\" niet "
                                                "uitspreken: cijfers")),
                 qPrintable(u.fout));
        // The four words before "3 uien", which is checked apart below.
        for (const QString& w : woorden.mid(0, 4)) {
            const QString pad = les + QStringLiteral("/Geluid/Woorden/") + w + QStringLiteral(".wav");
            const Computerstem::Stem stem = Computerstem::lees(pad);
            QCOMPARE(int(stem.soort), int(Computerstem::Soort::Computer));
            QCOMPARE(stem.woord, w);
            QFile f(pad);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const std::vector<float> s = decodeerGolfbeeld(f.readAll());
            // The samples are interleaved stereo, hence half the size as length. Loudness adds the
            // energy of the channels, so the same sound in both measures 10·log10(2), about 3.01
            // dB, higher than in one. That is taken off first: a measured -16.99 counts as -20.0.
            const double lufs = Luidheid::geintegreerd(s.data(), s.size() / 2, 2, 44100) - 10 * std::log10(2.0);
            QVERIFY2(std::fabs(lufs - Luidheid::kDoelLufs) < 0.5,
                     qPrintable(QStringLiteral("%1: %2").arg(w).arg(lufs)));
        }
        // Refusing a word must not leave an empty or half sound file behind.
        QVERIFY(!QFile::exists(les + QStringLiteral("/Geluid/Woorden/3 uien.wav")));

        // The same remark from the checker and, as a warning, from the lesson maker.
        QProcess controle;
        controle.start(QStringLiteral(KWEKELO_STAGE_DIR "/kwekelo-controle"), {les});
        QVERIFY(controle.waitForFinished(30000));
        QStringList vanControle;
        for (const QString& r : QString::fromUtf8(controle.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            // Keeps the remarks about voices; others the checker may make are not the subject
            // here.
            if (r.startsWith(QLatin1String("let op: Geluid/Woorden/")))
                vanControle << r;
        }
        QCOMPARE(vanControle.size(), 1);
        QVERIFY2(vanControle.first().contains(QStringLiteral("\"3 uien\" heeft geen stem")),
                 qPrintable(vanControle.first()));
        // The batch command prints the very same line, so a teacher reads one wording in both
        // programs.
        QVERIFY(u.uit.contains(vanControle.first()));

        const LesMap::Geladen geladen = LesMap::laad(les);
        QStringList vanLesmaker;
        for (const LesControle::Melding& m : LesControle::controleer(geladen.les, les)) {
            if (m.tekst.startsWith(QLatin1String("let op: Geluid/Woorden/"))) {
                QVERIFY(!m.fout);
                // m.woord is an index into the words. value() gives an empty word for an index out
                // of range, so a wrong one fails the comparison instead of crashing.
                QCOMPARE(geladen.les.woorden.value(m.woord).woord, QStringLiteral("3 uien"));
                QVERIFY2(m.tekst.contains(QStringLiteral("Zo klinkt het")), qPrintable(m.tekst));
                // The lesson maker adds its own advice behind the remark. Cut to the length of the
                // checker's line, the two must be equal.
                vanLesmaker << m.tekst.left(vanControle.first().size());
            }
        }
        QCOMPARE(vanLesmaker, vanControle);
    }

    // A lesson saved before photos were kept as JPEG: each photo a PNG on a
    // transparent canvas of the box's shape. It opens, takes a new photo (a
    // JPEG beside the PNGs), keeps its PNGs byte for byte through a save, an
    // "Opslaan als" and a shared file, and each of them plays.
    void oudeLesMetPngs()
    {
        QTemporaryDir tmp;
        // Null means the variable was not set, which differs from set but empty; the guard below
        // tells the two apart when it puts the old state back.
        const QByteArray thuis = qgetenv("XDG_DATA_HOME");
        // A scope guard, because a failing check returns from the middle of the test and the
        // variable must be restored then too.
        const auto terug = qScopeGuard([&] {
            if (thuis.isNull())
                qunsetenv("XDG_DATA_HOME");
            else
                qputenv("XDG_DATA_HOME", thuis);
        });
        // Points the user data folder into tmp, so the test leaves nothing among the data of
        // whoever runs it.
        qputenv("XDG_DATA_HOME", tmp.filePath(QStringLiteral("data")).toUtf8());
        const QString les = tmp.filePath(QStringLiteral("oud"));
        Les oud;
        oud.naam = QStringLiteral("Oud");
        LesMap::Opslag opslag;
        QHash<QString, QByteArray> pngs;
        int tint = 0;
        for (const char* w : {"wortel", "prei", "sla", "tomaat", "ui"}) {
            QImage foto(400, 300, QImage::Format_RGB32);
            // Hues 60, 120, 180, 240 and 300, so the five pictures differ and a mix-up between
            // them would show in the byte comparison.
            foto.fill(QColor::fromHsv(tint += 60, 200, 200));
            const QString bestand = QLatin1String(w) + QStringLiteral(".png");
            oud.woorden.append({QLatin1String(w), bestand});
            // Makes the old form by hand: fitted on the canvas and stored as PNG, although the
            // photo has no transparency. The bytes are kept to compare with later.
            pngs.insert(bestand, PlaatjePassen::png(PlaatjePassen::pas(foto)));
            opslag.nieuw.append({bestand, pngs.value(bestand)});
        }
        QString fout;
        QVERIFY2(LesMap::slaOp(les, oud, &fout, nullptr, opslag), qPrintable(fout));

        const QString kool = tmp.filePath(QStringLiteral("kool.jpg"));
        schrijf(kool, beeld("JPG", {640, 480}, false));
        QStringList woorden;
        {
            // The document lives in a block of its own, so it is closed before the folder is
            // copied and shared.
            LesDocument document;
            QVERIFY(document.open(les));
            QCOMPARE(document.voegPlaatjesToe({kool}).woorden, 1);
            QVERIFY(document.opslaan());
            for (const Les::Woord& w : document.les().woorden)
                woorden << w.woord;
            // The added photo stands last in the list, behind the five old words.
            QCOMPARE(QImageReader(document.plaatjePad(document.les().woorden.last().plaatje)).format(), "jpeg");
        }
        const QString kopie = tmp.filePath(QStringLiteral("kopie"));
        const QString gedeeld = tmp.filePath(QStringLiteral("oud.kwekeles"));
        QVERIFY2(LesMap::kopieer(les, LesMap::laad(les).les, kopie, &fout), qPrintable(fout));
        QVERIFY2(LesDelen::exporteer(les, gedeeld, &fout), qPrintable(fout));
        // The import chooses the folder under lessen itself and reports it in geopend.map.
        const LesDelen::Geopend geopend = LesDelen::importeer(gedeeld, tmp.filePath(QStringLiteral("lessen")));
        QVERIFY2(geopend.ok(), qPrintable(geopend.fout));
        // The lesson as saved, the copy and the shared file opened again have to pass the same
        // checks.
        for (const QString& map : {les, kopie, geopend.map}) {
            const LesMap::Geladen geladen = LesMap::laad(map);
            QVERIFY2(geladen.fout.isEmpty(), qPrintable(geladen.fout));
            QCOMPARE(geladen.les.woorden.size(), 6);
            for (auto p = pngs.cbegin(); p != pngs.cend(); ++p) {
                QFile f(map + QStringLiteral("/Beeld/") + p.key());
                QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
                // Compares bytes, not pixels: encoding a picture again would fail here even if it
                // looked the same.
                QVERIFY2(f.readAll() == p.value(), qPrintable(f.fileName()));
            }
            QVERIFY(geladen.les.woorden.last().plaatje.endsWith(QLatin1String(".jpg")));
            QVERIFY(QFileInfo::exists(map + QStringLiteral("/Beeld/") + geladen.les.woorden.last().plaatje));
            Paden::zetInhoudsMap(map);
            const InhoudControle::Verslag verslag = InhoudControle::controleer();
            // Put back before the verdict is checked, since a failing check returns and would
            // leave the folder set.
            Paden::zetInhoudsMap({});
            QVERIFY2(verslag.status() == InhoudControle::InOrde, qPrintable(verslag.regels().join('\n')));
        }
        speelt(les, woorden);
    }

    void geenLes_data()
    {
        // A count of -1 stands for a folder that is not made at all, which is another case than an
        // empty one.
        QTest::addColumn<int>("fotos"); // usable photos in the folder
        QTest::addColumn<QString>("lesmap");
        QTest::addColumn<QString>("reden");
        // This row and the next also hold the plural and the singular of the message.
        QTest::newRow("drie plaatjes") << 3 << "les"
                                       << "er zijn 3 bruikbare plaatjes";
        QTest::newRow("een plaatje") << 1 << "les"
                                     << "er is 1 bruikbaar plaatje in";
        QTest::newRow("geen plaatjesmap") << -1 << "les"
                                          << "bestaat niet";
        // bestand is a file, so no folder can be made under it. Five photos are enough, which
        // leaves the place of the lesson as the reason to refuse.
        QTest::newRow("lesmap onder een bestand") << 5 << "bestand/les"
                                                  << "kan niet gemaakt worden";
        QTest::newRow("lesmap vol met iets anders") << 5 << "vol"
                                                    << "staat al iets anders";
    }
    void geenLes()
    {
        QFETCH(int, fotos);
        QFETCH(QString, lesmap);
        QFETCH(QString, reden);
        QTemporaryDir tmp;
        // The file and the folder vol are made for every row, so the checks at the end can be the
        // same for all of them.
        schrijf(tmp.filePath(QStringLiteral("bestand")), "x");
        QDir().mkpath(tmp.filePath(QStringLiteral("vol")));
        schrijf(tmp.filePath(QStringLiteral("vol/brief.odt")), "x");
        const QString map = tmp.filePath(QStringLiteral("fotos"));
        if (fotos >= 0)
            QDir().mkpath(map);
        // Five names, so a row can ask for five photos at the most.
        const QStringList woorden{"appel", "peer", "kers", "pruim", "druif"};
        for (int i = 0; i < fotos; ++i)
            schrijf(map + QLatin1Char('/') + woorden.at(i) + QStringLiteral(".png"), beeld("PNG", {30, 30}, false));

        const Uitkomst u = lesmaker({QStringLiteral("--maak"), tmp.filePath(lesmap), map});
        QCOMPARE(u.status, 2);
        QVERIFY2(u.fout.contains(reden), qPrintable(u.fout));
        QVERIFY(u.fout.endsWith(QStringLiteral("Er is geen les gemaakt.\n")));
        // Whatever the reason, vol must be as it was: no description added and the letter still
        // its one listed file.
        QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("vol/") + Les::bestandsNaam())));
        QCOMPARE(QDir(tmp.filePath(QStringLiteral("vol"))).entryList(QDir::Files), QStringList{"brief.odt"});
    }
};

// The exercise forms are widgets, so this test needs a full QApplication.
QTEST_MAIN(TestLesUitMap)
#include "tst_lesuitmap.moc"
