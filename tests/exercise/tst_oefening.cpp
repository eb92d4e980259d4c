// Both exercise screens driven as a child would: clicks on words, capsules
// and pictures, the countdown's ticks, the settings panel, the end of a
// series, and broken content that must never end the program.
#include <algorithm>

#include <QApplication>
#include <QBuffer>
#include <QtTest>

#include <random>

#include "exercise/Oefeningen.h"
#include "exercise/frmKwekelo1.h"
#include "exercise/frmKwekelo2.h"
#include "media/MuziekBediening.h"
#include "media/frmMuziek.h"
#include "support/Getoond.h"
#include "support/SchermOpzet.h"

namespace {

// The event goes straight to `w`, whatever lies over it, so a click here says nothing about
// stacking; iconenBovenop checks that with childAt instead. A null point means the centre, and
// QPoint(0, 0) is null too: a click on the very corner can't be asked for, which is why the rim of
// a capsule is clicked at (4, 4).
void klik(QWidget* w, QPoint plek = QPoint())
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, plek.isNull() ? w->rect().center() : plek);
}

// Finds the right button by its word: lblOplossing already carries the right word as its caption
// while it is still hidden during the question. If two buttons had the same word, the first would
// be returned; -1 means that no button has it, so a caller that indexes with the result depends on
// the word being there.
int juisteKnop(const frmKwekelo1& s)
{
    for (int i = 0; i < 4; ++i) {
        if (s.lblAntwoord[i]->caption() == s.lblOplossing->caption())
            return i;
    }
    return -1;
}

// Reads captions, not visibility, so the line can be compared while the score is hidden, as on the
// start screen after a series.
QString scoreRegel(const frmOefening& s)
{
    return s.lblScore->caption() + QStringLiteral(" op ") + s.lblMaxScore->caption();
}

// QImage's == also compares the format, so both overloads convert to ARGB32; otherwise equal
// pixels from a pixmap and from a file could count as different.
QImage beeld(const QPixmap& plaatje)
{
    return plaatje.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The file's side of the same comparison, read and decoded anew at each call, so it shows what is
// on disk at that moment.
QImage beeld(const QString& pad)
{
    return QImage(pad).convertToFormat(QImage::Format_ARGB32);
}

// What the countdown's labels say.
QString klok(const frmOefening& s)
{
    // The labels stand on the screen in the order lblTijd3, lblTijd, lblTijd2, and their numbering
    // does not follow it. At ten seconds this gives "Je hebt nog 10 seconden over".
    return s.lblTijd3->caption() + QLatin1Char(' ') + s.lblTijd->caption() + QLatin1Char(' ') + s.lblTijd2->caption();
}

// A photo-like PNG (noise) of the size of a lesson's pictures, or with
// `doorzichtig` a drawing's, whose edge and speckles let the background
// through; `kapot` breaks its data inside and keeps its header and its end
// whole, so that only decoding it finds the fault.
QByteArray ruisPng(int zaad, bool kapot = false, bool doorzichtig = false)
{
    // The border and the damage below are written for this size. The local `beeld` hides the
    // functions of that name for the rest of this function.
    QImage beeld(500, 480, doorzichtig ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Seeded with `zaad`, so the same arguments give the same pixels again, while another number
    // gives another picture. The tests depend on both: a stale picture must differ from the new
    // file, and a fresh one must equal it.
    std::mt19937 toeval(static_cast<unsigned>(zaad));
    for (int y = 0; y < beeld.height(); ++y) {
        auto* regel = reinterpret_cast<QRgb*>(beeld.scanLine(y));
        for (int x = 0; x < beeld.width(); ++x) {
            // A border of 40 pixels on all four sides: 460 is 500 - 40 and 440 is 480 - 40. These
            // numbers must change along with the size of the image.
            const bool rand = x < 40 || y < 40 || x >= 460 || y >= 440;
            // Inside the border about one pixel in five gets a random alpha, the rest stay opaque;
            // the border is wholly transparent. Without `doorzichtig` no number is drawn here, so
            // the red noise of the two kinds differs for the same seed.
            const int alfa = !doorzichtig ? 255 : rand ? 0 : toeval() % 5 == 0 ? int(toeval() % 256) : 255;
            // Random red keeps the PNG from compressing to almost nothing; green and blue are
            // plain ramps that wrap at 256. The seed shifts the green one: for seed 6, x = 10
            // gives 250 and x = 20 gives 260 % 256 = 4.
            regel[x] = qRgba(int(toeval() % 256), (x + zaad * 40) % 256, (y * 3) % 256, alfa);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    if (kapot) {
        // Flips bits in 64 bytes from one third of the file on. XOR with a nonzero value changes
        // each byte it touches, and with this much noise a third of the file lies deep in the
        // image data, far from the header and from the end chunk.
        for (qsizetype i = bytes.size() / 3; i < bytes.size() / 3 + 64; ++i)
            bytes[i] = char(bytes[i] ^ 0x5a);
    }
    return bytes;
}

} // namespace

// Each test opens a screen on the fixture's content, acts through klik or by calling tmrTijd_Timer
// itself, and then reads the controls, the recorded dialogs, the navigator's log and the sounds
// played. The screens run their dialogs inside the click or tick that causes them, so what must
// hold under a dialog or during a sound is checked from a hook, not after the call.
class TestOefening : public QObject, protected SchermOpzet {
    Q_OBJECT

    std::unique_ptr<ZaadToeval> zaad;
    // Built from `*zaad`, so it is declared after it and is destroyed before it; cleanup keeps the
    // same order.
    std::unique_ptr<Environment> zaadOmgeving;

    // The landscape the set-up drew: the number of the file its picture
    // equals, 0 when it equals none.
    int landschap(const frmOefening& s) const
    {
        const QImage getoond = beeld(s.img01->picture());
        for (int n = 1; n <= 12; ++n) {
            // The first match counts, so the twelve landscapes of the fixture must differ in their
            // pixels, or a higher number would be reported as a lower one.
            if (getoond == beeld(content->pad(QStringLiteral("Beeld/landschap%1.jpg").arg(n))))
                return n;
        }
        return 0;
    }

    // The question on the screen is line `regel` of the fixture's file: the
    // right word w<regel> at position (regel - 1) % 4, and its pictures.
    void toontRegel(frmOefening* s, int regel) const
    {
        // A failing QCOMPARE or QVERIFY leaves only this helper and not the test that called it. A
        // caller that must stop there has to ask QTest::currentTestFailed() afterwards.
        const QString woord = QStringLiteral("w%1").arg(regel);
        const int plek = (regel - 1) % 4;
        auto plaatje = [this](int p) { return content->pad(QStringLiteral("Beeld/p%1.gif").arg(p)); };
        if (auto* s1 = qobject_cast<frmKwekelo1*>(s)) {
            QCOMPARE(s1->lblOplossing->caption(), woord);
            QCOMPARE(s1->lblAntwoord[plek]->caption(), woord);
            QVERIFY(toontBestand(s1->imgAfbeelding, plaatje((regel - 1) % 8 + 1)));
        } else {
            auto* s2 = als<frmKwekelo2>(s);
            QCOMPARE(s2->lblAntwoord->caption(), woord);
            QCOMPARE(s2->txtAntwoord, QString::number(plek + 1));
            for (int k = 0; k < 4; ++k)
                QVERIFY(toontBestand(s2->imgAntwoord[k], plaatje((regel + k) % 8 + 1)));
        }
    }

    // Takes the exercise's number from the class name in the meta-object, so a test names only the
    // screen's type. T must have its own Q_OBJECT, or the name would be its base's. The
    // static_cast is not checked at run time: it holds as long as schermNummer and openOefening
    // agree on which class belongs to a number.
    template <typename T> T* open()
    {
        return static_cast<T*>(openOefening(schermNummer(QLatin1String(T::staticMetaObject.className()))));
    }

    // The recorded dialogs also include the question at the end of a series; filtering on `soort`
    // lets a test count error messages alone, in the order they came.
    QStringList problemen() const
    {
        QStringList out;
        for (const auto& v : env->dialogs.gevraagd) {
            if (v.soort == QLatin1String("probleem"))
                out << v.tekst;
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase() { initTestApplication(); }

    // Qt Test runs this before each test function and before each row of a data-driven one, so
    // files changed or draws scripted for one row have to be set again for the next.
    void init() { zetOp(); }

    // Runs after a failed test as well. A failure halfway through reeksenMetEchteTrekkingen leaves
    // a screen open that was given zaadOmgeving, so the screens close first, then the environment
    // goes, and last the generator it was built from.
    void cleanup()
    {
        closeAllScreens();
        zaadOmgeving.reset();
        zaad.reset();
    }

    // The state before a series: the start picture and "Starten" show, everything that belongs to
    // a question is hidden, and the gate for answers is closed. GeluidGoed and GeluidFout hold the
    // bytes of the wav files themselves, so they can be compared with what was played.
    void startScherm()
    {
        auto* s = open<frmKwekelo1>();
        QCOMPARE(s->caption(), QStringLiteral("  KWEKELO  1"));
        QVERIFY(s->img01->isVisible() && !s->img02->isVisible());
        QVERIFY(s->cmdStarten->isVisible() && s->cmdStarten->isEnabled());
        QVERIFY(!s->cmdVolgende->isVisible() && !s->lblScore->isVisible() && !s->ogen().fraOgen->isVisible());
        QVERIFY(s->chkTijd->isChecked() && s->chkGeluid->isChecked());
        QCOMPARE(s->GeluidGoed, FixtureContent::goedWav());
        QCOMPARE(s->GeluidFout, FixtureContent::foutWav());
        QVERIFY(!s->reeks().MagAntwoorden());
    }

    void iconenBovenop_data() { elkeOefening(); }
    void iconenBovenop()
    {
        // Each icon of the bar is what a click at its centre hits, on the
        // start screen and during a question.
        QFETCH(int, oefening);
        frmOefening* s = openOefening(oefening);
        // The first pass looks at the start screen; the click on "Starten" at its end puts the
        // question on the screen for the second.
        for (int stap = 0; stap < 2; ++stap) {
            for (QWidget* icoon :
                 {static_cast<QWidget*>(s->muziekBediening()->imgMuziek),
                  static_cast<QWidget*>(s->muziekBediening()->imgMuziek2), static_cast<QWidget*>(s->imgHelp),
                  static_cast<QWidget*>(s->imgInstellen), static_cast<QWidget*>(s->imgSluiten)}) {
                // childAt gives the topmost visible child at a point in the screen's own
                // coordinates. An icon's geometry is relative to its parent, so this works for
                // icons that are direct children of the screen.
                QVERIFY2(s->childAt(icoon->geometry().center()) == icoon, qPrintable(icoon->objectName()));
            }
            klik(s->cmdStarten);
        }
    }

    // A whole series with known right and wrong answers, checking after each one the score, the
    // sound, the marks and the gate. Which word is right is read from the screen, so the test does
    // not depend on the order in which the lines are asked.
    void heleReeksOefening1()
    {
        auto* s = open<frmKwekelo1>();
        klik(s->cmdStarten);
        QVERIFY(s->reeks().MagAntwoorden());
        QCOMPARE(s->lblVraag1->caption(), QStringLiteral("Welke groente is dit ?"));
        QCOMPARE(scoreRegel(*s), QStringLiteral("0 op 0"));
        QVERIFY(s->ogen().fraOgen->isVisible() && s->img02->isVisible() && !s->img01->isVisible());

        bool feedbackOnderBericht = false;
        // The tenth click opens the end message before it returns, and with the answer Nee the
        // screen is closed by then. Whether the feedback was visible under the message can
        // therefore be seen only from this hook.
        env->dialogs.tijdensDialoog = [&] {
            feedbackOnderBericht = s->isVisible() && s->imgControle->isVisible() && s->lblOplossing->isVisible();
        };
        int goed = 0;
        for (int vraag = 0; vraag < 10; ++vraag) {
            const int juist = juisteKnop(*s);
            QVERIFY(juist >= 0);
            const QString woord = s->lblOplossing->caption();
            QVERIFY(!s->lblOplossing->isVisible());
            // QPixmap copies share their cacheKey, so equal keys mean that the control holds this
            // very picture and not just one that looks like it. The marks and faces below are
            // compared in the same way.
            for (ImageControl* knop : s->imgAntwoord)
                QCOMPARE(knop->picture().cacheKey(), s->imgStart.cacheKey());
            // Questions 1, 4 and 7, counted from 0, are answered wrong, so the series ends with 7
            // points out of 10. A wrong answer takes the place after the right one, and from the
            // last place it wraps to the first.
            const bool maakGoed = vraag % 3 != 1;
            const int knop = maakGoed ? juist : (juist + 1) % 4;
            // Even questions are answered on the word and odd ones on the capsule around it. Wrong
            // answers fall in both groups (4 on the word, 1 and 7 on the capsule), so both ways of
            // answering are judged both right and wrong.
            if (vraag % 2 == 0)
                klik(s->lblAntwoord[knop]);
            else
                klik(s->imgAntwoord[knop], QPoint(4, 4)); // the rim of the capsule, outside the word
            goed += maakGoed;

            QCOMPARE(s->reeks().Aantal(), vraag + 1);
            QCOMPARE(scoreRegel(*s), QStringLiteral("%1 op %2").arg(goed).arg(vraag + 1));
            QCOMPARE(geluid.gespeeld.last(), maakGoed ? FixtureContent::goedWav() : FixtureContent::foutWav());
            QCOMPARE(s->imgAntwoord[knop]->picture().cacheKey(), (maakGoed ? s->imgJuist : s->imgFout2).cacheKey());
            QCOMPARE(s->imgControle->picture().cacheKey(), (maakGoed ? s->imgGoed : s->imgFout).cacheKey());
            if (vraag < 9) { // the tenth is checked under the end message below
                QVERIFY(s->imgControle->isVisible());
                QVERIFY(s->lblOplossing->isVisible() && s->lblOplossing2->isVisible());
            }
            QCOMPARE(s->lblOplossing->caption(), woord);
            for (ImageControl* k : s->imgAntwoord)
                QVERIFY(!k->isEnabled());
            QVERIFY(!s->reeks().MagAntwoorden());
            if (vraag < 9) {
                QVERIFY(s->cmdVolgende->isVisible() && s->cmdVolgende->isEnabled());
                QVERIFY(env->dialogs.gevraagd.isEmpty());
                klik(s->cmdVolgende);
                QVERIFY(!s->cmdVolgende->isVisible());
            }
        }
        QCOMPARE(geluid.gespeeld.size(), 10);
        QVERIFY(feedbackOnderBericht);
        QVERIFY(!s->cmdVolgende->isVisible());
        QCOMPARE(env->dialogs.gevraagd.size(), 1);
        QCOMPARE(env->dialogs.gevraagd[0].titel, QStringLiteral("EINDE !"));
        QVERIFY(env->dialogs.gevraagd[0].tekst.contains(QStringLiteral("Je hebt %1 punten behaald.").arg(goed)));
        // No answer scripted: Nee, back to the menu.
        QCOMPARE(env->navigator.log, QStringList{QStringLiteral("verlaat")});
        QVERIFY(s->isClosed());
    }

    // After Ja the same screen goes back to its start with the score at zero, ready for another
    // series. The count of 1 after the next answer shows that the ten answers of the first series
    // are gone.
    void jaBegintOpnieuw()
    {
        auto* s = open<frmKwekelo2>();
        // Answers the end message with Ja; with nothing scripted it would be Nee and the screen
        // would close.
        env->dialogs.janee = {true};
        s->chkGeluid->setChecked(false);
        klik(s->cmdStarten);
        for (int vraag = 0; vraag < 10; ++vraag) {
            klik(s->imgAntwoord[0]);
            if (vraag < 9)
                klik(s->cmdVolgende);
        }
        QVERIFY(geluid.gespeeld.isEmpty()); // sounds switched off
        QVERIFY(!s->isClosed());
        QVERIFY(env->navigator.log.isEmpty());
        QVERIFY(s->cmdStarten->isVisible());
        QCOMPARE(scoreRegel(*s), QStringLiteral("0 op 0"));
        QVERIFY(!s->lblScore->isVisible());
        QVERIFY(!s->chkGeluid->isChecked()); // the settings hold for the next series
        klik(s->cmdStarten);
        klik(s->imgAntwoord[0]);
        QCOMPARE(s->reeks().Aantal(), 1);
    }

    void oefening2OordeelEnOplossing()
    {
        auto* s = open<frmKwekelo2>();
        klik(s->cmdStarten);
        QCOMPARE(s->lblVraag1->caption(), QStringLiteral("Welke afbeelding hoort bij"));
        QCOMPARE(s->lblAntwoord->caption(), QStringLiteral("w1"));
        QCOMPARE(s->txtAntwoord, QStringLiteral("1"));
        QCOMPARE(s->imgAntwoord[2]->tag(), QStringLiteral("3"));
        QVERIFY(!s->imgOplossing->isVisible());
        klik(s->lblAntwoord); // the word itself does nothing
        QCOMPARE(s->reeks().Aantal(), 0);
        klik(s->imgAntwoord[0]);
        QCOMPARE(scoreRegel(*s), QStringLiteral("1 op 1"));
        QVERIFY(s->imgOplossing->isVisible());
        QVERIFY(toontBestand(s->imgOplossing, content->pad(QStringLiteral("Beeld/p2.gif"))));
        QVERIFY(toontBestand(s->imgAntwoord[0], content->pad(QStringLiteral("Beeld/p2.gif"))));
        klik(s->imgAntwoord[1]); // after the judging nothing counts
        QCOMPARE(s->reeks().Aantal(), 1);

        klik(s->cmdVolgende); // line 3: picture 3 is right
        QVERIFY(!s->imgOplossing->isVisible() && s->txtOplossing.isEmpty());
        klik(s->imgAntwoord[1]);
        QCOMPARE(scoreRegel(*s), QStringLiteral("1 op 2"));
        QCOMPARE(s->imgControle->picture().cacheKey(), s->imgFout.cacheKey());
        QVERIFY(toontBestand(s->imgOplossing, content->pad(QStringLiteral("Beeld/p6.gif"))));
    }

    // A teacher's photo (a JPEG: nothing in it lets anything through) shows
    // in its own shape, as large as fits, centred in its box: a box of
    // another shape does not stretch it. A picture with transparency fills
    // its box, as the shipped drawings always have, so those look as ever.
    void lesFotoInZijnVorm_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QString>("extensie");
        QTest::addColumn<bool>("eigenVorm");
        for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
            QTest::addRow("oefening %d, JPEG", rij.nummer) << rij.nummer << ".jpg" << true;
            QTest::addRow("oefening %d, PNG met een doorzichtige rand", rij.nummer) << rij.nummer << ".png" << false;
        }
    }
    void lesFotoInZijnVorm()
    {
        QFETCH(int, oefening);
        QFETCH(QString, extensie);
        QFETCH(bool, eigenVorm);
        // Twice as wide as high, red to its edges (the PNG's outer pixels transparent).
        const bool jpeg = extensie == QLatin1String(".jpg");
        // The format decides what is tested: RGB32 has no alpha channel, while the ARGB32 image
        // gets a transparent first and last row, which is enough to make it a picture with
        // transparency.
        QImage foto(200, 100, jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        foto.fill(Qt::red);
        if (!jpeg) {
            for (int x = 0; x < foto.width(); ++x)
                foto.setPixel(x, 0, qRgba(0, 0, 0, 0)), foto.setPixel(x, foto.height() - 1, qRgba(0, 0, 0, 0));
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        foto.save(&buffer, jpeg ? "JPEG" : "PNG");
        for (int i = 1; i <= 8; ++i)
            content->schrijf(QStringLiteral("Beeld/p%1").arg(i) + extensie, bytes);
        // The question file has to name the new files, so each ".gif" in it becomes the extension
        // of this row. All eight pictures exist under that extension, whichever line is asked.
        content->schrijf(vraagBestand(oefening), FixtureContent::vragen(oefening).replace(".gif", extensie.toLatin1()));

        frmOefening* s = openOefening(oefening);
        klik(s->cmdStarten);
        QVERIFY(problemen().isEmpty());
        // A margin instead of pure red, because JPEG is lossy and scaling blends colours.
        const auto rood = [](QRgb kleur) { return qRed(kleur) > 200 && qGreen(kleur) < 60 && qBlue(kleur) < 60; };
        // The boxes that show the photo now, each as the child sees it: the screen's pixels there.
        const auto bekijk = [&](QStringList& vakken) {
            for (ImageControl* vak : s->findChildren<ImageControl*>()) {
                if (!vak->isVisible() || !vak->keepsOpaqueShape() || vak->picture().isNull())
                    continue;
                vakken << vak->objectName();
                const QImage getoond = s->grab(QRect(vak->mapTo(s, QPoint()), vak->size())).toImage();
                // Sizes come from the grabbed image and not from the control: on a screen with a
                // device pixel ratio above 1 the image has more pixels than the control has units.
                const int b = getoond.width(), h = getoond.height();
                // The photo is twice as wide as high, so at full width it needs only b / 2 of the
                // height. In a box of 100 by 100 it covers rows 25 to 74: the centre is red, rows
                // 12 and 87 are background. A picture that fills the box is red there too, and
                // that is what the last two checks tell apart. A box of nearly the photo's shape
                // could not show the difference.
                QVERIFY2(h > b / 2 + 8, qPrintable(vak->objectName())); // a box of another shape
                QVERIFY2(rood(getoond.pixel(b / 2, h / 2)), qPrintable(vak->objectName()));
                QVERIFY(rood(getoond.pixel(b / 10, h / 2)) && rood(getoond.pixel(b * 9 / 10, h / 2)));
                QVERIFY2(rood(getoond.pixel(b / 2, h / 8)) == !eigenVorm, qPrintable(vak->objectName()));
                QVERIFY2(rood(getoond.pixel(b / 2, h * 7 / 8)) == !eigenVorm, qPrintable(vak->objectName()));
            }
        };
        QStringList gevraagd, beantwoord;
        bekijk(gevraagd);
        // The checks inside `bekijk` return from the lambda only, so the failure has to be asked
        // for here. An empty list would mean that no box was looked at and that nothing was
        // tested.
        QVERIFY(!QTest::currentTestFailed() && !gevraagd.isEmpty());
        // Answered: the right picture shown again (exercise 2's small one) in the same way.
        klik(s->imgAntwoord[juistePlek(*s)]);
        bekijk(beantwoord);
        QVERIFY(beantwoord.size() >= gevraagd.size());
    }

    // Every landscape can be drawn, the last one too: landscape n for a draw
    // r with n - 1 <= 12 r < n.
    void landschappen_data()
    {
        // Draws in the middle of each twelfth: (n - 0.5) / 12 is about 0.042 for landscape 1 and
        // 0.958 for landscape 12. The exercises take turns through n % oefeningen + 1, while the
        // lowest draw is tried on exercise 1 and the highest on every exercise.
        QTest::addColumn<int>("oefening");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("nummer");
        const int oefeningen = int(Oefeningen::alle().size());
        for (int n = 1; n <= 12; ++n)
            QTest::addRow("landschap %d", n) << (n % oefeningen + 1) << (n - 0.5) / 12 << n;
        QTest::newRow("r 0, oefening 1") << 1 << 0.0 << 1;
        // 12 * 0.99999 = 11.99988, still below 12, so this must give the last landscape and not
        // ask for a thirteenth.
        for (const Oefeningen::Oefening& rij : Oefeningen::alle())
            QTest::addRow("r net onder 1, oefening %d", rij.nummer) << rij.nummer << 0.99999 << 12;
    }
    void landschappen()
    {
        QFETCH(int, oefening);
        QFETCH(double, r);
        QFETCH(int, nummer);
        // Has to be set before the screen opens, since the set-up takes this draw for its
        // landscape.
        env->random.trekkingen = {r};
        frmOefening* s = openOefening(oefening);
        QVERIFY(problemen().isEmpty());
        QVERIFY(s->img01->isVisible());
        QCOMPARE(landschap(*s), nummer);
    }

    // Series played with real random draws: whatever line the walk picks,
    // the screen asks that line, judges the answer and shows its solution.
    // Over the seeds of a row every line 1 to 37 is asked, and the right
    // answer stands at each of the four places answered right, wrong and not
    // in time.
    void reeksenMetEchteTrekkingen_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QList<quint32>>("zaden");
        // Seeds 1, 2, 6 and 12 alone reach every line and every place; the
        // others play what a child meets between those.
        const QList<quint32> zaden = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        for (const Oefeningen::Oefening& rij : Oefeningen::alle())
            QTest::addRow("oefening %d", rij.nummer) << rij.nummer << zaden;
    }
    // Plays two series per seed on one screen and works out from the line number alone what must
    // be on it. The program's draws and the child's choices both follow from the seed, so a
    // failure, reported with its seed, can be repeated.
    void reeksenMetEchteTrekkingen()
    {
        QFETCH(int, oefening);
        QFETCH(QList<quint32>, zaden);
        enum { Goed, Fout, TijdOm };
        QSet<int> regels;
        QSet<int> plekEnUitkomst; // place * 3 + outcome
        for (const quint32 z : zaden) {
            const QByteArray wie = QByteArray("zaad ") + QByteArray::number(z);
            zaad = std::make_unique<ZaadToeval>(z);
            zaadOmgeving =
                std::make_unique<Environment>(Environment{env->navigator, env->dialogs, env->platform, *zaad});
            // A generator of its own, so the child's choices do not use up draws of the screen's
            // generator and shift the lines it picks.
            std::mt19937 kind(z);               // the child's answers
            env->dialogs.janee = {true, false}; // a second series, then back to the menu
            // The log is emptied per seed, as each run ends with its own single "verlaat".
            env->navigator.log.clear();
            frmOefening* s = openOefening(oefening, Opening::Getoond, zaadOmgeving.get());
            for (int reeks = 0; reeks < 2; ++reeks) {
                QVERIFY2(landschap(*s) > 0, wie.constData());
                klik(s->cmdStarten);
                for (int vraag = 1; vraag <= 10; ++vraag) {
                    const int regel = s->reeks().volgorde().RegelNr;
                    QVERIFY2(regel >= 1 && regel <= 37, wie.constData());
                    toontRegel(s, regel);
                    if (QTest::currentTestFailed())
                        QFAIL(wie.constData());
                    regels << regel;
                    const int plek = (regel - 1) % 4;
                    const int keuze = int(kind() % 5); // 4: no answer in time
                    const int uitkomst = keuze == 4 ? TijdOm : keuze == plek ? Goed : Fout;
                    // Taken before the answer, so the check can ask for exactly one point more
                    // after a right answer and none after the other two outcomes.
                    const int score = s->reeks().Score();
                    bool oplossingGezien = false;
                    // Holds everything that must show once the question is judged. It is called
                    // after the click, or from the end message at the tenth question, and
                    // oplossingGezien tells whether it ran at all.
                    auto oplossing = [&] {
                        oplossingGezien = true;
                        QCOMPARE(s->reeks().Aantal(), vraag);
                        QCOMPARE(s->reeks().Score(), score + (uitkomst == Goed));
                        QCOMPARE(s->imgControle->picture().cacheKey(),
                                 (uitkomst == Goed ? s->imgGoed : s->imgFout).cacheKey());
                        QVERIFY(s->lblOplossing2->isVisible());
                        if (auto* s1 = qobject_cast<frmKwekelo1*>(s)) {
                            QVERIFY(s1->lblOplossing->isVisible());
                            QCOMPARE(s1->lblOplossing->caption(), QStringLiteral("w%1").arg(regel));
                            for (int k = 0; k < 4; ++k) {
                                // Only the chosen button gets a mark. After a time-out keuze is 4,
                                // which equals no k, so all four must still have the neutral
                                // picture.
                                const QPixmap& merk = k != keuze         ? s1->imgStart
                                                      : uitkomst == Goed ? s1->imgJuist
                                                                         : s1->imgFout2;
                                QCOMPARE(s1->imgAntwoord[k]->picture().cacheKey(), merk.cacheKey());
                            }
                        } else {
                            auto* s2 = als<frmKwekelo2>(s);
                            QVERIFY(s2->imgOplossing->isVisible());
                            QVERIFY(toontBestand(
                                s2->imgOplossing,
                                content->pad(QStringLiteral("Beeld/p%1.gif").arg((regel + plek) % 8 + 1))));
                        }
                    };
                    // At the tenth question the end message opens inside the click or the last
                    // tick, and when that returns the feedback has made way for the start screen
                    // or the menu. The lambda refers to variables of this round of the loop, so
                    // the hook is cleared again for the other questions and after the series.
                    env->dialogs.tijdensDialoog = vraag == 10 ? std::function<void()>(oplossing) : nullptr;
                    if (keuze == 4) {
                        for (int tik = 0; tik < 10; ++tik)
                            s->tmrTijd_Timer();
                    } else {
                        klik(s->imgAntwoord[keuze]);
                    }
                    if (vraag < 10)
                        oplossing();
                    QVERIFY2(oplossingGezien && !QTest::currentTestFailed(), wie.constData());
                    // Gives each pair its own number from 0 to 11: plek 2 answered wrong is 2 * 3
                    // + 1 = 7. The loop at the end asks for all twelve.
                    plekEnUitkomst << plek * 3 + uitkomst;
                    if (vraag < 10)
                        klik(s->cmdVolgende);
                }
            }
            QVERIFY2(s->isClosed(), wie.constData());
            QCOMPARE(env->navigator.log, QStringList{QStringLiteral("verlaat")});
            env->dialogs.tijdensDialoog = nullptr;
            // The next round replaces `zaad` and the environment, so the screen that was opened
            // with them has to be gone first.
            closeAllScreens();
        }
        for (int regel = 1; regel <= 37; ++regel)
            QVERIFY2(regels.contains(regel), qPrintable(QStringLiteral("regel %1 nooit gevraagd").arg(regel)));
        // Keeps the list of seeds honest: if the draws or the walk change so that a place or an
        // outcome is no longer met, this fails instead of quietly testing less.
        for (int plek = 0; plek < 4; ++plek) {
            for (int uitkomst : {Goed, Fout, TijdOm}) {
                QVERIFY2(plekEnUitkomst.contains(plek * 3 + uitkomst),
                         qPrintable(QStringLiteral("plek %1, uitkomst %2 nooit gezien").arg(plek + 1).arg(uitkomst)));
            }
        }
    }

    // The gate closes at the first answer, whether it came through a word or a capsule. Three
    // clicks therefore count as one answer and give one sound.
    void hekSluitNaEersteKlik()
    {
        auto* s = open<frmKwekelo1>();
        klik(s->cmdStarten);
        klik(s->lblAntwoord[0]);
        klik(s->lblAntwoord[1]);
        klik(s->imgAntwoord[2]);
        QCOMPARE(s->reeks().Aantal(), 1);
        QCOMPARE(geluid.gespeeld.size(), 1);
    }

    // The order within an answer is count, sound, then score and face. The starting values are
    // chosen so that the test also fails when no sound is played: the face would still count as
    // visible and the score line would be empty.
    void geluidVoorDeRest()
    {
        auto* s = open<frmKwekelo1>();
        klik(s->cmdStarten);
        bool gezichtTijdensGeluid = true;
        QString scoreTijdensGeluid;
        geluid.tijdensSpelen = [&] {
            gezichtTijdensGeluid = s->imgControle->isVisible();
            scoreTijdensGeluid = scoreRegel(*s);
        };
        klik(s->lblAntwoord[juisteKnop(*s)]);
        QVERIFY(!gezichtTijdensGeluid);
        QCOMPARE(scoreTijdensGeluid, QStringLiteral("0 op 1")); // the count grows first, the score after the sound
        QCOMPARE(scoreRegel(*s), QStringLiteral("1 op 1"));
    }

    // Closing is not an answer: no sound, no end message, just one "verlaat" in the log.
    void sluitenMiddenInEenVraag()
    {
        auto* s = open<frmKwekelo1>();
        klik(s->cmdStarten);
        klik(s->imgSluiten);
        QVERIFY(geluid.gespeeld.isEmpty());
        QVERIFY(env->dialogs.gevraagd.isEmpty());
        QCOMPARE(env->navigator.log, QStringList{QStringLiteral("verlaat")});
        QVERIFY(s->isClosed());
    }

    // Help leaves the question as it is: it can be opened again and the gate stays open for an
    // answer.
    void helpIcoon()
    {
        auto* s = open<frmKwekelo2>();
        klik(s->cmdStarten);
        klik(s->imgHelp);
        klik(s->imgHelp);
        QCOMPARE(env->navigator.log, QStringList({QStringLiteral("help"), QStringLiteral("help")}));
        QVERIFY(s->reeks().MagAntwoorden());
    }

    void aftellen_data() { elkeOefening(); }
    // The ticks are called directly, so nothing waits for real seconds. Nine of them take the
    // display from 10 to 1, and the tenth closes the question as a wrong answer: it counts, plays
    // the wrong sound and shows the solution, but stops the timer and marks no button.
    void aftellen()
    {
        QFETCH(int, oefening);
        frmOefening* s = openOefening(oefening);
        klik(s->cmdStarten);
        QVERIFY(s->tmrTijd->isActive());
        QVERIFY(s->lblTijd->isVisible() && s->lblTijd3->isVisible());
        QCOMPARE(s->lblTijd2->caption(), QStringLiteral("seconden over"));
        for (int tik = 1; tik <= 9; ++tik)
            s->tmrTijd_Timer();
        QCOMPARE(s->lblTijd->caption(), QStringLiteral("1"));
        QCOMPARE(s->lblTijd2->caption(), QStringLiteral("seconde over"));
        QVERIFY(geluid.gespeeld.isEmpty());
        s->tmrTijd_Timer();
        QCOMPARE(s->lblTijd->caption(), QStringLiteral("0"));
        QCOMPARE(s->lblTijd2->caption(), QStringLiteral("seconden over"));
        QVERIFY(!s->tmrTijd->isActive());
        QVERIFY(!s->reeks().MagAntwoorden());
        QCOMPARE(scoreRegel(*s), QStringLiteral("0 op 1"));
        QCOMPARE(geluid.gespeeld, QList<QByteArray>{FixtureContent::foutWav()});
        QCOMPARE(s->imgControle->picture().cacheKey(), s->imgFout.cacheKey());
        QVERIFY(s->lblOplossing2->isVisible() && s->cmdVolgende->isVisible());
        if (auto* s1 = qobject_cast<frmKwekelo1*>(s)) {
            QVERIFY(s1->lblOplossing->isVisible());
            for (ImageControl* knop : s1->imgAntwoord)
                QCOMPARE(knop->picture().cacheKey(), s1->imgStart.cacheKey()); // no button marked
        } else {
            QVERIFY(als<frmKwekelo2>(s)->imgOplossing->isVisible());
        }
        // A click that comes after the time-out is not judged again.
        klik(s->imgAntwoord[0]);
        QCOMPARE(s->reeks().Aantal(), 1);
        // The next question starts at 10 again.
        klik(s->cmdVolgende);
        QCOMPARE(s->lblTijd->caption(), QStringLiteral("10"));
        QCOMPARE(int(s->reeks().Tijd()), 10);
    }

    // The countdown's words at every moment an answer can come, and at the
    // start of the next question.
    void aftellenOpElkMoment_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<int>("over"); // seconds left when the answer comes; 0: none came
        QTest::addColumn<QString>("klok");
        const int oefeningen = int(Oefeningen::alle().size());
        // The plural moments are shared out over the exercises: t = 10 goes to exercise 1 and t =
        // 9 to exercise 2. The singular at 1 is its own case and is tried on every exercise.
        for (int t = 10; t >= 2; --t)
            QTest::addRow("antwoord bij %d", t)
                << (t % oefeningen + 1) << t << QStringLiteral("Je hebt nog %1 seconden over").arg(t);
        for (const Oefeningen::Oefening& rij : Oefeningen::alle())
            QTest::addRow("antwoord bij 1, oefening %d", rij.nummer)
                << rij.nummer << 1 << QStringLiteral("Je hebt nog 1 seconde over");
        QTest::newRow("tijd om") << 1 << 0 << "Je hebt nog 0 seconden over";
    }
    void aftellenOpElkMoment()
    {
        QFETCH(int, oefening);
        QFETCH(int, over);
        QFETCH(QString, klok);
        frmOefening* s = openOefening(oefening);
        const QString start = QStringLiteral("Je hebt nog 10 seconden over");
        klik(s->cmdStarten);
        // The column fetched above is also called `klok` and hides the function, hence the `::`.
        QCOMPARE(::klok(*s), start);
        // Ticks down to the wanted moment: with 3 seconds left that is 7 ticks, and with 0 it is
        // all ten, after which the time-out has judged the question itself.
        for (int tik = 0; tik < 10 - over; ++tik)
            s->tmrTijd_Timer();
        QCOMPARE(::klok(*s), klok);
        QCOMPARE(s->reeks().Aantal(), over == 0 ? 1 : 0);
        if (over > 0) {
            QVERIFY(s->reeks().MagAntwoorden());
            klik(s->imgAntwoord[0]);
            QCOMPARE(s->reeks().Aantal(), 1);
        }
        // The judged question keeps its last words; ticks change nothing.
        s->tmrTijd_Timer();
        QCOMPARE(::klok(*s), klok);
        QVERIFY(s->lblTijd->isVisible() && s->lblTijd2->isVisible() && s->lblTijd3->isVisible());
        klik(s->cmdVolgende);
        QCOMPARE(::klok(*s), start);
        QVERIFY(s->lblTijd->isVisible() && s->lblTijd2->isVisible() && s->lblTijd3->isVisible());
        QVERIFY(s->tmrTijd->isActive());
        s->tmrTijd_Timer();
        QCOMPARE(::klok(*s), QStringLiteral("Je hebt nog 9 seconden over"));
    }

    // Answered with one second left, the question must keep "1 seconde over". A late tick that
    // still counted would bring the display to 0 and judge the question a second time.
    void antwoordNaEenSecondeEnTijdNaHetAntwoord()
    {
        auto* s = open<frmKwekelo1>();
        klik(s->cmdStarten);
        for (int tik = 1; tik <= 9; ++tik)
            s->tmrTijd_Timer();
        klik(s->lblAntwoord[0]);
        QVERIFY(s->tmrTijd->isActive()); // left running; its ticks find the gate closed
        s->tmrTijd_Timer();
        s->tmrTijd_Timer();
        QCOMPARE(s->lblTijd->caption(), QStringLiteral("1"));
        QCOMPARE(s->lblTijd2->caption(), QStringLiteral("seconde over"));
        QCOMPARE(s->reeks().Aantal(), 1);
    }

    // The last question can also be ended by the clock. The end message then comes from the tick,
    // once, and the question that ran out counts as one of the ten made.
    void tiendeVraagLooptAf()
    {
        auto* s = open<frmKwekelo2>();
        klik(s->cmdStarten);
        for (int vraag = 0; vraag < 9; ++vraag) {
            klik(s->imgAntwoord[3]);
            klik(s->cmdVolgende);
        }
        QVERIFY(env->dialogs.gevraagd.isEmpty());
        for (int tik = 0; tik < 10; ++tik)
            s->tmrTijd_Timer();
        QCOMPARE(env->dialogs.gevraagd.size(), 1);
        QVERIFY(env->dialogs.gevraagd[0].tekst.contains(QStringLiteral("Je hebt 10 oefeningen gemaakt.")));
    }

    // Opening the panel in the middle of a question gives up the series: the clock stops, the gate
    // closes, and closing the panel leads to the start screen with the score at zero. The boxes
    // take effect in the next series, but the countdown's labels vanish as soon as chkTijd is
    // switched off.
    void instellingen()
    {
        auto* s = open<frmKwekelo1>();
        klik(s->cmdStarten);
        s->tmrTijd_Timer();
        klik(s->imgInstellen);
        QVERIFY(!s->tmrTijd->isActive());
        QVERIFY(!s->reeks().MagAntwoorden());
        QVERIFY(s->fraInstellen->isVisible() && s->fraInstellen3->isVisible());
        QVERIFY(!s->cmdStarten->isVisible() && !s->cmdVolgende->isVisible());
        klik(s->lblAntwoord[0]);
        QCOMPARE(s->reeks().Aantal(), 0);

        s->chkTijd->click();
        QVERIFY(!s->lblTijd->isVisible() && !s->lblTijd2->isVisible() && !s->lblTijd3->isVisible());
        s->chkGeluid->click();
        klik(s->cmdInstellen);
        QVERIFY(!s->fraInstellen->isVisible());
        QVERIFY(s->cmdStarten->isVisible());
        QCOMPARE(scoreRegel(*s), QStringLiteral("0 op 0"));

        klik(s->cmdStarten);
        QVERIFY(!s->tmrTijd->isActive());
        QVERIFY(!s->lblTijd->isVisible());
        klik(s->lblAntwoord[1]);
        QCOMPARE(s->reeks().Aantal(), 1);
        QVERIFY(geluid.gespeeld.isEmpty());
    }

    // The two boxes of the settings panel in every combination: each one
    // switches its own thing and nothing else.
    void instellingenTabel_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<bool>("tijd");
        QTest::addColumn<bool>("geluiden");
        QTest::addColumn<int>("voorlezen"); // -1: no voices, so no box; 0: off; 1: on
        // Twelve rows for each exercise: two states of the clock times two of the sounds times
        // three of the reading aloud.
        for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
            const int oef = rij.nummer;
            for (bool tijd : {true, false}) {
                for (bool geluiden : {true, false}) {
                    for (int voorlezen : {1, 0, -1}) {
                        QTest::addRow("oefening %d, tijd %s, geluiden %s, voorlezen %s", oef, tijd ? "aan" : "uit",
                                      geluiden ? "aan" : "uit",
                                      voorlezen < 0 ? "zonder stemmen"
                                      : voorlezen   ? "aan"
                                                    : "uit")
                            << oef << tijd << geluiden << voorlezen;
                    }
                }
            }
        }
    }
    void instellingenTabel()
    {
        QFETCH(int, oefening);
        QFETCH(bool, tijd);
        QFETCH(bool, geluiden);
        QFETCH(int, voorlezen);
        // One recorded word is enough to make the box appear, so the file must exist before the
        // screen opens. Its sound does not matter here, and the folder is made first so that there
        // is a place to write it.
        if (voorlezen >= 0) {
            QVERIFY(QDir(content->root()).mkpath(QStringLiteral("Geluid/Woorden")));
            content->schrijf(QStringLiteral("Geluid/Woorden/w1.wav"), FixtureContent::goedWav());
        }
        frmOefening* s = openOefening(oefening);
        klik(s->imgInstellen);
        // The boxes start out checked, so one click switches a box off and a box that should stay
        // on is left alone.
        if (!tijd)
            s->chkTijd->click();
        if (!geluiden)
            s->chkGeluid->click();
        QCOMPARE(s->chkVoorlezen != nullptr, voorlezen >= 0);
        if (voorlezen == 0)
            s->chkVoorlezen->click();
        klik(s->cmdInstellen);
        QCOMPARE(s->chkTijd->isChecked(), tijd);
        QCOMPARE(s->chkGeluid->isChecked(), geluiden);
        if (s->chkVoorlezen)
            QCOMPARE(s->chkVoorlezen->isChecked(), voorlezen == 1);
        // Starts the record afresh, so that what counts below was said during the two questions.
        geluid.gezegd.clear();

        // Line 1 (right: place 1) answered wrong, then line 3 (right: place 3)
        // left to the clock, or answered right when there is no clock.
        const QList<QByteArray> gespeeld = {FixtureContent::foutWav(),
                                            tijd ? FixtureContent::foutWav() : FixtureContent::goedWav()};
        for (int vraag = 1; vraag <= 2; ++vraag) {
            klik(vraag == 1 ? s->cmdStarten : s->cmdVolgende);
            QVERIFY(s->reeks().MagAntwoorden());
            QCOMPARE(s->tmrTijd->isActive(), tijd);
            QCOMPARE(s->lblTijd->isVisible(), tijd);
            QCOMPARE(s->lblTijd2->isVisible(), tijd);
            QCOMPARE(s->lblTijd3->isVisible(), tijd);
            if (vraag == 1) {
                klik(s->imgAntwoord[1]);
            } else if (tijd) {
                for (int tik = 0; tik < 10; ++tik)
                    s->tmrTijd_Timer();
            } else {
                klik(s->imgAntwoord[2]);
            }
            QCOMPARE(s->reeks().Aantal(), vraag);
            QCOMPARE(s->reeks().Score(), vraag == 2 && !tijd ? 1 : 0);
            // After question 1 the list must hold one sound and after question 2 both, so an extra
            // or a missing sound shows at the question where it happens.
            QCOMPARE(geluid.gespeeld, geluiden ? gespeeld.mid(0, vraag) : QList<QByteArray>());
            if (!tijd)
                QVERIFY(!s->tmrTijd->isActive());
        }
        // A wrong answer shows the right word, and says it only with the box on.
        const bool gesproken = std::any_of(geluid.gezegd.cbegin(), geluid.gezegd.cend(),
                                           [](const QStringList& woorden) { return !woorden.isEmpty(); });
        // Entries without words do not count as speech. Without voices (-1) nothing may be said,
        // the same as with the box switched off.
        QCOMPARE(gesproken, voorlezen == 1);
    }

    void instellingenBeginnenEenNieuweReeks()
    {
        auto* s = open<frmKwekelo1>();
        env->random.trekkingen = {0.0, 0.0, 0.0};
        klik(s->cmdStarten);
        klik(s->lblAntwoord[0]);
        klik(s->cmdVolgende);
        QCOMPARE(int(s->reeks().volgorde().RegelNr), 3);
        klik(s->imgInstellen);
        const int herzaaid = env->random.herzaaid;
        env->random.trekkingen = {0.0, 0.9, 0.5};
        klik(s->cmdInstellen);
        klik(s->cmdStarten);
        QCOMPARE(int(s->reeks().volgorde().Stap), 5);
        QCOMPARE(int(s->reeks().volgorde().RegelNr), 19);
        QCOMPARE(env->random.herzaaid, herzaaid + 2); // the set-up and the first line
    }

    void kapotteInhoud_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QString>("bestand");   // file to change
        QTest::addColumn<QByteArray>("inhoud"); // its new bytes; empty: removed
        QTest::addColumn<bool>("alBijOpenen");  // the set-up already fails
        QTest::addColumn<QString>("melding");
        QTest::newRow("vragen ontbreken")
            << 1 << "Data/kwekelo1.txt" << QByteArray() << false << "Data/kwekelo1.txt: het bestand ontbreekt";
        QTest::newRow("36 regels") << 1 << "Data/kwekelo1.txt" << FixtureContent::vragen1(36) << false
                                   << "maar 36 regels";
        QTest::newRow("regel met vijf velden")
            << 2 << "Data/kwekelo2.txt" << QByteArray("w|\\Beeld\\p1.gif|a|b|1\r\n") + FixtureContent::vragen2(39)
            << false << "Data/kwekelo2.txt, regel 1: de regel heeft 5 velden";
        QTest::newRow("plaatje weg") << 1 << "Beeld/p3.gif" << QByteArray() << false << "p3.gif\" bestaat niet";
        QTest::newRow("geen plaatje") << 2 << "Beeld/p4.gif" << QByteArray("GIF89a kapot") << false
                                      << "p4.gif\" is geen plaatje";
        // The length is given because the data contains a zero byte; without it the array would
        // end after four bytes. The file starts as a JPEG does and then breaks off.
        QTest::newRow("afgebroken jpeg") << 1 << "Beeld/p2.gif" << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF", 10)
                                         << false << "p2.gif\" is geen plaatje";
        QTest::newRow("groenten6 weg") << 1 << "Beeld/groenten6.gif" << QByteArray() << true
                                       << "Beeld/groenten6.gif: het plaatje ontbreekt";
    }
    void kapotteInhoud()
    {
        QFETCH(int, oefening);
        QFETCH(QString, bestand);
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, alBijOpenen);
        QFETCH(QString, melding);
        if (inhoud.isEmpty())
            content->verwijder(bestand);
        else
            content->schrijf(bestand, inhoud);
        // Uses maakOefening and showScreen instead of `open`, because one of the rows expects the
        // opening itself to fail and its result is checked.
        frmOefening* s = maakOefening(oefening, env->environment, *muziek, geluid);
        const bool open = s->showScreen();
        QCOMPARE(open, !alBijOpenen);
        if (open)
            klik(s->cmdStarten);
        const QStringList meldingen = problemen();
        // Exactly one message, whichever step found the fault, and then the same way out as the
        // cross: back to the menu with the screen closed and the gate shut.
        QCOMPARE(meldingen.size(), 1);
        QVERIFY2(meldingen[0].contains(melding), qPrintable(meldingen[0]));
        QCOMPARE(env->navigator.log, QStringList{QStringLiteral("verlaat")});
        QVERIFY(s->isClosed());
        QVERIFY(!s->reeks().MagAntwoorden());
        QVERIFY(geluid.gespeeld.isEmpty());
    }

    // The pictures of the next question are made while the feedback shows;
    // what shows after "Volgende" is the file as it is then, drawn as the
    // whole picture would be, and a picture broken inside gives the check's
    // message, at the first question too.
    void volgendeVraagKlaargezet_data()
    {
        QTest::addColumn<QString>("bestand");   // a picture of line 1 or 3
        QTest::addColumn<bool>("naUitslag");    // changed after the judging
        QTest::addColumn<QByteArray>("inhoud"); // its bytes then
        QTest::addColumn<QString>("melding");   // empty: shown without one
        QTest::newRow("ongewijzigd") << "Beeld/p6.gif" << false << ruisPng(6) << "";
        QTest::newRow("doorzichtig") << "Beeld/p6.gif" << false << ruisPng(6, false, true) << "";
        QTest::newRow("na de uitslag veranderd") << "Beeld/p6.gif" << true << ruisPng(9) << "";
        QTest::newRow("na de uitslag binnenin kapot")
            << "Beeld/p6.gif" << true << ruisPng(9, true) << "p6.gif\" is geen plaatje";
        QTest::newRow("binnenin kapot") << "Beeld/p7.gif" << false << ruisPng(7, true) << "p7.gif\" is geen plaatje";
        QTest::newRow("eerste vraag binnenin kapot")
            << "Beeld/p3.gif" << false << ruisPng(3, true) << "p3.gif\" is geen plaatje";
    }
    void volgendeVraagKlaargezet()
    {
        QFETCH(QString, bestand);
        QFETCH(bool, naUitslag);
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, melding);
        for (int p : {4, 5, 6, 7})
            content->schrijf(QStringLiteral("Beeld/p%1.gif").arg(p), ruisPng(p));
        if (!naUitslag)
            content->schrijf(bestand, inhoud);
        auto* s = open<frmKwekelo2>();
        klik(s->cmdStarten);
        const bool eerste = bestand == QLatin1String("Beeld/p3.gif");
        if (!eerste) {
            QVERIFY(problemen().isEmpty());
            klik(s->imgAntwoord[0]);
            QVERIFY(s->cmdVolgende->isVisible());
            QVERIFY(!s->voorbereiding().leeg());
            if (naUitslag) {
                // Waits until the pictures have been made from the old file before it is replaced.
                // Otherwise the preparation might read the new bytes, and the test would no longer
                // show that an outdated picture is noticed.
                s->voorbereiding().wacht(); // made of the file as it was
                content->schrijf(bestand, inhoud);
            }
            klik(s->cmdVolgende); // line 3: p4 to p7
        }
        if (!melding.isEmpty()) {
            QCOMPARE(problemen().size(), 1);
            QVERIFY2(problemen()[0].contains(melding), qPrintable(problemen()[0]));
            QVERIFY(s->isClosed());
            QVERIFY(!s->reeks().MagAntwoorden());
            return;
        }
        QVERIFY(problemen().isEmpty());
        QCOMPARE(s->lblAntwoord->caption(), QStringLiteral("w3"));
        for (int k = 0; k < 4; ++k)
            QVERIFY2(toontBestand(s->imgAntwoord[k], content->pad(QStringLiteral("Beeld/p%1.gif").arg(k + 4))),
                     qPrintable(QString::number(k)));
        klik(s->imgAntwoord[2]);
        QVERIFY(toontBestand(s->imgOplossing, content->pad(QStringLiteral("Beeld/p6.gif"))));
    }

    void bestandVeranderdTijdensDeReeks()
    {
        auto* s = open<frmKwekelo1>();
        klik(s->cmdStarten);
        klik(s->lblAntwoord[0]);
        // Line 3 breaks after the series was checked.
        QList<QByteArray> regels = FixtureContent::vragen1().split('\n');
        regels[2] = "kapot\r";
        content->schrijf(QStringLiteral("Data/kwekelo1.txt"), regels.join('\n'));
        // The check at the start has already passed, so the fault can only come out when the next
        // line is read. It gives one message that names the line, and the screen closes as it does
        // for faults found earlier.
        klik(s->cmdVolgende);
        QCOMPARE(problemen().size(), 1);
        QVERIFY(problemen()[0].contains(QStringLiteral("Data/kwekelo1.txt, regel 3")));
        QVERIFY(s->isClosed());
        QVERIFY(!s->reeks().MagAntwoorden());
    }

    // Without its landscape the screen can't be set up: showScreen returns false and the message
    // names the file that was drawn.
    void zonderLandschappen()
    {
        for (int n = 1; n <= 12; ++n)
            content->verwijder(QStringLiteral("Beeld/landschap%1.jpg").arg(n));
        auto* s = maakOefening(2, env->environment, *muziek, geluid);
        QVERIFY(!s->showScreen());
        QCOMPARE(problemen().size(), 1);
        QVERIFY(problemen()[0].contains(QStringLiteral("Beeld/landschap1.jpg")));
    }

    // A missing sound, unlike a missing picture, is no problem to report: the bytes stay empty and
    // the series goes on.
    void geluidBestandenOntbreken()
    {
        content->verwijder(QStringLiteral("Geluid/goed.wav"));
        auto* s = open<frmKwekelo1>();
        QVERIFY(s->GeluidGoed.isEmpty());
        klik(s->cmdStarten);
        klik(s->lblAntwoord[juisteKnop(*s)]);
        QCOMPARE(scoreRegel(*s), QStringLiteral("1 op 1")); // silent, but judged as usual
        QVERIFY(problemen().isEmpty());
    }
};

// Supplies main with a QApplication, which the widgets need. The class is declared in a .cpp file,
// so the moc output has to be included after it.
QTEST_MAIN(TestOefening)
#include "tst_oefening.moc"
