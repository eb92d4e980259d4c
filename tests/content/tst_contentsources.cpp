// The shipped text sources: both question files, the help text and the usage agreement.
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QtTest>

namespace {

// Picture name -> the Dutch word that names it.
const QHash<QString, QString> &woorden()
{
    static const QHash<QString, QString> table = {
        {"wortel", "wortel"}, {"tomaat", "tomaat"}, {"komkommer", "komkommer"},
        {"paprika", "paprika"}, {"ui", "ui"}, {"prei", "prei"}, {"sla", "sla"},
        {"bloemkool", "bloemkool"}, {"broccoli", "broccoli"}, {"spruitjes", "spruitjes"},
        {"aardappel", "aardappel"}, {"erwten", "erwten"}, {"sperziebonen", "sperziebonen"},
        {"radijs", "radijs"}, {"pompoen", "pompoen"}, {"courgette", "courgette"},
        {"aubergine", "aubergine"}, {"knoflook", "knoflook"}, {"selderij", "selderij"},
        {"spinazie", "spinazie"}, {"asperge", "asperge"}, {"mais", QStringLiteral("ma\u00efs")},
        {"rodekool", "rode kool"}, {"witlof", "witlof"}, {"champignon", "champignon"},
        {"rodebiet", "rode biet"}, {"venkel", "venkel"}, {"artisjok", "artisjok"},
        {"boerenkool", "boerenkool"}, {"rabarber", "rabarber"}, {"pastinaak", "pastinaak"},
        {"koolrabi", "koolrabi"}, {"appel", "appel"}, {"peer", "peer"}, {"banaan", "banaan"},
        {"aardbei", "aardbei"}, {"druiven", "druiven"}, {"kersen", "kersen"},
        {"citroen", "citroen"}, {"sinaasappel", "sinaasappel"},
    };
    return table;
}

// "\Beeld\<name>.gif" -> name, or an empty string when the field has another form.
QString plaatje(const QString &field)
{
    static const QRegularExpression form(QStringLiteral("^\\\\Beeld\\\\([a-z]+)\\.gif$"));
    const auto m = form.match(field);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Reads a source file that must be UTF-8 (no byte order mark) with CR LF line ends.
// Gives its text and its lines; false with the reason in `fout` otherwise.
bool leesRegels(const QString &relative, QString &text, QStringList &lines, QString &fout)
{
    QFile file(QStringLiteral(KWEKELO_SOURCE_DIR "/") + relative);
    if (!file.open(QIODevice::ReadOnly)) {
        fout = relative + QStringLiteral(": cannot be opened");
        return false;
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    text = utf8(bytes);
    if (utf8.hasError() || bytes.startsWith("\xEF\xBB\xBF")) {
        fout = relative + QStringLiteral(": not plain UTF-8");
        return false;
    }
    const qsizetype crlf = text.count(QStringLiteral("\r\n"));
    if (!text.endsWith(QStringLiteral("\r\n")) || text.count(QLatin1Char('\n')) != crlf
        || text.count(QLatin1Char('\r')) != crlf) {
        fout = relative + QStringLiteral(": line ends are not all CR LF");
        return false;
    }
    lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast(); // the empty rest after the final CR LF
    return true;
}

constexpr int Gespeeld = 37; // lines 1..37 are the ones asked

} // namespace

class TestContentSources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void questionFile_data();
    void questionFile();
    void helpText();
    void agreement();
};

void TestContentSources::questionFile_data()
{
    QTest::addColumn<int>("oefening");
    QTest::newRow("kwekelo1.txt: picture and four words") << 1;
    QTest::newRow("kwekelo2.txt: word and four pictures") << 2;
}

void TestContentSources::questionFile()
{
    QFETCH(int, oefening);
    QString text, fout;
    QStringList lines;
    QVERIFY2(leesRegels(QStringLiteral("content/data/kwekelo%1.txt").arg(oefening), text, lines, fout),
             qPrintable(fout));
    QVERIFY2(lines.size() >= 40, qPrintable(QString::number(lines.size()) + " lines"));

    QSet<QString> gevraagd;
    int plaats[4] = {0, 0, 0, 0};
    for (int i = 0; i < lines.size(); ++i) {
        const QString where = QStringLiteral("line %1: %2").arg(i + 1).arg(lines[i]);
        const QStringList f = lines[i].split(QLatin1Char('|'));
        QVERIFY2(f.size() == 6, qPrintable(where));

        QString woord;   // the word asked or to be chosen
        QStringList keuzes; // the four choices: words (ex. 1) or picture names (ex. 2)
        int juist = -1;  // index of the right choice
        if (oefening == 1) {
            const QString naam = plaatje(f[0]);
            QVERIFY2(woorden().contains(naam), qPrintable(where));
            woord = f[1];
            QVERIFY2(woorden().value(naam) == woord, qPrintable(where + " (picture and word differ)"));
            keuzes = f.mid(2, 4);
            for (const QString &k : keuzes)
                QVERIFY2(woorden().values().contains(k), qPrintable(where + " (unknown word " + k + ")"));
            QVERIFY2(keuzes.count(woord) == 1, qPrintable(where + " (right word not once among the choices)"));
            juist = keuzes.indexOf(woord);
        } else {
            woord = f[0];
            for (int k = 1; k <= 4; ++k) {
                const QString naam = plaatje(f[k]);
                QVERIFY2(woorden().contains(naam), qPrintable(where + " (picture field " + f[k] + ")"));
                keuzes << naam;
            }
            QVERIFY2(f[5].size() == 1 && f[5] >= QLatin1String("1") && f[5] <= QLatin1String("4"),
                     qPrintable(where + " (answer number)"));
            juist = f[5].toInt() - 1;
            QVERIFY2(woorden().value(keuzes[juist]) == woord,
                     qPrintable(where + " (the numbered picture does not show the word)"));
        }
        QVERIFY2(QSet<QString>(keuzes.cbegin(), keuzes.cend()).size() == 4,
                 qPrintable(where + " (choices repeat)"));

        if (i < Gespeeld) {
            QVERIFY2(!gevraagd.contains(woord), qPrintable(where + " (word asked twice)"));
            gevraagd.insert(woord);
            ++plaats[juist];
        }
    }
    // The right answer sits equally often in each of the four places: 9 or 10 times in 37 lines.
    for (int p = 0; p < 4; ++p)
        QVERIFY2(plaats[p] == 9 || plaats[p] == 10,
                 qPrintable(QStringLiteral("place %1 holds the right answer %2 times").arg(p + 1).arg(plaats[p])));
}

void TestContentSources::helpText()
{
    QString text, fout;
    QStringList lines;
    QVERIFY2(leesRegels(QStringLiteral("content/data/Help.txt"), text, lines, fout), qPrintable(fout));
    QVERIFY2(lines.size() >= 40 && lines.size() <= 80, qPrintable(QString::number(lines.size()) + " lines"));

    // The help window draws in Arial (Liberation Sans) bold at 16 pixels into 557 pixels.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(16);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    const QFontMetrics metrics(font);
    for (int i = 0; i < lines.size(); ++i) {
        const int width = metrics.horizontalAdvance(lines[i]);
        QVERIFY2(width <= 557, qPrintable(QStringLiteral("line %1 is %2 px: %3").arg(i + 1).arg(width).arg(lines[i])));
    }
}

void TestContentSources::agreement()
{
    QString text, fout;
    QStringList lines;
    QVERIFY2(leesRegels(QStringLiteral("content/texts/gebruiksovereenkomst.txt"), text, lines, fout),
             qPrintable(fout));
    QVERIFY2(lines.size() >= 45 && lines.size() <= 60, qPrintable(QString::number(lines.size()) + " lines"));
    QVERIFY2(text.size() >= 4500 && text.size() <= 6000, qPrintable(QString::number(text.size()) + " characters"));
}

QTEST_MAIN(TestContentSources)
#include "tst_contentsources.moc"
