// The built question files give nothing away: a child who knows only "that
// one is a fruit", or who notices which word keeps turning up, or where the
// right answer usually sits, wins no more than by chance.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QtTest>

#include <functional>

#include "exercise/Oefeningen.h"

namespace {

constexpr int Gespeeld = 37; // lines 1..37 are the ones asked

// leesSoorten fills both maps together and refuses a name or a word it already has, so names and
// words stay one to one.
struct Soorten {
    QHash<QString, QString> soort;       // picture name -> "groente" or "fruit"
    QHash<QString, QString> plaatjeVoor; // word -> picture name
};

// One question as picture names (exercise 1 offers words; each stands for the
// picture it names), and the place of the right one among the four.
struct Vraag {
    QStringList keuzes;
    // Counts from 0; -1 marks a line that could not be understood, and leesGebouwd lets no such
    // question through.
    int juist = -1;
    // value() gives an empty string for a place outside the list, so this may be called before
    // juist has been checked.
    QString gevraagd() const { return keuzes.value(juist); }
};

// Reads "name kind word" a line, with # starting a comment. It stops at the first bad line, with
// the lines before it already stored.
bool leesSoorten(Soorten& soorten, QString& fout)
{
    QFile file(QStringLiteral(KWEKELO_SOURCE_DIR "/content/data/soorten.tabel"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fout = file.fileName() + QStringLiteral(": cannot be opened");
        return false;
    }
    const QStringList regels = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& regel : regels) {
        const QString tekst = regel.section(QLatin1Char('#'), 0, 0).trimmed();
        if (tekst.isEmpty())
            continue;
        // The fields are split at single spaces, so a second space after the name gives an empty
        // kind and the line is refused. The word is all that remains, and may hold spaces itself.
        const QString naam = tekst.section(QLatin1Char(' '), 0, 0);
        const QString soort = tekst.section(QLatin1Char(' '), 1, 1);
        const QString woord = tekst.section(QLatin1Char(' '), 2);
        // A word on two pictures would make plaatjeVoor ambiguous, and with it the reading of
        // exercises that offer words.
        if ((soort != QLatin1String("groente") && soort != QLatin1String("fruit")) || woord.isEmpty() ||
            soorten.soort.contains(naam) || soorten.plaatjeVoor.contains(woord)) {
            fout = QStringLiteral("soorten.tabel: ") + regel;
            return false;
        }
        soorten.soort.insert(naam, soort);
        soorten.plaatjeVoor.insert(woord, naam);
    }
    return true;
}

// Reads two picture names a line. Extra spaces, empty lines and comments are allowed; one name
// alone, or three, is an error.
bool leesGelijkende(QList<QPair<QString, QString>>& paren, QString& fout)
{
    QFile file(QStringLiteral(KWEKELO_SOURCE_DIR "/content/data/gelijkende-plaatjes.paren"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fout = file.fileName() + QStringLiteral(": cannot be opened");
        return false;
    }
    const QStringList regels = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& regel : regels) {
        const QStringList namen = regel.section(QLatin1Char('#'), 0, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (namen.size() == 2)
            paren.append({namen[0], namen[1]});
        else if (!namen.isEmpty()) {
            fout = QStringLiteral("gelijkende-plaatjes.paren: ") + regel;
            return false;
        }
    }
    return true;
}

// Takes the bare name out of a picture path: \Beeld\prei.gif gives prei. Anything else, capitals
// and digits included, gives an empty string, which leesGebouwd treats as a broken line.
QString plaatje(const QString& veld)
{
    static const QRegularExpression vorm(QStringLiteral("^\\\\Beeld\\\\([a-z]+)\\.gif$"));
    const auto m = vorm.match(veld);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Every line of the question file the build put beside the program.
bool leesGebouwd(const Oefeningen::Oefening& rij, const Soorten& soorten, QList<Vraag>& vragen, QString& fout)
{
    QFile file(QStringLiteral(KWEKELO_STAGE_DIR "/Data/") + QLatin1String(rij.vraagBestand));
    if (!file.open(QIODevice::ReadOnly)) {
        fout = file.fileName() + QStringLiteral(": cannot be opened");
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder converts only when the QString is made, so that happens here, while the bytes
    // still exist and before hasError is asked. A file that ends in CR LF leaves one empty string
    // at the end: two lines split into three parts.
    QStringList regels = QString(utf8(file.readAll())).split(QStringLiteral("\r\n"));
    if (utf8.hasError() || regels.size() < 2 || !regels.last().isEmpty()) {
        fout = file.fileName() + QStringLiteral(": not UTF-8 lines ending in CR LF");
        return false;
    }
    regels.removeLast();
    for (const QString& regel : std::as_const(regels)) {
        const QStringList f = regel.split(QLatin1Char('|'));
        Vraag vraag;
        // With another number of fields juist stays -1, and the check below refuses the line.
        if (f.size() == 6) {
            switch (rij.soort) {
            // The fields are the picture, the right word and the four words offered. The place is
            // that of the right word among the four: with ui as second choice juist is 1, and it
            // is -1 if ui is not offered.
            case Vraagsoort::Plaatje:
                for (int k = 2; k <= 5; ++k)
                    vraag.keuzes << soorten.plaatjeVoor.value(f[k]);
                vraag.juist = int(f.mid(2).indexOf(f[1]));
                // The picture shown must be the one the right word names, or the question has a
                // wrong answer.
                if (soorten.plaatjeVoor.value(f[1]) != plaatje(f[0]))
                    vraag.juist = -1;
                break;
            // The fields are the word, the four pictures offered and the place of the right one,
            // counted from 1: "3" becomes 2. Text that is no number reads as 0 and becomes -1.
            case Vraagsoort::Woord:
                for (int k = 1; k <= 4; ++k)
                    vraag.keuzes << plaatje(f[k]);
                vraag.juist = f[5].toInt() - 1;
                if (soorten.plaatjeVoor.value(f[0]) != vraag.gevraagd())
                    vraag.juist = -1;
                break;
            }
        }
        // An empty choice is a word that is not in the table or a path that plaatje does not
        // accept. The range check matters later, when scheefGeplaatst uses juist as an array
        // index.
        if (vraag.juist < 0 || vraag.juist > 3 || vraag.keuzes.contains(QString())) {
            fout = QLatin1String(rij.vraagBestand) + QStringLiteral(": ") + regel;
            return false;
        }
        vragen << vraag;
    }
    return true;
}

// The four checks, each the give-aways it finds (empty: none). `vragen` are
// the played lines unless said otherwise.

// The four choices are all fruit or all vegetables.
QStringList gemengd(const QList<Vraag>& vragen, const Soorten& soorten)
{
    QStringList fouten;
    for (int i = 0; i < vragen.size(); ++i) {
        // The kind of the right answer is the measure. One choice of the other kind is enough, so
        // each line is reported at most once.
        const QString soort = soorten.soort.value(vragen[i].gevraagd());
        for (const QString& keuze : vragen[i].keuzes)
            if (soorten.soort.value(keuze) != soort) {
                fouten << QStringLiteral("line %1: %2 (%3) among %4")
                              .arg(i + 1)
                              .arg(vragen[i].gevraagd(), soort, vragen[i].keuzes.join(' '));
                break;
            }
    }
    return fouten;
}

// Every word shown is offered as a wrong answer two to five times: never one
// that is right whenever it shows, nor one a child learns to pass over.
QStringList scheefAangeboden(const QList<Vraag>& vragen, QMap<int, int>* verdeling = nullptr)
{
    // Counts per picture how often it is a wrong choice. The right choice adds 0, which still
    // makes an entry, so a picture that is right whenever it shows is found with a count of 0.
    // Shown three times and right once, it counts 2.
    QHash<QString, int> fout;
    for (const Vraag& vraag : vragen)
        for (int k = 0; k < 4; ++k)
            fout[vraag.keuzes[k]] += k == vraag.juist ? 0 : 1;
    QStringList fouten;
    for (auto it = fout.cbegin(); it != fout.cend(); ++it) {
        // Maps a count to the number of pictures that have it, for the figures in the log.
        if (verdeling)
            ++(*verdeling)[it.value()];
        if (it.value() < 2 || it.value() > 5)
            fouten << QStringLiteral("%1 offered as a wrong answer %2 times").arg(it.key()).arg(it.value());
    }
    // A QHash has no fixed order; sorting makes the message the same on every run.
    fouten.sort();
    return fouten;
}

// Each of the four places holds the right answer at least six times.
QStringList scheefGeplaatst(const QList<Vraag>& vragen, int plaatsen[4])
{
    // Cleared here because the caller's array comes in uninitialised, and plantedGiveAways passes
    // the same one again.
    for (int p = 0; p < 4; ++p)
        plaatsen[p] = 0;
    for (const Vraag& vraag : vragen)
        ++plaatsen[vraag.juist];
    QStringList fouten;
    // An even spread of 37 answers is 9 or 10 a place. Six in each takes 24, so no place can hold
    // more than 19.
    for (int p = 0; p < 4; ++p)
        if (plaatsen[p] < 6)
            fouten << QStringLiteral("place %1 holds the right answer %2 times").arg(p + 1).arg(plaatsen[p]);
    return fouten;
}

// No two pictures of one question a child can take for each other.
QStringList gelijkendSamen(const QList<Vraag>& vragen, const QList<QPair<QString, QString>>& paren)
{
    QStringList fouten;
    for (int i = 0; i < vragen.size(); ++i)
        for (const auto& paar : paren)
            if (vragen[i].keuzes.contains(paar.first) && vragen[i].keuzes.contains(paar.second))
                fouten << QStringLiteral("line %1: %2/%3").arg(i + 1).arg(paar.first, paar.second);
    // The names stand in the order of the pairs file, not in that of the question.
    return fouten;
}

// A planted give-away: spoils the questions in one way.
using Bederf = std::function<void(QList<Vraag>&, const Soorten&)>;

} // namespace

// Lets QTest carry these functions in a data column. The macro specialises a Qt template, so it
// has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Bederf)

class TestVraagBalans : public QObject {
    Q_OBJECT

    Soorten soorten;
    QList<QPair<QString, QString>> paren;
    QMap<int, QList<Vraag>> vragen; // every built line of each exercise's question file, by its number

private Q_SLOTS:
    void initTestCase();
    void everyDrawingHasAKind();
    void builtFiles_data();
    void builtFiles();
    void plantedGiveAways_data();
    void plantedGiveAways();
};

// Runs before the other tests and fills what they share; if it fails, QTest runs none of them. The
// kinds must be read before the question files, since leesGebouwd looks up words in them.
void TestVraagBalans::initTestCase()
{
    QString fout;
    QVERIFY2(leesSoorten(soorten, fout), qPrintable(fout));
    QVERIFY2(leesGelijkende(paren, fout), qPrintable(fout));
    for (const Oefeningen::Oefening& rij : Oefeningen::alle()) {
        QVERIFY2(leesGebouwd(rij, soorten, vragen[rij.nummer], fout), qPrintable(fout));
        // With fewer lines, the limits on counts and places would be applied to a shorter set than
        // they are meant for.
        QVERIFY2(vragen[rij.nummer].size() >= Gespeeld, qPrintable(QString::number(vragen[rij.nummer].size())));
    }
}

void TestVraagBalans::everyDrawingHasAKind()
{
    const QStringList getekend =
        QDir(QStringLiteral(KWEKELO_SOURCE_DIR "/content/art")).entryList({QStringLiteral("*.svg")}, QDir::Files);
    QStringList zonder;
    for (const QString& svg : getekend)
        if (!soorten.soort.contains(svg.chopped(4)))
            zonder << svg;
    QVERIFY2(zonder.isEmpty(), qPrintable("not in soorten.tabel: " + zonder.join(' ')));
    // Every drawing is in the table by now, so equal sizes mean that the table names nothing
    // without a drawing.
    QCOMPARE(soorten.soort.size(), getekend.size());
    // A question that asks for a fruit needs four different fruits to pass gemengd.
    QVERIFY(soorten.soort.values().count(QStringLiteral("fruit")) >= 4);
}

void TestVraagBalans::builtFiles_data()
{
    QTest::addColumn<int>("oefening");
    for (const Oefeningen::Oefening& rij : Oefeningen::alle())
        QTest::newRow(rij.vraagBestand) << rij.nummer;
}

void TestVraagBalans::builtFiles()
{
    QFETCH(int, oefening);
    const QList<Vraag> alle = vragen.value(oefening);
    // The balance checks look at the played lines alone; look-alikes are sought in all lines of
    // the file.
    const QList<Vraag> gespeeld = alle.mid(0, Gespeeld);

    const QStringList soort = gemengd(gespeeld, soorten);
    QMap<int, int> verdeling;
    const QStringList aanbod = scheefAangeboden(gespeeld, &verdeling);
    int plaatsen[4];
    const QStringList plaats = scheefGeplaatst(gespeeld, plaatsen);
    const QStringList gelijk = gelijkendSamen(alle, paren);

    // Turns the counts into text, lowest first: four pictures with a count of 2 give "4 choices 2
    // times".
    QStringList keer;
    for (auto it = verdeling.cbegin(); it != verdeling.cend(); ++it)
        keer << QStringLiteral("%1 choices %2 times").arg(it.value()).arg(it.key());
    // Logged before the checks, so that the figures are there when one of them fails.
    qInfo("figure: %s, lines 1-%d: %lld of mixed kind; offered as a wrong answer: %s; right answer in "
          "places 1-4: %d %d %d %d; look-alike pairs in one question (all lines): %lld",
          Oefeningen::met(oefening)->vraagBestand, Gespeeld, qlonglong(soort.size()), qPrintable(keer.join(", ")),
          plaatsen[0], plaatsen[1], plaatsen[2], plaatsen[3], qlonglong(gelijk.size()));
    QVERIFY2(soort.isEmpty(), qPrintable(soort.join("; ")));
    QVERIFY2(aanbod.isEmpty(), qPrintable(aanbod.join("; ")));
    QVERIFY2(plaats.isEmpty(), qPrintable(plaats.join("; ")));
    QVERIFY2(gelijk.isEmpty(), qPrintable(gelijk.join("; ")));
}

void TestVraagBalans::plantedGiveAways_data()
{
    // Each row spoils the built exercise 2 in one way; the check for that way
    // must name it.
    QTest::addColumn<Bederf>("bederf");
    QTest::addColumn<QString>("verwacht");

    // Changes the first question that asks for a fruit: k walks the four places, while n moves on
    // only at a wrong one, so the three vegetables fill just those.
    QTest::newRow("a fruit among three vegetables") << Bederf([](QList<Vraag>& v, const Soorten& s) {
        for (Vraag& vraag : v)
            if (s.soort.value(vraag.gevraagd()) == QLatin1String("fruit")) {
                const QStringList groente = {QStringLiteral("prei"), QStringLiteral("ui"), QStringLiteral("mais")};
                for (int k = 0, n = 0; k < 4; ++k)
                    if (k != vraag.juist)
                        vraag.keuzes[k] = groente[n++];
                return;
            }
    }) << "among";
    // Takes the right picture of the first question out of all later ones. It is then shown once,
    // as the right answer, so its count as a wrong one is 0.
    QTest::newRow("a picture right whenever it shows") << Bederf([](QList<Vraag>& v, const Soorten&) {
        const QString eerste = v[0].gevraagd();
        for (int i = 1; i < v.size(); ++i)
            for (int k = 0; k < 4; ++k)
                if (v[i].keuzes[k] == eerste)
                    v[i].keuzes[k] = QStringLiteral("vervangen");
    }) << "0 times";
    QTest::newRow("the right answer mostly first") << Bederf([](QList<Vraag>& v, const Soorten&) {
        for (int i = 0; i < v.size(); ++i) {
            // Swapping keeps the same four choices, so the other checks see no change. With juist
            // 2, the first and third change places; juist is set afterwards because the swap needs
            // its old value.
            v[i].keuzes.swapItemsAt(0, v[i].juist);
            v[i].juist = 0;
        }
    }) << "place 2";
    QTest::newRow("look-alikes together") << Bederf([](QList<Vraag>& v, const Soorten&) {
        // Overwrites two wrong choices of the sixth question: places 0 and 3, or 1 and 3 if the
        // answer is at 0, or 0 and 2 if it is at 3. The two never land on one place or on the
        // answer.
        v[5].keuzes[v[5].juist == 0 ? 1 : 0] = QStringLiteral("courgette");
        v[5].keuzes[v[5].juist == 3 ? 2 : 3] = QStringLiteral("komkommer");
    }) << "komkommer/courgette";
}

void TestVraagBalans::plantedGiveAways()
{
    QFETCH(Bederf, bederf);
    QFETCH(QString, verwacht);
    QList<Vraag> v = vragen.value(2).mid(0, Gespeeld);
    int plaatsen[4];
    // Captures v by reference, so the second call sees the spoiled questions.
    const auto alles = [&] {
        return gemengd(v, soorten) + scheefAangeboden(v) + scheefGeplaatst(v, plaatsen) + gelijkendSamen(v, paren);
    };
    // The questions must pass before they are spoiled, or a complaint that was there already could
    // be taken for the planted one.
    QVERIFY2(alles().isEmpty(), qPrintable(alles().join("; ")));
    bederf(v, soorten);
    const QStringList fouten = alles();
    // Looks for the expected text among all complaints, since one change can trip several checks.
    QVERIFY2(fouten.join("; ").contains(verwacht), qPrintable(fouten.join("; ")));
}

QTEST_MAIN(TestVraagBalans)
#include "tst_vraagbalans.moc"
