// Fitting a text into its box without a control: the runs of blanks that
// start a new line, the lines word wrapping gives, whether lines fit a box,
// and the largest font size at which they do. The boxes are measured in the
// font itself, so the cases hold whatever its exact widths.
#include <QFontMetrics>
#include <QtTest>

#include "toolkit/TextFit.h"

namespace {

constexpr int kVol = 40; // the full pixel size of the fitted cases

QFont letter(int pixels = kVol)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    return font;
}

int breedte(const QString& tekst, int pixels = kVol)
{
    return QFontMetrics(letter(pixels)).horizontalAdvance(tekst);
}

// The height that holds `regels` lines down to the last one's baseline.
int hoogte(int regels, int pixels = kVol)
{
    const QFontMetrics metrics(letter(pixels));
    return (regels - 1) * metrics.lineSpacing() + metrics.ascent();
}

QString blanco(int aantal)
{
    return QString(aantal, QLatin1Char(' '));
}

} // namespace

class TestTekstPassen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void blancoReeksen_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("getoond");
        QTest::newRow("leeg") << ""
                              << "";
        QTest::newRow("losse blanco's blijven") << "Fijn zo !"
                                                << "Fijn zo !";
        QTest::newRow("zeven blijven") << "a" + blanco(7) + "b"
                                       << "a" + blanco(7) + "b";
        QTest::newRow("acht worden een regelbreuk") << "a" + blanco(8) + "b"
                                                    << "a\nb";
        QTest::newRow("een lange reeks is een breuk") << "a" + blanco(30) + "b"
                                                      << "a\nb";
        QTest::newRow("twee reeksen") << "a" + blanco(8) + "b" + blanco(9) + "c"
                                      << "a\nb\nc";
        QTest::newRow("vooraan en achteraan") << blanco(8) + "a" + blanco(8) << "\na\n";
        QTest::newRow("alleen blanco's") << blanco(8) << "\n";
        QTest::newRow("een tab is geen blanco") << "a" + QString(8, QLatin1Char('\t')) + "b"
                                                << "a" + QString(8, QLatin1Char('\t')) + "b";
        QTest::newRow("een tab breekt de reeks") << "a" + blanco(4) + "\t" + blanco(4) + "b"
                                                 << "a" + blanco(4) + "\t" + blanco(4) + "b";
    }
    void blancoReeksen()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, getoond);
        QCOMPARE(TextFit::breakAtBlankRuns(tekst), getoond);
    }

    void regels_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("breedte");
        QTest::addColumn<QStringList>("regels");
        QTest::newRow("leeg is een lege regel") << "" << 100 << QStringList{""};
        QTest::newRow("alleen blanco's") << blanco(5) << 100 << QStringList{""};
        QTest::newRow("past precies") << "groene boon" << breedte("groene boon") << QStringList{"groene boon"};
        QTest::newRow("een pixel te smal")
            << "groene boon" << breedte("groene boon") - 1 << QStringList{"groene", "boon"};
        QTest::newRow("blanco's aan het eind nemen geen plaats")
            << "groene" + blanco(6) + "boon" << breedte("groene") << QStringList{"groene", "boon"};
        QTest::newRow("een woord breder dan de breedte blijft heel")
            << "kool spruitjesstamppot ui" << breedte("kool") << QStringList{"kool", "spruitjesstamppot", "ui"};
        QTest::newRow("breedte nul: elk woord een regel") << "a b c" << 0 << QStringList{"a", "b", "c"};
        QTest::newRow("een regelbreuk begint altijd een regel") << "a\nb" << 1000 << QStringList{"a", "b"};
        QTest::newRow("lege regel blijft") << "a\n\nb" << 1000 << QStringList{"a", "", "b"};
        QTest::newRow("breuk en omslag samen")
            << "groene boon\nprei" << breedte("groene") << QStringList{"groene", "boon", "prei"};
    }
    void regels()
    {
        QFETCH(QString, tekst);
        QFETCH(int, breedte);
        QFETCH(QStringList, regels);
        QCOMPARE(TextFit::wrapLines(tekst, letter(), breedte), regels);
    }

    void past_data()
    {
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<QSize>("doos");
        QTest::addColumn<bool>("past");
        const QStringList twee{"kool", "spruitjesstamppot"};
        const QSize precies(breedte("spruitjesstamppot"), hoogte(2));
        // Below the last baseline only the descenders would be cut.
        QTest::newRow("precies, tot de basislijn") << twee << precies << true;
        QTest::newRow("een pixel te smal") << twee << precies - QSize(1, 0) << false;
        QTest::newRow("een pixel te laag") << twee << precies - QSize(0, 1) << false;
        QTest::newRow("elke regel telt, ook de laatste") << twee << QSize(breedte("kool"), hoogte(2)) << false;
        QTest::newRow("een lege regel vraagt zijn hoogte") << QStringList{""} << QSize(0, hoogte(1) - 1) << false;
        QTest::newRow("een lege regel in een lege breedte") << QStringList{""} << QSize(0, hoogte(1)) << true;
    }
    void past()
    {
        QFETCH(QStringList, regels);
        QFETCH(QSize, doos);
        QFETCH(bool, past);
        QCOMPARE(TextFit::fits(regels, letter(), doos), past);
    }

    void passend_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QSize>("doos");
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<bool>("kleiner");
        const QString woord = QStringLiteral("spruitjesstamppot");
        QTest::newRow("past op ware grootte")
            << "kool kool kool" << QSize(breedte("kool kool"), hoogte(2)) << QStringList{"kool kool", "kool"} << false;
        // A box between one and two lines high: the text is drawn smaller on
        // the one line it holds at the full size, not a little less small on two.
        QTest::newRow("liever niet meer regels dan de doos houdt")
            << "kool kool kool" << QSize(breedte("kool kool"), (hoogte(1) + hoogte(2)) / 2)
            << QStringList{"kool kool kool"} << true;
        QTest::newRow("een te breed woord wordt kleiner")
            << woord << QSize(breedte(woord) * 4 / 5, hoogte(1)) << QStringList{woord} << true;
        QTest::newRow("een woord dat op halve grootte niet past")
            << woord << QSize(breedte(woord) / 3, hoogte(3)) << QStringList{woord} << false;
        QTest::newRow("te veel regels, ook op halve grootte")
            << "a b c d e f g h" << QSize(breedte("a"), hoogte(2))
            << QStringList{"a", "b", "c", "d", "e", "f", "g", "h"} << false;
        QTest::newRow("lege tekst in een te lage doos") << "" << QSize(100, 5) << QStringList{""} << false;
    }
    // The lines at the largest size, down to half, at which they fit; when
    // none does, the lines at the full size and the font as it was.
    void passend()
    {
        QFETCH(QString, tekst);
        QFETCH(QSize, doos);
        QFETCH(QStringList, regels);
        QFETCH(bool, kleiner);
        QFont font = letter();
        QCOMPARE(TextFit::fittingLines(tekst, font, doos), regels);
        QCOMPARE(font.pixelSize() < kVol, kleiner);
        // Only its size changes.
        QCOMPARE(font, letter(font.pixelSize()));
        if (!kleiner)
            return;
        QVERIFY(font.pixelSize() >= kVol / 2);
        QVERIFY(TextFit::fits(regels, font, doos));
        // One pixel larger the text takes more lines, or its lines do not fit.
        const QFont groter = letter(font.pixelSize() + 1);
        const QStringList daar = TextFit::wrapLines(tekst, groter, doos.width());
        QVERIFY(daar.size() > regels.size() || !TextFit::fits(daar, groter, doos));
    }

    // A font given in points has no pixel size to step down from.
    void zonderPixelgrootte()
    {
        QFont font(QStringLiteral("Liberation Sans"), 30);
        const QFont eerst = font;
        const QSize doos(QFontMetrics(font).horizontalAdvance(QStringLiteral("kool")), 10);
        QCOMPARE(TextFit::fittingLines(QStringLiteral("kool kool"), font, doos), (QStringList{"kool", "kool"}));
        QCOMPARE(font, eerst);
    }
};

QTEST_MAIN(TestTekstPassen)
#include "tst_tekstpassen.moc"
