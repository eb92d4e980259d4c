// A lesson on paper: the PDF of --afdrukken without any display, read back
// with poppler's tools as a teacher would see it: its sheets, its words and
// pictures, the right answers marked, nothing technical on it, and a clear
// refusal for what cannot be printed.
#include <QRegularExpression>
#include <QtTest>

#include "exercise/Oefeningen.h"
#include "exercise/Vraagbestand.h"
#include "inhoud/Tekst.h"
#include "lesmaker/LesAfdruk.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/PlaatjePassen.h"
#include "support/Pdf.h"
#include "support/ZonderScherm.h"

namespace {

// The tests take the first n of these 40 words, so a row with more than 40 words would read past
// the end of the array.
const char* const kWoorden[] = {"appel",      "peer",      "kers",      "pruim",     "banaan",   "druif",  "citroen",
                                "mango",      "kiwi",      "meloen",    "aardbei",   "framboos", "bosbes", "perzik",
                                "abrikoos",   "vijg",      "dadel",     "ananas",    "papaja",   "lychee", "limoen",
                                "grapefruit", "mandarijn", "kokosnoot", "pompoen",   "prei",     "ui",     "wortel",
                                "radijs",     "spinazie",  "andijvie",  "bloemkool", "broccoli", "tomaat", "paprika",
                                "komkommer",  "courgette", "aubergine", "knoflook",  "venkel"};

// Word i's picture: a square of a colour of its own.
QColor kleur(int i)
{
    // The hue moves 47 degrees a word and wraps at 360: words 0 to 4 get 0, 47, 94, 141 and 188,
    // and word 8 gets 376 - 360 = 16. As 47 and 360 share no factor, no hue comes back within 360
    // words.
    return QColor::fromHsv((i * 47) % 360, 230, 210);
}

// Runs the lesson maker as a process of its own and returns its status, output and errors. Without
// a platform the shared helper does it; with one, the same environment is used with only
// QT_QPA_PLATFORM changed.
Uitkomst lesmaker(const QStringList& args, const QString& platform = QString())
{
    if (platform.isEmpty())
        return draaiZonderScherm(QStringLiteral(KWEKELO_LESMAKER), args);
    QProcess p;
    QProcessEnvironment omgeving = zonderSchermOmgeving();
    // insert replaces any value already there, so the platform of the test row is the one the
    // child sees.
    omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    p.setProcessEnvironment(omgeving);
    p.start(QStringLiteral(KWEKELO_LESMAKER), args);
    // A child that does not start, takes longer than a minute or crashes gives an empty result.
    // The destructor of QProcess kills one that is still running.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// The first five bytes, enough for the signature of a PDF. A file that cannot be opened gives an
// empty array, so the comparison in the test fails on it.
QByteArray kop(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.read(5) : QByteArray();
}

} // namespace

// The tests share one temporary folder. Lessons in it are made once by les() and used again, while
// each run that should succeed writes a PDF under its own name, so no test can pass on the output
// of another.
class TestLesAfdruk : public QObject {
    Q_OBJECT

    QTemporaryDir werk_;

    // A lesson of the first n words, saved as the window saves it.
    QString les(const QString& naam, int n)
    {
        const QString map = werk_.filePath(naam);
        // A lesson made by an earlier test is returned as it is, without looking at n. The name
        // must therefore settle the number of words, as "Les van 4" does for 4.
        if (QFileInfo::exists(map))
            return map;
        Les les;
        les.naam = naam;
        for (int i = 0; i < n; ++i) {
            const QString w = QString::fromUtf8(kWoorden[i]);
            // The file name is stored in the lesson first and read back from there when the
            // picture is written, so the description and the file on disk agree.
            les.woorden.append({w, PlaatjePassen::bestandsNaam(w, {}, QStringLiteral(".png"))});
            QImage beeld(120, 120, QImage::Format_RGB32);
            beeld.fill(kleur(i));
            QString fout;
            if (!LesMap::schrijfPlaatje(map, les.woorden.last().plaatje, PlaatjePassen::png(beeld), &fout))
                qWarning() << fout;
        }
        QString fout;
        // QVERIFY returns without a value and cannot be used in a function that returns a string.
        // A failed save is only logged here, and shows up as a failure in the test that uses the
        // lesson.
        if (!LesMap::slaOp(map, les, &fout))
            qWarning() << fout;
        return map;
    }

private Q_SLOTS:
    void initTestCase()
    {
        LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR));
        // A skip in initTestCase skips every test of the class, with the text from ontbreekt as
        // the reason.
        if (const QString mist = Pdf::ontbreekt(); !mist.isEmpty())
            QSKIP(qPrintable(mist));
    }

    // Twelve cards a sheet, then with the questions every exercise from a
    // sheet of its own, thirteen lines a sheet, only the lines that are played.
    void bladen_data()
    {
        QTest::addColumn<int>("woorden");
        QTest::addColumn<bool>("vragen");
        QTest::addColumn<int>("bladen");
        QTest::newRow("vier woorden") << 4 << false << 1;
        QTest::newRow("twaalf woorden") << 12 << false << 1;
        QTest::newRow("dertien woorden") << 13 << false << 2;
        // 12 + 12 + 12 + 4 cards: the last sheet is only partly filled.
        QTest::newRow("veertig woorden") << 40 << false << 4;
        // 37 played lines: three sheets an exercise.
        QTest::newRow("vier woorden met vragen") << 4 << true << 1 + 3 + 3;
        // 40 lines in each file, the last three never played.
        QTest::newRow("veertig woorden met vragen") << 40 << true << 4 + 3 + 3;
    }
    void bladen()
    {
        QFETCH(int, woorden);
        QFETCH(bool, vragen);
        QFETCH(int, bladen);
        const QString map = les(QStringLiteral("Les van %1").arg(woorden), woorden);
        // The flag is part of the name because the rows with and without questions use the same
        // lesson.
        const QString pdf = werk_.filePath(QStringLiteral("les %1 %2.pdf").arg(woorden).arg(vragen));
        QStringList args{QStringLiteral("--afdrukken"), map, pdf};
        if (vragen)
            args << QStringLiteral("--met-vragen");
        const Uitkomst u = lesmaker(args);
        QCOMPARE(u.fout, QString());
        QCOMPARE(u.status, 0);
        // The last call to arg fills in two places in one pass, so a percent sign in the path is
        // not taken for a place to fill.
        QCOMPARE(u.uit, QStringLiteral("De les \"Les van %1\" staat op %2 %3 in %4.\n")
                            .arg(woorden)
                            .arg(bladen)
                            .arg(bladen == 1 ? QStringLiteral("blad") : QStringLiteral("bladen"), pdf));
        QCOMPARE(kop(pdf), QByteArray("%PDF-"));
        QCOMPARE(Pdf::bladen(pdf), bladen);

        LesAfdruk::Inhoud inhoud;
        QVERIFY(LesAfdruk::lees(map, &inhoud, nullptr));
        // The count the program works out beforehand must agree with the sheets really in the PDF,
        // checked just above.
        QCOMPARE(LesAfdruk::bladen(inhoud, vragen), bladen);

        // Every word on the cards, in the teacher's words, nothing technical.
        const QString tekst = Pdf::tekst(pdf);
        QVERIFY2(Pdf::tekst(pdf, 1).contains(QStringLiteral("Les van %1").arg(woorden)), qPrintable(tekst));
        QVERIFY2(tekst.contains(QStringLiteral("De %1 woorden van deze les").arg(woorden)), qPrintable(tekst));
        for (int i = 0; i < woorden; ++i) {
            const QString w = QString::fromUtf8(kWoorden[i]);
            // Whole division puts word 11 on sheet 11 / 12 + 1 = 1 and word 12 on sheet 2.
            const int blad = i / LesAfdruk::kWoordenPerBlad + 1;
            // The word must stand between white space or at an end of the text; a plain search
            // would also find "ui" inside "pruim".
            QVERIFY2(Pdf::tekst(pdf, blad).contains(QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(w))),
                     qPrintable(w));
        }
        for (const QString& technisch : {map, QStringLiteral("Beeld"), QStringLiteral(".png"),
                                         QStringLiteral("kwekelo1"), QStringLiteral("les.json")})
            QVERIFY2(!tekst.contains(technisch), qPrintable(technisch));
        // Both places get the same number, so this looks for the last sheet, such as "blad 4 van
        // 4".
        QVERIFY2(tekst.contains(QStringLiteral("blad %1 van %1").arg(bladen)), qPrintable(tekst));
        // Compared with the flag, so the heading must be there with the questions and absent
        // without them.
        QCOMPARE(tekst.contains(QStringLiteral("Oefening 2: welk plaatje hoort bij het woord?")), vragen);
    }

    // The pictures are on the sheet: each word's colour covers a good piece of it.
    void plaatjes()
    {
        const QString map = les(QStringLiteral("Les van 4"), 4);
        const QString pdf = werk_.filePath(QStringLiteral("plaatjes.pdf"));
        QCOMPARE(lesmaker({QStringLiteral("--afdrukken"), map, pdf}).status, 0);
        const QImage blad = Pdf::beeld(pdf, 1, 40);
        QVERIFY(!blad.isNull());
        // 210 mm at 40 dots an inch is 330.7, rounded to 331 dots.
        QCOMPARE(blad.width(), qRound(210 / 25.4 * 40)); // A4 upright
        // Round brackets make five zeros; braces would make a list of the two numbers 5 and 0. The
        // fifth counter is for a colour on no card, which shows that paper and text are not
        // counted as a picture.
        QList<int> aantal(5, 0);
        for (int y = 0; y < blad.height(); ++y) {
            for (int x = 0; x < blad.width(); ++x) {
                const QColor c = blad.pixelColor(x, y);
                // Any two of these five colours differ by more than 48 in at least one channel, so
                // with a margin of 24 a dot counts for one word at most.
                for (int i = 0; i < 5; ++i) {
                    const QColor k = kleur(i);
                    if (qAbs(c.red() - k.red()) < 24 && qAbs(c.green() - k.green()) < 24 &&
                        qAbs(c.blue() - k.blue()) < 24)
                        ++aantal[i];
                }
            }
        }
        // A card's picture is about 38 mm square: 60 x 60 dots at 40 dpi.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(aantal.at(i) > 2500, qPrintable(QStringLiteral("%1: %2").arg(kWoorden[i]).arg(aantal.at(i))));
        QCOMPARE(aantal.at(4), 0); // a word not in the lesson
    }

    // Each line of exercise 1 as played, its right word marked and no other.
    void goedeAntwoorden()
    {
        const QString map = les(QStringLiteral("Les van 4"), 4);
        const QString pdf = werk_.filePath(QStringLiteral("vragen.pdf"));
        QCOMPARE(lesmaker({QStringLiteral("--afdrukken"), map, pdf, QStringLiteral("--met-vragen")}).status, 0);
        const Oefeningen::Oefening& eerste = *Oefeningen::met(1);
        // The expected answers come from the question file saved with the lesson, not from the
        // PDF.
        const Tekst::Bestand bestand = Tekst::lees(map + QLatin1Char('/') + eerste.bestand());
        QCOMPARE(bestand.regels.size(), Vraagbestand::kGespeeldeRegels);
        QMap<int, QString> gemarkeerd;
        // Sheet 1 holds the cards; the 37 lines of exercise 1 fill sheets 2 to 4.
        for (int blad = 2; blad <= 4; ++blad) {
            const QString tekst = Pdf::tekst(pdf, blad);
            QVERIFY(tekst.contains(QStringLiteral("Oefening 1: welk woord hoort bij het plaatje?")));
            // Group 1 is the line's number, group 2 the rest. The multiline option lets ^ and $
            // match at each line of the sheet's text.
            static const QRegularExpression rij(QStringLiteral("^\\s*(\\d+)\\.\\s+(.*)$"),
                                                QRegularExpression::MultilineOption);
            for (auto it = rij.globalMatch(tekst); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QString regel = m.captured(2);
                QCOMPARE(regel.count(QStringLiteral("\u2714")), 1);
                // The mark follows its word, so the last piece before it is the marked one: "appel
                // peer" before the mark gives "peer". This holds for words without a space, as all
                // four here are.
                const QStringList voor = regel.left(regel.indexOf(QStringLiteral("\u2714")))
                                             .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
                // With nothing before the mark the index is -1, for which value gives an empty
                // string, and the comparison below fails.
                gemarkeerd.insert(m.captured(1).toInt(), voor.value(voor.size() - 1));
            }
        }
        // A number printed twice overwrites its first entry, so lines that are missing or numbered
        // double make the map too small.
        QCOMPARE(gemarkeerd.size(), Vraagbestand::kGespeeldeRegels);
        for (int nr = 1; nr <= Vraagbestand::kGespeeldeRegels; ++nr) {
            const QString juist = Vraagbestand::woord(eerste.soort, Vraagbestand::splits(bestand.regels.at(nr - 1)));
            QVERIFY2(
                gemarkeerd.value(nr) == juist,
                qPrintable(QStringLiteral("regel %1: %2 in plaats van %3").arg(nr).arg(gemarkeerd.value(nr), juist)));
        }
        // Exercise 2 asks for pictures: one mark a line as well.
        int vinkjes = 0;
        for (int blad = 5; blad <= 7; ++blad)
            vinkjes += Pdf::tekst(pdf, blad).count(QStringLiteral("\u2714"));
        QCOMPARE(vinkjes, Vraagbestand::kGespeeldeRegels);
    }

    // A long word goes on two lines, on its card and where it is asked,
    // rather than being cut off.
    void langWoord()
    {
        const QString map = werk_.filePath(QStringLiteral("Lang"));
        Les les;
        les.naam = QStringLiteral("Lang");
        for (const char* woord : {"appel", "peer", "kers", "spruitjes en rode kool van opa"}) {
            const QString w = QString::fromUtf8(woord);
            les.woorden.append({w, PlaatjePassen::bestandsNaam(w, {}, QStringLiteral(".png"))});
            QImage beeld(90, 60, QImage::Format_RGB32);
            // The word is already appended, so the colours run from 1 to 4.
            beeld.fill(kleur(int(les.woorden.size())));
            QVERIFY(LesMap::schrijfPlaatje(map, les.woorden.last().plaatje, PlaatjePassen::png(beeld), nullptr));
        }
        QVERIFY(LesMap::slaOp(map, les, nullptr));
        const QString pdf = werk_.filePath(QStringLiteral("lang.pdf"));
        QCOMPARE(lesmaker({QStringLiteral("--afdrukken"), map, pdf, QStringLiteral("--met-vragen")}).status, 0);
        // Sheet 5 follows one sheet of cards and three of exercise 1.
        for (int blad : {1, 5}) { // the cards, and the first sheet of exercise 2
            const QString tekst = Pdf::tekst(pdf, blad);
            // An ellipsis would mean the word was shortened. The two ends are then looked for
            // apart, as the line may break anywhere between them.
            QVERIFY2(!tekst.contains(QStringLiteral("\u2026")), qPrintable(tekst));
            QVERIFY2(tekst.contains(QStringLiteral("spruitjes en")), qPrintable(tekst));
            QVERIFY2(tekst.contains(QStringLiteral("van opa")), qPrintable(tekst));
        }
    }

    // Without a display of any kind, whatever platform the session names.
    void zonderScherm_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::newRow("geen") << QString();
        QTest::newRow("offscreen") << QStringLiteral("offscreen");
        QTest::newRow("xcb zonder DISPLAY") << QStringLiteral("xcb");
        QTest::newRow("wayland zonder compositor") << QStringLiteral("wayland");
    }
    void zonderScherm()
    {
        QFETCH(QString, platform);
        // A file for each platform, so a PDF left by an earlier row cannot stand in for one that
        // was not made.
        const QString pdf = werk_.filePath(QStringLiteral("zonder %1.pdf").arg(platform));
        const Uitkomst u =
            lesmaker({QStringLiteral("--afdrukken"), les(QStringLiteral("Les van 4"), 4), pdf}, platform);
        // Even a warning from Qt about the platform would fail here.
        QCOMPARE(u.fout, QString());
        QCOMPARE(u.status, 0);
        QCOMPARE(Pdf::bladen(pdf), 1);
    }

    // What cannot be printed: one Dutch line that says why, status 2, no file.
    void fouten_data()
    {
        QTest::addColumn<QString>("lesMap");
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("reden");
        const QString goed = les(QStringLiteral("Les van 4"), 4);
        const QString leeg = werk_.filePath(QStringLiteral("leeg"));
        QDir().mkpath(leeg);
        const QString bestand = werk_.filePath(QStringLiteral("een bestand"));
        QFile f(bestand);
        f.open(QIODevice::WriteOnly);
        f.write("geen map");
        f.close();
        const QString uit = werk_.filePath(QStringLiteral("fout.pdf"));
        const QString nergens = werk_.filePath(QStringLiteral("bestaat niet"));
        QTest::newRow("geen map") << nergens << uit << QStringLiteral("de map %1 bestaat niet").arg(nergens);
        QTest::newRow("geen les") << leeg << uit << QStringLiteral("%1: in deze map staat geen les").arg(leeg);
        // The folder in this path is an ordinary file, so writing fails whatever rights the user
        // running the test has.
        QTest::newRow("map is een bestand") << goed << bestand + QStringLiteral("/les.pdf")
                                            << QStringLiteral("%1/les.pdf kon niet opgeslagen worden").arg(bestand);
        QTest::newRow("pdf is een map") << goed << leeg << QStringLiteral("%1 kon niet opgeslagen worden").arg(leeg);
    }
    void fouten()
    {
        QFETCH(QString, lesMap);
        QFETCH(QString, pdf);
        QFETCH(QString, reden);
        // Taken after fouten_data has made its files and with hidden entries included, so a
        // temporary file left behind by the refused run shows up in the second listing.
        const QStringList voor = QDir(werk_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const Uitkomst u = lesmaker({QStringLiteral("--afdrukken"), lesMap, pdf});
        QCOMPARE(u.status, 2);
        QCOMPARE(u.uit, QString());
        // Only the start is compared, which leaves room for a further cause after the reason.
        QVERIFY2(u.fout.startsWith(QStringLiteral("kwekelo-lesmaker: ") + reden), qPrintable(u.fout));
        QVERIFY2(u.fout.endsWith(QStringLiteral("\nEr is niets afgedrukt.\n")), qPrintable(u.fout));
        QCOMPARE(u.fout.count(QLatin1Char('\n')), 2);
        QCOMPARE(QDir(werk_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), voor);
        // The listings compare names only; this makes sure the folder given as the PDF was not
        // replaced by a file of that name.
        QVERIFY(QFileInfo(leeg()).isDir());
    }

private:
    QString leeg() const { return werk_.filePath(QStringLiteral("leeg")); }
};

// No QGuiApplication is needed: the test itself only fills and reads images, and the printing is
// done by the child process.
QTEST_GUILESS_MAIN(TestLesAfdruk)
#include "tst_lesafdruk.moc"
