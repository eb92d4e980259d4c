// Saving a lesson: the description's round trip, a save cut short at every
// step, and undo and redo over every kind of change.
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "controle/InhoudControle.h"
#include "exercise/Oefeningen.h"
#include "inhoud/Paden.h"
#include "inhoud/VeiligSchrijven.h"
#include "lesmaker/LesBewerking.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/PlaatjePassen.h"

namespace {

// One even colour at the size of the box, so the picture needs no fitting before it is encoded.
QByteArray plaatje(const QColor& kleur)
{
    QImage beeld(PlaatjePassen::kVak, QImage::Format_ARGB32);
    beeld.fill(kleur);
    return PlaatjePassen::png(beeld);
}

// The empty list tells bestandsNaam that no file name is taken yet. Words passed in here should
// therefore lead to different file names, or two of them would share a picture.
Les lesMet(const QStringList& woorden)
{
    Les les;
    les.naam = QStringLiteral("Fruit");
    for (const QString& w : woorden)
        les.woorden.append({w, PlaatjePassen::bestandsNaam(w, {}, QStringLiteral(".png"))});
    return les;
}

// Writes the pictures the lesson lacks, then the lesson.
bool bewaar(const QString& map, const Les& les, QString* fout)
{
    // The pictures go first, so that the description on disk does not come to name a picture that
    // is not there yet. A picture that exists is left alone, which lets a second call after a
    // broken save go on with what is still lacking.
    for (const Les::Woord& w : les.woorden) {
        if (!QFileInfo::exists(map + QStringLiteral("/Beeld/") + w.plaatje) &&
            !LesMap::schrijfPlaatje(map, w.plaatje, plaatje(QColor(qHash(w.woord) | 0xff000000)), fout))
            return false;
    }
    return LesMap::slaOp(map, les, fout);
}

} // namespace

// Tests a lesson on its way through three forms: the JSON text, the folder on disk and the undo
// stack of LesBewerking. They compare whole Les values, so a field that gets lost anywhere shows
// up without a check of its own. The folder for LesMap, the interruption hook and the content
// folder in Paden are shared by the process and outlive the test function that sets them.
class TestLesOpslag : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR)); }
    // A failing QVERIFY returns from the test at once, past the line that takes the hook away.
    // Without this the hook would go on cutting short the saves of the tests after it.
    void cleanup() { VeiligSchrijven::zetOnderbreking({}); }

    void beschrijvingHeenEnTerug()
    {
        // Words with a space and with accents, which have to survive the UTF-8 of the JSON text.
        Les les = lesMet({QStringLiteral("rode kool"), QStringLiteral("maïs"), QStringLiteral("crème"),
                          QStringLiteral("peer"), QStringLiteral("appel")});
        // Set from peer to appel and asked below from appel to peer: the mark holds both ways.
        les.zetLijktOp(QStringLiteral("peer"), QStringLiteral("appel"), true);
        // The outer key is the exercise, the inner one the line number. The backslashes in the
        // line must be escaped in the JSON and come back single.
        les.eigenRegels[2].insert(3, QStringLiteral("peer|\\Beeld\\peer.png|a|b|c|1"));
        // Above 2147483647, the largest signed 32-bit number, so a seed that passed through an int
        // would come back changed.
        les.zaad = 4000000000u;
        Les terug;
        QString fout;
        QVERIFY2(Les::uitJson(les.naarJson(), &terug, &fout), qPrintable(fout));
        QCOMPARE(terug, les);
        QVERIFY(terug.lijktOp(QStringLiteral("appel"), QStringLiteral("peer")));

        // What a damaged or foreign file gives: a reason, never a half lesson.
        const QByteArray dubbel = QByteArray(les.naarJson()).replace("\"maïs\"", "\"peer\"");
        // Missing keys, no JSON at all, a text cut off after 40 bytes, and a valid text in which
        // the word peer occurs twice.
        for (const QByteArray& kapot :
             {QByteArray("{\"naam\": \"x\"}"), QByteArray("niet eens json"), les.naarJson().left(40), dubbel}) {
            Les leeg;
            fout.clear();
            QVERIFY(!Les::uitJson(kapot, &leeg, &fout));
            QVERIFY(!fout.isEmpty());
            // The target must still equal a fresh lesson, so reading may not fill it in before the
            // whole text has been accepted.
            QCOMPARE(leeg, Les());
        }
    }

    // A description as the lesson maker wrote it when it knew exercises 1
    // and 2 only: it reads unchanged and is written back in a form that
    // reading understands, and the lines of an exercise this build does not
    // know are kept.
    void oudeBeschrijving()
    {
        const QByteArray oud = "{\n"
                               "    \"eigenRegels1\": {\n"
                               "        \"21\": \"\\\\Beeld\\\\p3.png|w3|w3|x|y|z\",\n"
                               "        \"28\": \"\\\\Beeld\\\\p2.png|w2|w2|x|y|z\",\n"
                               "        \"40\": \"\\\\Beeld\\\\p3.png|w3|w3|x|y|z\"\n"
                               "    },\n"
                               "    \"eigenRegels2\": {\n"
                               "        \"2\": \"w3|\\\\Beeld\\\\p3.png|a|b|c|1\",\n"
                               "        \"37\": \"w2|\\\\Beeld\\\\p2.png|a|b|c|1\",\n"
                               "        \"5\": \"w3|\\\\Beeld\\\\p3.png|a|b|c|1\"\n"
                               "    },\n"
                               "    \"kwekelo-les\": 1,\n"
                               "    \"lijkenOp\": [\n"
                               "    ],\n"
                               "    \"naam\": \"L13\",\n"
                               "    \"woorden\": [\n"
                               "        {\n"
                               "            \"plaatje\": \"p0.png\",\n"
                               "            \"woord\": \"w0\"\n"
                               "        },\n"
                               "        {\n"
                               "            \"plaatje\": \"p1.png\",\n"
                               "            \"woord\": \"w1\"\n"
                               "        },\n"
                               "        {\n"
                               "            \"plaatje\": \"p2.png\",\n"
                               "            \"woord\": \"w2\"\n"
                               "        },\n"
                               "        {\n"
                               "            \"plaatje\": \"p3.png\",\n"
                               "            \"woord\": \"w3\"\n"
                               "        }\n"
                               "    ],\n"
                               "    \"zaad\": 1326000975\n"
                               "}\n";
        Les les;
        QString fout;
        QVERIFY2(Les::uitJson(oud, &les, &fout), qPrintable(fout));
        // The line numbers are text in the JSON and numbers in the lesson. For exercise 2 the text
        // has them as 2, 37, 5; the keys come out as 2, 5, 37.
        QCOMPARE(les.eigen(1).keys(), (QList<int>{21, 28, 40}));
        // Four backslashes in the literal above are two in the JSON text and one in the line that
        // is read.
        QCOMPARE(les.eigen(1).value(28), QStringLiteral("\\Beeld\\p2.png|w2|w2|x|y|z"));
        QCOMPARE(les.eigen(2).keys(), (QList<int>{2, 5, 37}));
        QCOMPARE(les.eigen(2).value(37), QStringLiteral("w2|\\Beeld\\p2.png|a|b|c|1"));
        QCOMPARE(les.zaad, 1326000975u);
        // Written back with every key the old reading looks at, as it was.
        const QJsonObject voor = QJsonDocument::fromJson(oud).object();
        const QJsonObject na = QJsonDocument::fromJson(les.naarJson()).object();
        // Walks the keys of the old text, not those of the new one: the new text may have gained
        // keys, but what the old reading knows must be equal in value.
        for (auto it = voor.constBegin(); it != voor.constEnd(); ++it)
            QVERIFY2(na.value(it.key()) == it.value(), qPrintable(it.key()));

        // Puts two blocks in front of the "kwekelo-les" key. eigenRegels99 has the number of an
        // unknown exercise and its line must be kept; eigenRegelsx has no number, and must not
        // make the reading fail.
        QByteArray nieuwer = oud;
        nieuwer.replace("    \"kwekelo-les\"",
                        "    \"eigenRegels99\": {\"4\": \"vreemd\"},\n    \"eigenRegelsx\": {\"1\": \"x\"},\n"
                        "    \"kwekelo-les\"");
        Les meer;
        QVERIFY2(Les::uitJson(nieuwer, &meer, &fout), qPrintable(fout));
        QCOMPARE(meer.eigen(99).value(4), QStringLiteral("vreemd"));
        Les terug;
        QVERIFY2(Les::uitJson(meer.naarJson(), &terug, &fout), qPrintable(fout));
        QCOMPARE(terug, meer);
        QCOMPARE(terug.eigen(99).value(4), QStringLiteral("vreemd"));
    }

    // A save cut short at each of its steps leaves the old lesson whole: it
    // loads as it was, and the folder passes the check.
    void onderbrokenOpslaan()
    {
        QTemporaryDir map;
        QString fout;
        const Les oud = lesMet({QStringLiteral("appel"), QStringLiteral("peer"), QStringLiteral("banaan"),
                                QStringLiteral("kers"), QStringLiteral("pruim")});
        QVERIFY2(bewaar(map.path(), oud, &fout), qPrintable(fout));
        Les nieuw = oud;
        nieuw.hernoem(0, QStringLiteral("groene appel"));
        // druif.png is not in the folder yet, so the new save has at least one picture to write
        // before the lesson itself.
        nieuw.woorden.append({QStringLiteral("druif"), QStringLiteral("druif.png")});
        nieuw.zetLijktOp(QStringLiteral("kers"), QStringLiteral("pruim"), true);
        nieuw.zaad = 99;

        // Count the steps of the new save in a copy of the folder.
        int stappen = 0;
        {
            // The count runs in a copy, so the folder in map keeps the old lesson as the start of
            // every round below. The hook is set after the copying, whose own steps would
            // otherwise be counted too.
            QTemporaryDir proef;
            QVERIFY(LesMap::kopieer(map.path(), oud, proef.path(), &fout));
            // The comma counts the step and then answers true, which lets the save go on.
            VeiligSchrijven::zetOnderbreking([&](VeiligSchrijven::Stap, const QString&) { return ++stappen, true; });
            QVERIFY(bewaar(proef.path(), nieuw, &fout));
            VeiligSchrijven::zetOnderbreking({});
        }
        // Also guards the loop below: if the hook were not called, stappen would be 0 and no round
        // would run.
        QVERIFY(stappen >= 4 * 3); // a picture, two question files and the description, three steps each

        for (int breek = 1; breek <= stappen; ++breek) {
            QTemporaryDir kopie;
            QVERIFY(LesMap::kopieer(map.path(), oud, kopie.path(), &fout));
            int stap = 0;
            // False for step number breek alone. With breek 5, steps 1 to 4 go through and the
            // fifth is cut off.
            VeiligSchrijven::zetOnderbreking([&](VeiligSchrijven::Stap, const QString&) { return ++stap != breek; });
            QVERIFY(!bewaar(kopie.path(), nieuw, &fout));
            VeiligSchrijven::zetOnderbreking({});

            const LesMap::Geladen geladen = LesMap::laad(kopie.path());
            QVERIFY2(geladen.fout.isEmpty(), qPrintable(geladen.fout));
            // The description is written last: until it is, the old lesson holds.
            QCOMPARE(geladen.les, oud);
            // The checker gets no folder as an argument; it reads the one set in Paden, which must
            // therefore follow the copy of this round.
            Paden::zetInhoudsMap(kopie.path());
            const InhoudControle::Verslag verslag = InhoudControle::controleer();
            QVERIFY2(verslag.status() == InhoudControle::InOrde,
                     qPrintable(QStringLiteral("stap %1:\n").arg(breek) + verslag.regels().join(QLatin1Char('\n'))));

            // The next save finishes the job and tidies what was left.
            QVERIFY2(bewaar(kopie.path(), nieuw, &fout), qPrintable(fout));
            QCOMPARE(LesMap::laad(kopie.path()).les, nieuw);
            // Hidden is needed to see names that begin with a dot, which a listing of plain files
            // leaves out.
            QDirIterator alles(kopie.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (alles.hasNext())
                QVERIFY2(!VeiligSchrijven::isHalfBestand(alles.nextFileInfo().fileName()),
                         qPrintable(alles.filePath()));
        }
    }

    void ondoenEnOverdoen()
    {
        LesBewerking bewerking;
        const Les begin = lesMet({QStringLiteral("appel"), QStringLiteral("peer"), QStringLiteral("banaan")});
        bewerking.begin(begin);
        QVERIFY(bewerking.opgeslagen());
        // stand[i] is the lesson after i changes, with the start at 0. Undo and redo are compared
        // with these copies.
        QList<Les> stand{begin};
        const auto doe = [&](const QString& naam, const std::function<void(Les&)>& wijziging) {
            bewerking.verander(naam, wijziging);
            stand << bewerking.les();
        };
        doe(QStringLiteral("Woord toevoegen"), [](Les& l) { l.woorden.append({QStringLiteral("kers"), "kers.png"}); });
        doe(QStringLiteral("Lijkt op"),
            [](Les& l) { l.zetLijktOp(QStringLiteral("kers"), QStringLiteral("appel"), true); });
        doe(QStringLiteral("Woord wijzigen"), [](Les& l) { l.hernoem(0, QStringLiteral("rode appel")); });
        doe(QStringLiteral("Ander plaatje"), [](Les& l) { l.woorden[1].plaatje = QStringLiteral("peer_2.png"); });
        doe(QStringLiteral("Regel wijzigen"),
            [](Les& l) { l.eigenRegels[1].insert(2, QStringLiteral("x|y|y|a|b|c")); });
        // Index 3 is kers, added behind the three words of the start.
        doe(QStringLiteral("Woord verwijderen"), [](Les& l) { l.verwijder(3); });
        doe(QStringLiteral("Naam"), [](Les& l) { l.naam = QStringLiteral("Fruit van de week"); });
        // The start and seven changes.
        QCOMPARE(stand.size(), 8);
        // At 2 the mark between kers and appel has just been set, and peer must stay out of it. At
        // 3 appel has been renamed, and the mark has gone along to the new word.
        QVERIFY(!stand.at(2).lijktOp(QStringLiteral("kers"), QStringLiteral("peer")));
        QCOMPARE(stand.at(3).lijktOp(QStringLiteral("kers")), QStringList{QStringLiteral("rode appel")});
        QVERIFY(stand.at(6).lijkenOp.isEmpty()); // removing a word removes its marks

        // A change that changes nothing is no step.
        bewerking.verander(QStringLiteral("niets"), [](Les&) {});
        // Seven steps for the eight lessons in stand: the empty change was not pushed.
        QCOMPARE(bewerking.stapel()->count(), 7);
        QVERIFY(!bewerking.opgeslagen());

        // Starts at 6, the lesson before the last change, and takes seven undos down to 0.
        for (int i = stand.size() - 2; i >= 0; --i) {
            bewerking.stapel()->undo();
            QCOMPARE(bewerking.les(), stand.at(i));
        }
        // Back at the lesson given to begin, the work counts as saved again, though the steps can
        // still be redone.
        QVERIFY(bewerking.opgeslagen());
        for (int i = 1; i < stand.size(); ++i) {
            bewerking.stapel()->redo();
            QCOMPARE(bewerking.les(), stand.at(i));
        }
    }
};

// The pictures are just filled and encoded, which QImage does without a GUI application.
QTEST_GUILESS_MAIN(TestLesOpslag)
#include "tst_lesopslag.moc"
