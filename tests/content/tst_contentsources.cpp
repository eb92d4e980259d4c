// The shipped text sources: both question files, the help text and the usage agreement.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QtTest>

#include "exercise/Oefeningen.h"
#include "help/HelpRol.h"

namespace {

// Picture name -> the Dutch word that names it.
const QHash<QString, QString>& woorden()
{
    static const QHash<QString, QString> table = {
        {"wortel", "wortel"},
        {"tomaat", "tomaat"},
        {"komkommer", "komkommer"},
        {"paprika", "paprika"},
        {"ui", "ui"},
        {"prei", "prei"},
        {"sla", "sla"},
        {"bloemkool", "bloemkool"},
        {"broccoli", "broccoli"},
        {"spruitjes", "spruitjes"},
        {"aardappel", "aardappel"},
        {"erwten", "erwten"},
        {"sperziebonen", "sperziebonen"},
        {"radijs", "radijs"},
        {"pompoen", "pompoen"},
        {"courgette", "courgette"},
        {"aubergine", "aubergine"},
        {"knoflook", "knoflook"},
        {"bleekselderij", "bleekselderij"},
        {"spinazie", "spinazie"},
        {"asperge", "asperge"},
        {"mais", QStringLiteral("ma\u00efs")},
        {"rodekool", "rode kool"},
        {"witlof", "witlof"},
        {"champignon", "champignon"},
        {"rodebiet", "rode biet"},
        {"venkel", "venkel"},
        {"artisjok", "artisjok"},
        {"boerenkool", "boerenkool"},
        {"rabarber", "rabarber"},
        {"pastinaak", "pastinaak"},
        {"koolrabi", "koolrabi"},
        {"andijvie", "andijvie"},
        {"peultjes", "peultjes"},
        {"tuinbonen", "tuinbonen"},
        {"wittekool", "witte kool"},
        {"knolselderij", "knolselderij"},
        {"appel", "appel"},
        {"peer", "peer"},
        {"banaan", "banaan"},
        {"aardbei", "aardbei"},
        {"druiven", "druiven"},
        {"kersen", "kersen"},
        {"citroen", "citroen"},
        {"sinaasappel", "sinaasappel"},
    };
    return table;
}

// The pictures of fruit: exercise 1 asks "Welke groente is dit ?", so these
// may be wrong choices there but never the picture asked.
const QSet<QString>& fruit()
{
    static const QSet<QString> set = {"appel",   "peer",   "banaan",  "aardbei",
                                      "druiven", "kersen", "citroen", "sinaasappel"};
    return set;
}

// "\Beeld\<name>.gif" -> name, or an empty string when the field has another form.
QString plaatje(const QString& field)
{
    static const QRegularExpression form(QStringLiteral("^\\\\Beeld\\\\([a-z]+)\\.gif$"));
    const auto m = form.match(field);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Reads a source file that must be UTF-8 (no byte order mark) with CR LF line ends.
// Gives its text and its lines; false with the reason in `fout` otherwise.
bool leesRegels(const QString& relative, QString& text, QStringList& lines, QString& fout)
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
    if (!text.endsWith(QStringLiteral("\r\n")) || text.count(QLatin1Char('\n')) != crlf ||
        text.count(QLatin1Char('\r')) != crlf) {
        fout = relative + QStringLiteral(": line ends are not all CR LF");
        return false;
    }
    lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast(); // the empty rest after the final CR LF
    return true;
}

constexpr int Gespeeld = 37; // lines 1..37 are the ones asked

// One question line as picture names: the one asked and the four offered
// (exercise 1 offers words; each stands for the picture it names).
struct Vraag {
    QString gevraagd;
    QStringList keuzes;
};

// Lines 1..37 of a question file (or all lines), as picture names. The form
// of each line is checked by questionFile; here an unknown name stays empty.
bool leesVragen(int oefening, QList<Vraag>& vragen, QString& fout, bool alleRegels = false)
{
    QString text;
    QStringList lines;
    const Oefeningen::Oefening& rij = *Oefeningen::met(oefening);
    if (!leesRegels(QStringLiteral("content/data/") + QLatin1String(rij.vraagBestand), text, lines, fout))
        return false;
    if (!alleRegels)
        lines = lines.mid(0, Gespeeld);
    for (const QString& line : std::as_const(lines)) {
        const QStringList f = line.split(QLatin1Char('|'));
        if (f.size() < 6) {
            fout = QLatin1String(rij.vraagBestand) + QStringLiteral(": ") + line;
            return false;
        }
        Vraag vraag;
        switch (rij.soort) {
        case Vraagsoort::Plaatje:
            vraag.gevraagd = plaatje(f[0]);
            for (int k = 2; k <= 5; ++k)
                vraag.keuzes << woorden().key(f[k]);
            break;
        case Vraagsoort::Woord:
            for (int k = 1; k <= 4; ++k)
                vraag.keuzes << plaatje(f[k]);
            vraag.gevraagd = vraag.keuzes.value(f[5].toInt() - 1);
            break;
        }
        vragen << vraag;
    }
    return true;
}

// The pairs of pictures that look alike, from the table the generator uses.
bool leesGelijkende(QList<QPair<QString, QString>>& paren, QString& fout)
{
    QString text;
    QStringList lines;
    QFile file(QStringLiteral(KWEKELO_SOURCE_DIR "/content/data/gelijkende-plaatjes.paren"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fout = file.fileName() + QStringLiteral(": cannot be opened");
        return false;
    }
    const QStringList regels = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& regel : regels) {
        const QStringList namen = regel.section(QLatin1Char('#'), 0, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (namen.isEmpty())
            continue;
        if (namen.size() != 2) {
            fout = QStringLiteral("gelijkende-plaatjes.paren: not a pair: ") + regel;
            return false;
        }
        paren.append({namen[0], namen[1]});
    }
    return true;
}

} // namespace

class TestContentSources : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void voicesReadAsTheTables();
    void questionFile_data();
    void questionFile();
    void exercise1AsksVegetablesOnly();
    void everyPictureIsAsked();
    void lookalikesNeverTogether();
    void helpText();
    void agreement();
};

// The content build reads the question files and their kinds' word fields
// for the voices from the sources of the two tables; what it read is what
// the program's tables hold.
void TestContentSources::voicesReadAsTheTables()
{
#ifndef KWEKELO_WOORDVELDEN
    QSKIP("the content build did not run in this tree");
#else
    QStringList verwacht;
    for (const Oefeningen::Oefening& rij : Oefeningen::alle())
        verwacht << QLatin1String(rij.vraagBestand) + QLatin1Char(':') + QLatin1String(vraagvelden(rij.soort).velden);
    QCOMPARE(QStringLiteral(KWEKELO_WOORDVELDEN).split(QLatin1Char(' ')), verwacht);
#endif
}

void TestContentSources::questionFile_data()
{
    QTest::addColumn<int>("oefening");
    for (const Oefeningen::Oefening& rij : Oefeningen::alle())
        QTest::newRow(rij.vraagBestand) << rij.nummer;
}

void TestContentSources::questionFile()
{
    QFETCH(int, oefening);
    QString text, fout;
    QStringList lines;
    const Oefeningen::Oefening& rij = *Oefeningen::met(oefening);
    QVERIFY2(leesRegels(QStringLiteral("content/data/") + QLatin1String(rij.vraagBestand), text, lines, fout),
             qPrintable(fout));
    QVERIFY2(lines.size() >= Gespeeld, qPrintable(QString::number(lines.size()) + " lines"));

    QSet<QString> gevraagd;
    int plaats[4] = {0, 0, 0, 0};
    for (int i = 0; i < lines.size(); ++i) {
        const QString where = QStringLiteral("line %1: %2").arg(i + 1).arg(lines[i]);
        const QStringList f = lines[i].split(QLatin1Char('|'));
        QVERIFY2(f.size() == 6, qPrintable(where));

        QString woord;      // the word asked or to be chosen
        QStringList keuzes; // the four choices: words (ex. 1) or picture names (ex. 2)
        int juist = -1;     // index of the right choice
        switch (rij.soort) {
        case Vraagsoort::Plaatje: {
            const QString naam = plaatje(f[0]);
            QVERIFY2(woorden().contains(naam), qPrintable(where));
            woord = f[1];
            QVERIFY2(woorden().value(naam) == woord, qPrintable(where + " (picture and word differ)"));
            keuzes = f.mid(2, 4);
            for (const QString& k : keuzes)
                QVERIFY2(woorden().values().contains(k), qPrintable(where + " (unknown word " + k + ")"));
            QVERIFY2(keuzes.count(woord) == 1, qPrintable(where + " (right word not once among the choices)"));
            juist = keuzes.indexOf(woord);
            break;
        }
        case Vraagsoort::Woord:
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
            break;
        }
        QVERIFY2(QSet<QString>(keuzes.cbegin(), keuzes.cend()).size() == 4, qPrintable(where + " (choices repeat)"));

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

void TestContentSources::exercise1AsksVegetablesOnly()
{
    QList<Vraag> vragen;
    QString fout;
    QVERIFY2(leesVragen(1, vragen, fout), qPrintable(fout));
    // Under "Welke groente is dit ?" a fruit among the words would give the
    // answer away as surely as a fruit asked: every word offered is a vegetable.
    QStringList fruitGevraagd, fruitAangeboden;
    for (int i = 0; i < vragen.size(); ++i) {
        if (fruit().contains(vragen[i].gevraagd))
            fruitGevraagd << vragen[i].gevraagd;
        for (const QString& keuze : std::as_const(vragen[i].keuzes))
            if (fruit().contains(keuze))
                fruitAangeboden << QStringLiteral("%1:%2").arg(i + 1).arg(keuze);
    }
    qInfo("figure: fruit asked in exercise 1: %lld %s", qlonglong(fruitGevraagd.size()),
          qPrintable(fruitGevraagd.join(QLatin1Char(' '))));
    QVERIFY2(fruitGevraagd.isEmpty(), qPrintable(fruitGevraagd.join(QLatin1Char(' '))));
    QVERIFY2(fruitAangeboden.isEmpty(), qPrintable("fruit offered: " + fruitAangeboden.join(QLatin1Char(' '))));
}

void TestContentSources::everyPictureIsAsked()
{
    // Every picture offered in a played line, and every drawing we ship, is
    // itself asked in a played line of one of the two files.
    QSet<QString> gevraagd, aangeboden;
    for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
        QList<Vraag> vragen;
        QString fout;
        QVERIFY2(leesVragen(rij.nummer, vragen, fout), qPrintable(fout));
        for (const Vraag& vraag : std::as_const(vragen)) {
            gevraagd.insert(vraag.gevraagd);
            if (vraagvelden(rij.soort).keuzes() == Veld::Plaatje)
                aangeboden.unite(QSet<QString>(vraag.keuzes.cbegin(), vraag.keuzes.cend()));
        }
    }
    const QStringList getekend =
        QDir(QStringLiteral(KWEKELO_SOURCE_DIR "/content/art")).entryList({QStringLiteral("*.svg")}, QDir::Files);
    for (const QString& svg : getekend) {
        const QString naam = svg.chopped(4);
        QVERIFY2(woorden().contains(naam), qPrintable(svg + " has no word"));
        aangeboden.insert(naam);
    }
    QStringList nooit = (aangeboden - gevraagd).values();
    nooit.sort();
    qInfo("figure: pictures never asked: %lld %s", qlonglong(nooit.size()), qPrintable(nooit.join(QLatin1Char(' '))));
    QVERIFY2(nooit.isEmpty(), qPrintable(nooit.join(QLatin1Char(' '))));
}

void TestContentSources::lookalikesNeverTogether()
{
    QList<QPair<QString, QString>> paren;
    QString fout;
    QVERIFY2(leesGelijkende(paren, fout), qPrintable(fout));
    QVERIFY(paren.size() >= 10);
    for (const auto& paar : std::as_const(paren))
        QVERIFY2(woorden().contains(paar.first) && woorden().contains(paar.second),
                 qPrintable("unknown picture in the pair " + paar.first + " " + paar.second));

    // In every line of both files, spare lines too: among the asked picture
    // and the four offered, no pair of the table.
    QStringList samen;
    for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
        QList<Vraag> vragen;
        QVERIFY2(leesVragen(rij.nummer, vragen, fout, true), qPrintable(fout));
        for (int i = 0; i < vragen.size(); ++i) {
            QStringList namen = vragen[i].keuzes;
            namen << vragen[i].gevraagd;
            for (const auto& paar : std::as_const(paren))
                if (namen.contains(paar.first) && namen.contains(paar.second))
                    samen << QStringLiteral("%1:%2 %3/%4")
                                 .arg(QLatin1String(rij.vraagBestand))
                                 .arg(i + 1)
                                 .arg(paar.first, paar.second);
        }
    }
    qInfo("figure: look-alike pairs in one question: %lld", qlonglong(samen.size()));
    QVERIFY2(samen.isEmpty(), qPrintable(samen.join(QStringLiteral(", "))));
}

void TestContentSources::helpText()
{
    QString text, fout;
    QStringList lines;
    QVERIFY2(leesRegels(QStringLiteral("content/data/Help.txt"), text, lines, fout), qPrintable(fout));
    QVERIFY2(lines.size() >= 20, qPrintable(QString::number(lines.size()) + " lines"));
    // A child waits for "Sluiten" no longer than a minute and a half: the
    // first pass, one pixel a tick, ten ticks a second, from the 277 pixel
    // high drawing box's bottom until the last line has left its top.
    int ticks = 0;
    for (int verschuiving = 277; !HelpRol::rondeVoorbij(int(lines.size()), verschuiving, true); --verschuiving)
        ++ticks;
    qInfo("figure: \"Sluiten\" after %.1f s (%lld lines)", (ticks + 1) / 10.0, qlonglong(lines.size()));
    QVERIFY2(ticks + 1 <= 900, qPrintable(QStringLiteral("\"Sluiten\" after %1 s").arg((ticks + 1) / 10.0)));
    QVERIFY2(text.contains(QStringLiteral("F11")), "the help text does not tell about F11");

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
    QVERIFY2(leesRegels(QStringLiteral("content/texts/gebruiksovereenkomst.txt"), text, lines, fout), qPrintable(fout));
    QVERIFY2(lines.size() >= 45 && lines.size() <= 60, qPrintable(QString::number(lines.size()) + " lines"));
    QVERIFY2(text.size() >= 4500 && text.size() <= 6000, qPrintable(QString::number(text.size()) + " characters"));
}

QTEST_MAIN(TestContentSources)
#include "tst_contentsources.moc"
