#include "help/HelpRol.h"
#include "help/frmHelp.h"
#include "inhoud/Paden.h"
#include "support/Proefscherm.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// A content folder of our own with Data/Help.txt, and the window it opens.
struct Fixture {
    // The order of these members matters: environment refers into env, which therefore has to be
    // built first.
    QTemporaryDir map;
    FakeEnvironment env;
    Environment& environment = env.environment;
    // Becomes null by itself when the window is destroyed, so it tells whether the window still
    // exists.
    QPointer<frmHelp> help;

    // The content folder is a setting of the whole program, not of this object: with two fixtures
    // alive, as in sluiten(), the last one built decides where the text is read.
    Fixture()
    {
        QDir(map.path()).mkpath(QStringLiteral("Data"));
        Paden::zetInhoudsMap(map.path());
    }
    // The window goes first, while its environment and folder still exist. A window that is
    // already gone leaves null here, and deleting null does nothing.
    ~Fixture() { delete help.data(); }

    QStringList meldingen() const
    {
        QStringList teksten;
        for (const auto& vraag : env.dialogs.gevraagd)
            teksten << vraag.tekst;
        return teksten;
    }

    QString pad() const { return map.path() + QStringLiteral("/Data/Help.txt"); }
    // Replaces the whole file. A failed check leaves this helper and not the test that called it,
    // though the test is still marked as failed.
    void schrijf(const QByteArray& inhoud) const
    {
        QFile f(pad());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhoud);
    }
    void schrijfRegels(const QStringList& regels) const
    {
        // A line end follows the last line too. An empty list gives an empty file, of no lines.
        QByteArray inhoud;
        for (const QString& r : regels)
            inhoud += r.toUtf8() + "\r\n";
        schrijf(inhoud);
    }
    // Gives null when the window refused to open; the refusal is then in meldingen().
    frmHelp* open(QWidget* oefening = nullptr)
    {
        help = frmHelp::open(environment, oefening);
        return help.data();
    }
    // Ticks without the 100 ms between them. The window must be open, since the pointer is used
    // unchecked.
    void tikken(int n)
    {
        for (int i = 0; i < n; ++i)
            help->tmrVeld_Timer();
    }
};

// What picEinde shows inside its border.
QImage binnen(frmHelp& help)
{
    // The 561 x 281 picture less a border of two pixels on each side leaves 557 x 277. The fixed
    // format matters as well: images of different formats do not compare as equal.
    return help.picEinde->grab()
        .toImage()
        .convertToFormat(QImage::Format_RGB32)
        .copy(Tekenvak::kRand, Tekenvak::kRand, 557, 277);
}

QImage verloopBeeld(frmHelp& help)
{
    return help.picBackBuffer->beeld().convertToFormat(QImage::Format_RGB32);
}

QImage zwartBeeld()
{
    QImage zwart(557, 277, QImage::Format_RGB32);
    zwart.fill(Qt::black);
    return zwart;
}

// Nothing but upright strokes. The colour check needs at least one pixel in the exact text colour,
// not blended with the gradient at an edge.
constexpr const char* kRegel = "IIIIIIIIII";

} // namespace

class tst_frmHelp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void regelTop_data();
    void regelTop();
    void kleur_data();
    void kleur();
    void afgerond();
    void eindeRonde_data();
    void eindeRonde();
    void verloopBanden();
    void probleem();

    void venster();
    void verloopAchterDeTekst();
    void regelOpHoogte_data();
    void regelOpHoogte();
    void opDeSchaalVanDeOefening_data();
    void opDeSchaalVanDeOefening();
    void eersteEnVolgendeRonde();
    void bestandWegBijVolgendeRonde();
    void nietTeOpenen_data();
    void nietTeOpenen();
    void legeUitleg();
    void sluiten();
};

void tst_frmHelp::regelTop_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("verschuiving");
    QTest::addColumn<int>("y");

    // Lines are 18 pixels apart and counted from 1, so the top is 18 * i plus the offset: 18 + 277
    // = 295, 54 + 0 = 54, 36 - 100 = -64.
    QTest::newRow("eerste regel bij de start") << 1 << 277 << 295;
    QTest::newRow("derde regel") << 3 << 0 << 54;
    QTest::newRow("boven de rand") << 2 << -100 << -64;
}

void tst_frmHelp::regelTop()
{
    QFETCH(int, i);
    QFETCH(int, verschuiving);
    QFETCH(int, y);
    QCOMPARE(HelpRol::regelTop(i, verschuiving), y);
}

void tst_frmHelp::kleur_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("kleur");

    // Red and green are equal and grow with y: 34 at row 31, 109 at 100, 254 at 234, and 255 from
    // 235 on, with blue at 255 all along. From row 30 upwards the text is black, without a
    // transition.
    QTest::newRow("onderste rij") << 276 << QColor(255, 255, 255);
    QTest::newRow("245") << 245 << QColor(255, 255, 255);
    QTest::newRow("244, rood en groen gekapt") << 244 << QColor(255, 255, 255);
    QTest::newRow("235") << 235 << QColor(255, 255, 255);
    QTest::newRow("234") << 234 << QColor(254, 254, 255);
    QTest::newRow("100") << 100 << QColor(109, 109, 255);
    QTest::newRow("31") << 31 << QColor(34, 34, 255);
    QTest::newRow("30") << 30 << QColor(0, 0, 0);
    QTest::newRow("bovenste rij") << 0 << QColor(0, 0, 0);
    QTest::newRow("erboven") << -20 << QColor(0, 0, 0);
}

void tst_frmHelp::kleur()
{
    QFETCH(int, y);
    QFETCH(QColor, kleur);
    QCOMPARE(HelpRol::kleur(y), kleur);
}

void tst_frmHelp::afgerond()
{
    // Halves go to the even neighbour.
    QCOMPARE(HelpRol::afgerond(2.5), 2);
    QCOMPARE(HelpRol::afgerond(3.5), 4);
    QCOMPARE(HelpRol::afgerond(276.6), 277);
}

void tst_frmHelp::eindeRonde_data()
{
    QTest::addColumn<int>("regels");
    QTest::addColumn<bool>("eersteRonde");
    QTest::addColumn<int>("tik");

    // Each further line takes 18 ticks more: 322 + 19 * 18 = 664 and 322 + 2999 * 18 = 54304.
    // Without lines that would be 304, which holds for later passes; the first pass of an empty
    // text ends at its first tick.
    QTest::newRow("een regel") << 1 << true << 322;
    QTest::newRow("twintig regels") << 20 << true << 664;
    QTest::newRow("de grootste uitleg") << 3000 << true << 54304;
    QTest::newRow("leeg, eerste ronde") << 0 << true << 1;
    QTest::newRow("leeg, later") << 0 << false << 304;
}

void tst_frmHelp::eindeRonde()
{
    QFETCH(int, regels);
    QFETCH(bool, eersteRonde);
    QFETCH(int, tik);

    // The set-up sets the offset to the buffer's height, 277; each tick
    // draws with it and then takes one off.
    int verschuiving = 277;
    int gevonden = 0;
    // The limit lies above the longest pass in the table, 54304. If the end is not found, gevonden
    // stays 0 and matches no row.
    for (int t = 1; t <= 60000 && !gevonden; ++t, --verschuiving) {
        if (HelpRol::rondeVoorbij(regels, verschuiving, eersteRonde))
            gevonden = t;
    }
    QCOMPARE(gevonden, tik);
}

void tst_frmHelp::verloopBanden()
{
    // The back buffer measures 557 x 277 pixels in twips.
    const std::vector<HelpRol::Band> banden = HelpRol::verloop(277 * 15);
    // 277 pixels of 15 twips are 4155 twips. Bands 5 twips apart make 831 steps, so 832 bands with
    // both ends counted.
    QCOMPARE(banden.size(), size_t(832));
    QCOMPARE(banden.front().y, 0);
    QCOMPARE(banden.front().blauw, 255);
    QCOMPARE(banden.back().y, 4155);
    QCOMPARE(banden.back().blauw, 0);
    for (size_t i = 1; i < banden.size(); ++i) {
        QCOMPARE(banden[i].y - banden[i - 1].y, 5);
        // Equal neighbours are allowed: 832 bands share 256 shades of blue.
        QVERIFY(banden[i].blauw <= banden[i - 1].blauw);
    }
    // Halfway down, half the blue.
    QVERIFY(std::abs(banden[416].blauw - 128) <= 1);
}

void tst_frmHelp::probleem()
{
    const QString pad = QStringLiteral("Data/Help.txt");
    const Probleem weg = HelpRol::probleem(Probleem::Soort::Ontbreekt, 0, pad);
    QCOMPARE(weg.bestand, pad);
    QVERIFY(HelpRol::bericht(weg).contains(pad));
    QVERIFY(HelpRol::bericht(weg).contains(QStringLiteral("ontbreekt")));
    // A file that was read without trouble still becomes a problem by its length, and the number
    // of lines travels in the field regel for the message.
    const Probleem lang = HelpRol::probleem(Probleem::Soort::Geen, 3001, pad);
    QCOMPARE(lang.soort, Probleem::Soort::TeVeelRegels);
    QCOMPARE(lang.regel, 3001);
    QVERIFY(HelpRol::bericht(lang).contains(pad));
    QVERIFY(HelpRol::bericht(lang).contains(QStringLiteral("3001 regels")));
    // The limit itself is allowed, and an empty text is no problem either.
    QCOMPARE(HelpRol::probleem(Probleem::Soort::Geen, 3000, pad).soort, Probleem::Soort::Geen);
    QCOMPARE(HelpRol::probleem(Probleem::Soort::Geen, 0, pad).soort, Probleem::Soort::Geen);
}

void tst_frmHelp::venster()
{
    Fixture f;
    f.schrijfRegels({QString::fromLatin1(kRegel)});
    frmHelp* help = f.open();
    QVERIFY(help);
    QCOMPARE(help->caption(), QStringLiteral("   UITLEG  BIJ  KWEKELO"));
    QVERIFY(help->windowFlags() & Qt::Tool);
    QVERIFY(!(help->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(help->size(), QSize(561, 328));
    // Equal minimum and maximum: the window cannot be resized.
    QCOMPARE(help->minimumSize(), help->maximumSize());
    QCOMPARE(help->pos(), QPoint(200, 160));
    QCOMPARE(help->picEinde->geometry(), QRect(0, 0, 561, 281));
    QCOMPARE(help->picBuffer->binnenMaat(), QSize(557, 277));
    // The visible picture shows the frame; the two buffers are for drawing and must stay out of
    // sight.
    QVERIFY(help->picEinde->isVisible());
    QVERIFY(!help->picBuffer->isVisible());
    QVERIFY(!help->picBackBuffer->isVisible());
    QCOMPARE(help->cmdEinde->geometry(), QRect(248, 288, 81, 33));
    QCOMPARE(help->cmdEinde->text(), QStringLiteral("Sluiten"));
    // Hidden until the first pass has ended, so there is no button to close with before that.
    QVERIFY(help->cmdEinde->isHidden());
    QVERIFY(help->tmrVeld->isActive());
    QCOMPARE(help->tmrVeld->interval(), 100);
    QCOMPARE(help->AantalRegels, qint16(1));
    // The height of the drawing surface, so the text starts below it and rolls up into view.
    QCOMPARE(help->Verschuiving, 277);
    // Until the first tick the visible surface is black.
    const QImage zwart = binnen(*help);
    QCOMPARE(zwart.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(zwart.pixel(300, 200), qRgb(0, 0, 0));
}

void tst_frmHelp::verloopAchterDeTekst()
{
    Fixture f;
    f.schrijfRegels({QString::fromLatin1(kRegel)});
    frmHelp* help = f.open();
    QVERIFY(help);
    // Tick 1 puts the line at row 295, past the last row, 276.
    f.tikken(1);

    // The line is still below the window: the frame is the gradient alone.
    const QImage frame = binnen(*help);
    QCOMPARE(frame, verloopBeeld(*help));
    QCOMPARE(frame.pixel(10, 0), qRgb(0, 0, 255));
    QVERIFY(qBlue(frame.pixel(10, 276)) <= 1);
    for (int rij : {50, 138, 200}) {
        // The blue at the middle of the row: for row 138 that is 255 * (1 - 138.5 / 277) = 127.5,
        // rounded to 128. One shade of difference is allowed.
        const int ideaal = qRound(255 * (1 - (rij + 0.5) / 277));
        QVERIFY2(std::abs(qBlue(frame.pixel(400, rij)) - ideaal) <= 1, qPrintable(QString::number(rij)));
        QCOMPARE(qRed(frame.pixel(400, rij)), 0);
        QCOMPARE(qGreen(frame.pixel(400, rij)), 0);
    }
}

void tst_frmHelp::regelOpHoogte_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("kleur");

    // One row from each part of the colour scale: full white, the slope, and the black above row
    // 31.
    QTest::newRow("wit, onderin") << 250 << QColor(255, 255, 255);
    QTest::newRow("lichtblauw") << 100 << QColor(109, 109, 255);
    QTest::newRow("zwart, bovenin") << 20 << QColor(0, 0, 0);
}

void tst_frmHelp::regelOpHoogte()
{
    QFETCH(int, y);
    QFETCH(QColor, kleur);

    Fixture f;
    f.schrijfRegels({QString::fromLatin1(kRegel)});
    frmHelp* help = f.open();
    QVERIFY(help);
    // Tick t draws line 1 at 18 + 277 - (t - 1).
    f.tikken(296 - y);

    // Both pictures are taken after the same tick. The gradient buffer holds no text, so a pixel
    // that differs belongs to a glyph.
    const QImage frame = binnen(*help);
    const QImage verloop = verloopBeeld(*help);
    // Starting values from the wrong sides: if no glyph is drawn at all, rechts stays below links
    // and the check after the loop fails.
    int links = frame.width();
    int rechts = -1;
    bool kleurGezien = false;
    for (int r = 0; r < frame.height(); ++r) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.pixel(x, r) == verloop.pixel(x, r))
                continue;
            // Glyphs only within the line's own band; the gradient elsewhere.
            QVERIFY2(r >= y && r < y + HelpRol::kRegelAfstand, qPrintable(QStringLiteral("rij %1").arg(r)));
            links = std::min(links, x);
            rechts = std::max(rechts, x);
            kleurGezien = kleurGezien || frame.pixel(x, r) == kleur.rgb();
        }
    }
    QVERIFY(kleurGezien);
    // Centred: as much room on the left as on the right.
    QVERIFY(rechts > links);
    // Exactly centred, the first and last column add up to 556. A difference of 4 is a shift of
    // two pixels.
    QVERIFY2(std::abs((links + rechts) - (frame.width() - 1)) <= 4,
             qPrintable(QStringLiteral("%1..%2").arg(links).arg(rechts)));
}

void tst_frmHelp::opDeSchaalVanDeOefening_data()
{
    QTest::addColumn<QSize>("oefening");
    QTest::addColumn<double>("schaal");
    QTest::addColumn<QPoint>("veld");
    QTest::newRow("1:1") << QSize(800, 560) << 1.0 << QPoint(0, 0);
    QTest::newRow("2:1") << QSize(1600, 1120) << 2.0 << QPoint(0, 0);
    // The lower of the two ratios counts: 1280 / 800 is 1.6 and 781 / 560 about 1.395. The field
    // is then some 1116 pixels wide, and half of the 164 left over is 82.
    QTest::newRow("breed") << QSize(1280, 781) << 781 / 560.0 << QPoint(82, 0);
}

// Over a scaled exercise the help window, its button and its lines are at
// the exercise's scale, placed from its field; the roll takes about as many ticks.
void tst_frmHelp::opDeSchaalVanDeOefening()
{
    QFETCH(QSize, oefening);
    QFETCH(double, schaal);
    QFETCH(QPoint, veld);
    Fixture f;
    f.schrijfRegels({QString::fromLatin1(kRegel)});
    Proefscherm onder(f.environment, Screen::Kind::Maximised);
    onder.showScreen();
    // A maximised screen has the size of the display, so it is made normal before it gets the size
    // of the row. The window system may take a while to follow, hence the waiting comparison.
    onder.showNormal();
    onder.resize(oefening);
    QTRY_COMPARE(onder.size(), oefening);
    QVERIFY(std::abs(onder.scale() - schaal) < 0.002);
    frmHelp* help = f.open(&onder);
    QVERIFY(help);
    // Twips to pixels, 15 to one at scale 1: 3000 twips are 200 pixels there and 400 at scale 2.
    auto px = [schaal](double twips) { return int(std::lround(twips * schaal / 15)); };
    QCOMPARE(help->size(), QSize(px(8415), px(4920)));
    QCOMPARE(help->pos() - help->screen()->geometry().topLeft(), veld + QPoint(px(3000), px(2400)));
    // Width and height are differences of rounded edges and not rounded by themselves, so the
    // edges fall where the scaled layout puts them.
    QCOMPARE(help->cmdEinde->geometry(), QRect(px(3720), px(4320), px(3720 + 1215) - px(3720), px(4815) - px(4320)));
    // 15.75 points are 21 pixels at 96 dots per inch, 42 at scale 2.
    QCOMPARE(help->cmdEinde->font().pixelSize(), int(std::lround(15.75 * 96 / 72 * schaal)));

    // Line 1 at 100 px of the 1:1 roll: its glyphs within its band, scaled.
    f.tikken(296 - 100);
    const QImage beeld = help->picEinde->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage verloop = help->picBackBuffer->beeld().convertToFormat(QImage::Format_RGB32);
    int boven = beeld.height(), onderste = -1;
    for (int y = 0; y < verloop.height(); ++y)
        for (int x = 0; x < verloop.width(); ++x)
            if (beeld.pixel(x + Tekenvak::kRand, y + Tekenvak::kRand) != verloop.pixel(x, y)) {
                boven = std::min(boven, y);
                onderste = std::max(onderste, y);
            }
    // At scale 2 the band runs from row 200 up to 236, with one pixel of room for rounding on
    // either side.
    QVERIFY2(boven >= 100 * schaal - 1 && onderste < (100 + HelpRol::kRegelAfstand) * schaal + 1,
             qPrintable(QStringLiteral("%1..%2").arg(boven).arg(onderste)));
    // The height of the glyphs has to grow as well; text of the old size at the right place would
    // pass the check above but not this one.
    QVERIFY2(onderste - boven >= 8 * schaal, qPrintable(QStringLiteral("%1..%2").arg(boven).arg(onderste)));
    // The border stays two pixels, so the scaled roll is a pixel or two taller.
    f.tikken(322 - (296 - 100) - 1);
    QVERIFY(help->cmdEinde->isHidden());
    f.tikken(3);
    QVERIFY(help->cmdEinde->isVisible());
}

void tst_frmHelp::eersteEnVolgendeRonde()
{
    Fixture f;
    f.schrijfRegels({QString::fromLatin1(kRegel)});
    frmHelp* help = f.open();
    QVERIFY(help);

    // One tick before the pass of a single line ends, at 322.
    f.tikken(321);
    QVERIFY(help->cmdEinde->isHidden());
    QVERIFY(help->tmrVeld->isActive());

    // Moved by its title bar, and the text edited meanwhile.
    help->move(40, 30);
    f.schrijfRegels({QStringLiteral("Nieuw"), QStringLiteral("en nog een regel")});

    f.tikken(1); // tick 322 ends the pass
    QVERIFY(!help->cmdEinde->isHidden());
    QVERIFY(help->cmdEinde->isVisible());
    QVERIFY(help->tmrVeld->isActive());
    // Where the player put it: a new pass does not move it.
    QCOMPARE(help->pos(), QPoint(40, 30));
    // The new text was picked up when the pass ended. Lines are kept from index 1, so the second
    // one is Regels[2].
    QCOMPARE(help->AantalRegels, qint16(2));
    QCOMPARE(help->Regels[2], QStringLiteral("en nog een regel"));
    // Set back to 277 and then lowered by the same tick.
    QCOMPARE(help->Verschuiving, 276);
    // The end of a pass wipes the picture; the next frame is drawn by the tick after it.
    QCOMPARE(binnen(*help), zwartBeeld());

    // The roll starts again from below: the gradient alone for now.
    help->move(40, 30);
    f.tikken(1);
    QCOMPARE(binnen(*help), verloopBeeld(*help));

    // The tick that ended the pass already took the new offset one step, so
    // two lines end this pass 18 * 2 + 277 + 26 ticks after it.
    f.tikken(18 * 2 + 277 + 26 - 2);
    QCOMPARE(help->pos(), QPoint(40, 30));
    QVERIFY(help->cmdEinde->isVisible());
    // A pass of two lines takes 322 + 18 = 340 ticks from offset 277. One step was already taken,
    // so it is over at the 339th tick after the first pass, which is this one.
    f.tikken(1);
    QCOMPARE(help->pos(), QPoint(40, 30));
    QVERIFY(help->cmdEinde->isVisible());
}

void tst_frmHelp::bestandWegBijVolgendeRonde()
{
    Fixture f;
    f.schrijfRegels({QString::fromLatin1(kRegel)});
    frmHelp* help = f.open();
    QVERIFY(help);
    f.tikken(321);
    // Removed one tick before the end of the pass, since that is when the file is read again.
    QVERIFY(QFile::remove(f.pad()));
    f.tikken(1);

    // Without a text to go on with, the roll stops on a black picture. The button has to be there,
    // as it would otherwise not appear any more, and no message is shown over a window that was
    // already open.
    QVERIFY(!help->tmrVeld->isActive());
    QVERIFY(help->cmdEinde->isVisible());
    QCOMPARE(binnen(*help), zwartBeeld());
    QVERIFY(f.meldingen().isEmpty());
}

void tst_frmHelp::nietTeOpenen_data()
{
    QTest::addColumn<int>("regels"); // -1: no file
    QTest::addColumn<bool>("opent");
    QTest::addColumn<QString>("melding");

    QTest::newRow("geen bestand") << -1 << false << QStringLiteral("ontbreekt");
    QTest::newRow("3001 regels") << 3001 << false << QStringLiteral("3001 regels");
    // The two sides of the limit: 3000 lines open, 3001 do not.
    QTest::newRow("3000 regels") << 3000 << true << QString();
}

void tst_frmHelp::nietTeOpenen()
{
    QFETCH(int, regels);
    QFETCH(bool, opent);
    QFETCH(QString, melding);

    Fixture f;
    if (regels >= 0) {
        QStringList tekst;
        for (int i = 1; i <= regels; ++i)
            tekst.append(QStringLiteral("regel %1").arg(i));
        f.schrijfRegels(tekst);
    }
    frmHelp* help = f.open();
    QCOMPARE(help != nullptr, opent);
    if (opent) {
        QVERIFY(f.meldingen().isEmpty());
        QCOMPARE(help->AantalRegels, qint16(3000));
        QCOMPARE(help->Regels[3000], QStringLiteral("regel 3000"));
        // A few ticks must not end a pass of this length, which takes 54304.
        f.tikken(3);
        QVERIFY(help->cmdEinde->isHidden());
    } else {
        // Exactly one message, naming the file and the reason, and no window left behind it.
        QCOMPARE(f.meldingen().size(), 1);
        QVERIFY(f.meldingen().first().contains(QStringLiteral("Data/Help.txt")));
        QVERIFY(f.meldingen().first().contains(melding));
        QVERIFY(f.help.isNull());
    }
}

void tst_frmHelp::legeUitleg()
{
    Fixture f;
    f.schrijf(QByteArray());
    frmHelp* help = f.open();
    QVERIFY(help);
    QCOMPARE(help->AantalRegels, qint16(0));
    // Also for an empty text the button waits for a tick; the first one ends the pass at once, so
    // the player does not look at an empty roll without a way out.
    QVERIFY(help->cmdEinde->isHidden());
    f.tikken(1);
    QVERIFY(help->cmdEinde->isVisible());
    QVERIFY(help->tmrVeld->isActive());
    // Later passes of an empty text do not pull the window back every tick.
    help->move(40, 30);
    // A later pass of an empty text takes 304 ticks, so these ten stay within one. If each tick
    // ended a pass, the picture would be black here instead of the gradient.
    f.tikken(10);
    QCOMPARE(help->pos(), QPoint(40, 30));
    QCOMPARE(binnen(*help), verloopBeeld(*help));
}

void tst_frmHelp::sluiten()
{
    Fixture f;
    f.schrijf(QByteArray());
    frmHelp* help = f.open();
    QVERIFY(help);
    // The empty text makes the button visible after a single tick, ready for a real click.
    f.tikken(1);
    QTest::mouseClick(help->cmdEinde, Qt::LeftButton);
    QVERIFY(help->isClosed());
    // A timer that kept running would go on drawing for a closed window.
    QVERIFY(!help->tmrVeld->isActive());
    QVERIFY(!help->isVisible());

    // A close request of the window system does the same as the button.
    Fixture g;
    g.schrijfRegels({QString::fromLatin1(kRegel)});
    frmHelp* tweede = g.open();
    QVERIFY(tweede);
    // The window is destroyed later, from the event loop, so the check waits and goes through the
    // guarded pointer. After that, tweede points to nothing usable.
    tweede->close();
    // Closed, and then discarded.
    QTRY_VERIFY(g.help.isNull());
}

QTEST_MAIN(tst_frmHelp)
#include "tst_frmhelp.moc"
