// The teacher's overview page: every played line of both question files as
// the child sees it, parsed back from the page; the right answers marked,
// problems beside their line, question texts escaped, pictures found from
// wherever the page lies.
#include "controle/InhoudControle.h"
#include "controle/Overzicht.h"
#include "exercise/Vraagbestand.h"
#include "inhoud/Paden.h"
#include "inhoud/Tekst.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <csignal>
#include <sys/resource.h>

namespace {

// One question row of the page as read back.
struct Rij {
    QString vraag;         // a picture's src, or a word
    QStringList keuzes;    // the words, or the pictures' src
    // Counts from zero, while the second question file numbers its pictures from 1; vergelijk()
    // adds the one.
    int juist = -1;        // index of the marked choice; -1: none
    QStringList problemen; // the red texts beside the line
};

// Section (1 or 2) -> line number -> row. The page must be well-formed.
using Pagina = QMap<int, QMap<int, Rij>>;

// Compares whole class names. A plain substring search would find "keuze" in "keuzes" and
// "keuzeplaatje" too.
bool heeftKlasse(const QXmlStreamReader& xml, const char* klasse)
{
    return xml.attributes().value(QLatin1String("class")).split(QLatin1Char(' ')).contains(QLatin1String(klasse));
}

// Reads the page in one pass and remembers the section and row it is in; each picture, word or
// problem is added to that row. Malformed markup ends the loop early and fills `fout`, so callers
// must check that before using the result.
Pagina leesTerug(const QString& html, QString* fout)
{
    Pagina pagina;
    QXmlStreamReader xml(html);
    // Zero means that no section or row has been seen yet; elements before the first numbered row
    // are ignored.
    int sectie = 0;
    int regel = 0;
    bool inProblemen = false;
    bool woordKeuzes = false; // the choices are words, not pictures
    while (!xml.atEnd()) {
        xml.readNext();
        // The end of any list closes the problem list, so items of a following choice list are not
        // taken for problems.
        if (xml.isEndElement() && xml.name() == QLatin1String("ul"))
            inProblemen = false;
        if (!xml.isStartElement())
            continue;
        const auto naam = xml.name();
        if (naam == QLatin1String("section")) {
            sectie = xml.attributes().value(QLatin1String("data-oefening")).toInt();
        } else if (naam == QLatin1String("tr") && xml.attributes().hasAttribute(QLatin1String("data-regel"))) {
            regel = xml.attributes().value(QLatin1String("data-regel")).toInt();
            // Starts an empty row. A second row with the same number would replace the first, so
            // the size of the map counts distinct line numbers.
            pagina[sectie][regel] = Rij{};
        } else if (naam == QLatin1String("ul") && heeftKlasse(xml, "problemen")) {
            inProblemen = true;
        } else if (naam == QLatin1String("ul") && heeftKlasse(xml, "keuzes")) {
            // Set anew by every choice list, because one exercise offers words and the other
            // pictures.
            woordKeuzes = heeftKlasse(xml, "woorden");
        } else if (regel > 0 && sectie > 0) {
            Rij& rij = pagina[sectie][regel];
            if (naam == QLatin1String("li") && inProblemen) {
                // Includes the text of nested elements, so markup inside a problem does not
                // shorten what is compared.
                rij.problemen << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (naam == QLatin1String("li") && heeftKlasse(xml, "keuze")) {
                // Runs before the choice is added, so the current size is its index: if the second
                // item is marked, one choice is already stored and juist becomes 1. For pictures
                // this also holds, as the item opens before the image inside it.
                if (heeftKlasse(xml, "juist"))
                    rij.juist = int(rij.keuzes.size());
                // The word's text; a play control for its voice may follow it.
                if (woordKeuzes)
                    rij.keuzes << xml.readElementText(QXmlStreamReader::SkipChildElements);
            } else if (naam == QLatin1String("img") && heeftKlasse(xml, "keuzeplaatje")) {
                rij.keuzes << xml.attributes().value(QLatin1String("src")).toString();
            } else if (naam == QLatin1String("img") && heeftKlasse(xml, "vraagplaatje")) {
                rij.vraag = xml.attributes().value(QLatin1String("src")).toString();
            } else if (naam == QLatin1String("td") && heeftKlasse(xml, "woord")) {
                rij.vraag = xml.readElementText(QXmlStreamReader::SkipChildElements);
            }
        }
    }
    // The reader also stops on an error, so what was read up to that point is returned along with
    // the message.
    if (xml.hasError())
        *fout = QStringLiteral("%1 (regel %2)").arg(xml.errorString()).arg(xml.lineNumber());
    return pagina;
}

// The file a src of the page points at, as a browser would find it.
QString doel(const QString& paginaMap, const QString& src)
{
    // Decodes the link and resolves it against the folder of the page. The canonical path removes
    // ".." and symbolic links, so it can be compared with plaatje(); it is empty when the file
    // does not exist.
    return QFileInfo(QDir(paginaMap).filePath(QUrl::fromPercentEncoding(src.toUtf8()))).canonicalFilePath();
}

QString plaatje(const QString& veld)
{
    // Brings the picture named in a question field to the same canonical form as doel().
    return QFileInfo(Paden::vraagPlaatje(veld)).canonicalFilePath();
}

// Each played line of both files against its row of the page.
void vergelijk(const Pagina& pagina, const QString& paginaMap)
{
    for (const Oefeningen::Oefening& oef : Oefeningen::alle()) {
        const int oefening = oef.nummer;
        // The backslashes match the way the question files write their paths.
        const QString pad = Paden::inhoudsPad({QStringLiteral("\\Data\\") + QLatin1String(oef.vraagBestand)});
        const Tekst::Bestand bestand = Tekst::lees(pad);
        QVERIFY(bestand.ok);
        // A file may have more lines than are played or fewer; the page must have a row for each
        // played line that exists.
        const int aantal = std::min<int>(Vraagbestand::kGespeeldeRegels, bestand.regels.size());
        QCOMPARE(pagina.value(oefening).size(), aantal);
        for (int nr = 1; nr <= aantal; ++nr) {
            const QStringList velden = Vraagbestand::splits(bestand.regels.at(nr - 1));
            // Checked first, because value() returns an empty row for a missing number and the
            // failure would then not tell which line is absent.
            QVERIFY2(pagina.value(oefening).contains(nr),
                     qPrintable(QStringLiteral("oefening %1, regel %2").arg(oefening).arg(nr)));
            const Rij rij = pagina.value(oefening).value(nr);
            switch (oef.soort) {
            case Vraagsoort::Plaatje:
                QCOMPARE(doel(paginaMap, rij.vraag), plaatje(velden.at(0)));
                // A line of this kind is picture, right word, four choices, so the choices are
                // fields 2 to 5 counted from zero.
                QCOMPARE(rij.keuzes, velden.mid(2, 4));
                // With no choice marked juist is -1, for which value() returns an empty string
                // instead of reading outside the list.
                QCOMPARE(rij.keuzes.value(rij.juist), velden.at(1));
                break;
            case Vraagsoort::Woord:
                QCOMPARE(rij.vraag, velden.at(0));
                QCOMPARE(rij.keuzes.size(), 4);
                for (int i = 0; i < 4; ++i)
                    QCOMPARE(doel(paginaMap, rij.keuzes.at(i)), plaatje(velden.at(i + 1)));
                // Compared as text with the number in the file: index 2 on the page must be "3" in
                // the last field.
                QCOMPARE(QString::number(rij.juist + 1), velden.at(5));
                break;
            }
        }
    }
}

} // namespace

class TestOverzicht : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The shipped content, the page in a folder of its own elsewhere.
    void geleverdeInhoud()
    {
        const QString stage = QStringLiteral(KWEKELO_STAGE_DIR);
        // The shipped content is made by the build; this gives a clear reason when that step has
        // not run, before any check reports missing files.
        QVERIFY2(QFileInfo(stage + QStringLiteral("/Data/kwekelo1.txt")).isFile(), "de inhoud is niet gebouwd");
        // Sets the content folder for both the check and the page, and for vergelijk(), which
        // reads the question files again.
        Paden::zetInhoudsMap(stage);
        const InhoudControle::Verslag verslag = InhoudControle::controleer();
        QCOMPARE(verslag.regels(), QStringList());

        QTemporaryDir map;
        // Two levels deep in a temporary folder, so links that only work from the content folder
        // would fail.
        const QString paginaMap = map.filePath(QStringLiteral("klas/overzicht"));
        QVERIFY(QDir().mkpath(paginaMap));
        const QString pad = paginaMap + QStringLiteral("/vragen.html");
        QString reden;
        QVERIFY2(Overzicht::schrijf(pad, verslag, &reden), qPrintable(reden));
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(bestand.readAll());

        QString fout;
        const Pagina pagina = leesTerug(html, &fout);
        // Has to precede the comparison, which would otherwise report missing rows for a page that
        // simply could not be parsed.
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        vergelijk(pagina, paginaMap);
        // Relative links only: the page moves with its folder.
        QVERIFY(!html.contains(QStringLiteral("src=\"/")));
        QVERIFY(!html.contains(QStringLiteral("file:")));
        for (const auto& rijen : pagina) {
            for (const Rij& rij : rijen)
                QCOMPARE(rij.problemen, QStringList());
        }
    }

    // A teacher's file is outside input; its faults stand beside their line.
    void vijandigeEnKapotteRegels()
    {
        FixtureContent inhoud;
        // A picture name a browser only finds when it is encoded.
        QVERIFY(QFile::rename(inhoud.pad(QStringLiteral("Beeld/p4.gif")),
                              inhoud.pad(QStringLiteral("Beeld/rode ui#1.gif"))));
        const QByteArray p4("\\Beeld\\p4.gif");
        const QByteArray ui("\\Beeld\\rode ui#1.gif");
        // All references to the renamed picture have to follow in both files, or every line that
        // shows it would gain a problem of its own.
        QList<QByteArray> regels1 = FixtureContent::vragen1().replace(p4, ui).split('\n');
        regels1[2] = QByteArray("\\Beeld\\p3.gif|<script>alert(1)</script>|a & b|<script>alert(1)</script>|\"c\"|d'\r");
        regels1[6] = QByteArray("\\Beeld\\p7.gif|w7|x|y|z\r");
        // Six fields again, but the first one, for the picture, is empty.
        regels1[8] = QByteArray("|w9|w9|a|b|c\r");
        inhoud.schrijf(QStringLiteral("Data/kwekelo1.txt"), regels1.join('\n'));
        QList<QByteArray> regels2 = FixtureContent::vragen2().replace(p4, ui).split('\n');
        // Two faults in one line: the second picture does not exist and the number is "02" instead
        // of a plain digit.
        regels2[4] = QByteArray("w5 <b>|\\Beeld\\p1.gif|\\Beeld\\weg.gif|\\Beeld\\p3.gif|\\Beeld\\p2.gif|02\r");
        inhoud.schrijf(QStringLiteral("Data/kwekelo2.txt"), regels2.join('\n'));

        const QString paginaMap = inhoud.pad(QStringLiteral("verslag"));
        QVERIFY(QDir().mkpath(paginaMap));
        // The page is only built in memory; the folder is passed because the links depend on where
        // it would lie.
        const QString html = Overzicht::html(InhoudControle::controleer(), paginaMap);
        QString fout;
        const Pagina pagina = leesTerug(html, &fout);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        QVERIFY(!html.contains(QStringLiteral("<script")));
        QVERIFY(!html.contains(QStringLiteral("<b>")));

        const Rij script = pagina.value(1).value(3);
        // The parser has undone the escaping, so the texts must equal those of the file character
        // by character.
        QCOMPARE(script.keuzes, (QStringList{QStringLiteral("a & b"), QStringLiteral("<script>alert(1)</script>"),
                                             QStringLiteral("\"c\""), QStringLiteral("d'")}));
        QCOMPARE(script.juist, 1);
        QCOMPARE(script.problemen, QStringList());

        const Rij vijf = pagina.value(1).value(7);
        QCOMPARE(vijf.problemen, QStringList{QStringLiteral("de regel heeft 5 velden in plaats van 6")});
        const Rij leeg = pagina.value(1).value(9);
        QCOMPARE(leeg.vraag, QString());
        QCOMPARE(leeg.problemen, QStringList{QStringLiteral("in veld 1 ontbreekt het plaatje: het veld is leeg")});

        const Rij woord = pagina.value(2).value(5);
        QCOMPARE(woord.vraag, QStringLiteral("w5 <b>"));
        // "02" is not accepted as 2, so none of the choices may be marked.
        QCOMPARE(woord.juist, -1);
        QCOMPARE(woord.problemen.size(), 2);
        QVERIFY(woord.problemen.join(QLatin1Char('\n')).contains(QStringLiteral("weg.gif\" bestaat niet")));
        QVERIFY(woord.problemen.join(QLatin1Char('\n')).contains(QStringLiteral("\"02\"")));

        // Line 4 shows p4, renamed: found from the page's own folder.
        const Rij vier = pagina.value(1).value(4);
        // The space becomes %20 and the "#" becomes %23.
        QVERIFY2(vier.vraag.contains(QStringLiteral("rode%20ui%231.gif")), qPrintable(vier.vraag));
        QCOMPARE(doel(paginaMap, vier.vraag),
                 QFileInfo(inhoud.pad(QStringLiteral("Beeld/rode ui#1.gif"))).canonicalFilePath());
        // The other lines are fine.
        for (int nr : {1, 2, 4, 5, 6, 8, 10, 37})
            QCOMPARE(pagina.value(1).value(nr).problemen, QStringList());
        // Broken lines keep their row, so both sections still have all 37.
        QCOMPARE(pagina.value(1).size(), Vraagbestand::kGespeeldeRegels);
        QCOMPARE(pagina.value(2).size(), Vraagbestand::kGespeeldeRegels);
    }

    // A page the disk refuses says why in the system's own terms, made Dutch,
    // and leaves nothing behind.
    void schijfWeigert_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("teGroot");
        QTest::addColumn<QString>("reden");
        // 305 characters, more than the 255 bytes that common file systems allow for a name.
        QTest::newRow("naam te lang") << QString(300, QLatin1Char('o')) + QStringLiteral(".html") << false
                                      << QStringLiteral("de naam is te lang");
        QTest::newRow("groter dan mag") << QStringLiteral("vragen.html") << true
                                        << QStringLiteral("het bestand is te groot voor deze schijf");
    }

    void schijfWeigert()
    {
        QFETCH(QString, naam);
        QFETCH(bool, teGroot);
        QFETCH(QString, reden);
        FixtureContent inhoud;
        // Made before the limit is set, so that only writing the page is affected.
        const InhoudControle::Verslag verslag = InhoudControle::controleer();
        QTemporaryDir map;
        const QString pad = map.filePath(naam);
        rlimit grens{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &grens) == 0);
        // Going over the file size limit raises SIGXFSZ, which ends the process by default. When
        // it is ignored, the write fails with an error that schrijf() can report.
        const auto vorigSignaal = std::signal(SIGXFSZ, SIG_IGN);
        if (teGroot) {
            rlimit nul = grens;
            // Only the soft limit goes to zero. The hard limit is kept, so the process may raise
            // the soft one again afterwards.
            nul.rlim_cur = 0;
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &nul) == 0);
        }
        QString fout;
        // The result is only stored here; the limit and the signal handler are put back before the
        // checks, as a failing one would return with both still changed.
        const bool gelukt = Overzicht::schrijf(pad, verslag, &fout);
        ::setrlimit(RLIMIT_FSIZE, &grens);
        std::signal(SIGXFSZ, vorigSignaal);
        QVERIFY(!gelukt);
        QVERIFY2(fout.startsWith(QStringLiteral("het overzicht ")), qPrintable(fout));
        QVERIFY2(fout.endsWith(reden), qPrintable(fout));
        // Hidden files are listed too, so a half-written temporary file beside the page would also
        // be found.
        QCOMPARE(QDir(map.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestOverzicht)
#include "tst_overzicht.moc"
