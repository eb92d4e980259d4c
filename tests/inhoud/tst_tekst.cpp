// Text files as the program reads them: decoding and line breaks; and the
// paths of question pictures, which must stay inside the content folder.
#include <QtTest>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "inhoud/Tekst.h"

// Holds the readers of text, raw bytes and content paths to fixed answers, one table of rows per
// question. QtTest pairs a slot with the one of the same name plus _data: the table is built
// first, then the test body runs once per row and fetches the columns by name. Decoding and line
// splitting are tried on values in memory, reading on files in a temporary folder, and the path
// rules on text and on small folder trees. Paden keeps the content folder it is given, so that is
// set again before a lookup that uses it.
class TestTekst : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Without a mark the bytes are read as UTF-8 if the whole of them is valid, and otherwise as
    // windows-1252. A mark settles the encoding; broken input then becomes U+FFFD instead of
    // changing the encoding.
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("utf-8") << QByteArray("ma\xc3\xafs") << QStringLiteral("ma\u00efs");
        QTest::newRow("utf-8 met bom") << QByteArray("\xef\xbb\xbfprei") << QStringLiteral("prei");
        // 0x80 is the euro sign in windows-1252 but a control character in Latin-1, so this row
        // tells the two apart.
        QTest::newRow("windows-1252") << QByteArray("ma\xefs \x80") << QStringLiteral("ma\u00efs \u20ac");
        // C3 AF alone would be valid UTF-8 for ï. The FF after it sends the whole text to
        // windows-1252, so the first two bytes become two characters as well.
        QTest::newRow("ongeldige utf-8 halverwege")
            << QByteArray("\xc3\xaf\xff") << QStringLiteral("\u00c3\u00af\u00ff");
        // The explicit length matters here and below: built from a bare literal, the array would
        // end at the first NUL.
        QTest::newRow("nul-bytes") << QByteArray("a\0b", 3) << QString::fromLatin1("a\0b", 3);
        // What Notepad saves as "Unicode", and its big-endian twin.
        QTest::newRow("utf-16 le met bom") << QByteArray("\xff\xfe"
                                                         "m\0a\0\xef\0s\0|\0\xac\x20",
                                                         14)
                                           << QStringLiteral("ma\u00efs|\u20ac");
        // The line break comes out of decoding untouched; making lines of it is left to
        // splitsRegels().
        QTest::newRow("utf-16 be met bom")
            << QByteArray("\xfe\xff\0m\0a\0\xef\0s\0\r\0\n", 14) << QStringLiteral("ma\u00efs\r\n");
        // The mark has already promised UTF-8, so E9, which is é in windows-1252, turns into
        // U+FFFD and does not change the encoding of the rest.
        QTest::newRow("utf-8 met bom en 1252-teken")
            << QByteArray("\xef\xbb\xbfprei\xe9") << QStringLiteral("prei\ufffd");
        // A mark with nothing behind it is an empty text, not a text of one U+FEFF.
        QTest::newRow("alleen een bom") << QByteArray("\xff\xfe") << QString();
        // A file saved with two marks (or three): none of them belongs to the text.
        QTest::newRow("utf-16 be met twee boms")
            << QByteArray("\xfe\xff\xfe\xff\xfe\xff\xfe\x00\xff\xdc", 10) << QStringLiteral("\ufe00\uffdc");
        QTest::newRow("utf-8 met twee boms")
            << QByteArray("\xef\xbb\xbf\xef\xbb\xbfprei|ui") << QStringLiteral("prei|ui");
        QTest::newRow("utf-16 le met drie boms")
            << QByteArray("\xff\xfe\xff\xfe\xff\xfeu\0i\0", 10) << QStringLiteral("ui");
        // Only marks at the start are dropped; the same three bytes further on are a character of
        // the text.
        QTest::newRow("het teken midden in de tekst blijft")
            << QByteArray("\xef\xbb\xbfu\xef\xbb\xbfi") << QStringLiteral("u\ufeffi");
        // DC00 is the second half of a surrogate pair with no first half before it, so it alone
        // becomes U+FFFD and the letters on both sides survive. The literal is split because a and
        // b are hex digits and would otherwise be taken into the \x escape before them.
        QTest::newRow("utf-16 met een losse helft") << QByteArray("\xff\xfe"
                                                                  "a\0\x00\xdc"
                                                                  "b\0",
                                                                  8)
                                                    << QStringLiteral("a\ufffdb");
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, tekst);
        QCOMPARE(Tekst::decodeer(bytes), tekst);
    }

    // A line break ends a line instead of separating two, so one at the end of the text adds no
    // empty line. CR LF counts as one break.
    void regels_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("regels");
        QTest::newRow("cr lf") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lf") << QStringLiteral("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("cr") << QStringLiteral("a\rb") << QStringList{"a", "b"};
        QTest::newRow("geen laatste einde") << QStringLiteral("a\r\nb") << QStringList{"a", "b"};
        // Mixed breaks in one text: CR LF ends "a", the second CR LF and the lone LF each end an
        // empty line, and "b" needs no break to count.
        QTest::newRow("lege regels tellen") << QStringLiteral("a\r\n\r\n\nb") << QStringList{"a", "", "", "b"};
        // No characters give no lines, whereas the lone break in the next row gives one empty
        // line.
        QTest::newRow("leeg bestand") << QString() << QStringList{};
        QTest::newRow("alleen een einde") << QStringLiteral("\r\n") << QStringList{""};
    }
    void regels()
    {
        QFETCH(QString, tekst);
        QFETCH(QStringList, regels);
        QCOMPARE(Tekst::splitsRegels(tekst), regels);
    }

    void ontbrekendBestand()
    {
        QVERIFY(!Tekst::lees(QStringLiteral("/nergens/Help.txt")).ok);
        QCOMPARE(Tekst::lees(QStringLiteral("/nergens/Help.txt")).fout, Probleem::Soort::Ontbreekt);
    }

    // Text that is not text: said once for the whole file, not per line.
    void geenTekst_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("tekst");
        // Little-endian UTF-16 made by hand: a NUL after each ASCII byte, so exactly half of the
        // bytes are NUL.
        QByteArray utf16;
        for (const char c : QByteArray("\\Beeld\\erwten.gif|erwten|ui|erwten|prei|mais\r\n"))
            utf16 += QByteArray(1, c) + '\0';
        // The line of 46 characters becomes 92 bytes; 37 copies give 3404, of which 1702 are NUL.
        // Without a mark that is far too many for text.
        QTest::newRow("utf-16 zonder bom") << utf16.repeated(37) << false;
        // The same bytes behind a mark are text: the NULs are then simply halves of UTF-16 units.
        QTest::newRow("utf-16 met bom") << "\xff\xfe" + utf16.repeated(37) << true;
        QTest::newRow("nullen") << QByteArray(4096, '\0') << false;
        // One NUL in 78 bytes (7 + 1 + 70) stays under the tenth, so a stray one does not cost the
        // whole file.
        QTest::newRow("een losse nul") << "regel\r\n" + QByteArray(1, '\0') + QByteArray("regel\r\n").repeated(10)
                                       << true;
        QTest::newRow("leeg") << QByteArray() << true;
        // The threshold itself: a tenth of the bytes NUL is not text, just
        // under a tenth is.
        auto metNullen = [](int grootte) {
            // One copy more than fits, then cut to size: for 100 that is 15 copies of seven bytes,
            // 105 in all, of which 100 stay.
            QByteArray bytes = QByteArray("regel\r\n").repeated(grootte / 7 + 1).left(grootte);
            // The NULs replace the bytes at 3, 13 and so on up to 93, so the size stays as asked.
            // grootte must be at least 94 for the last one to fall inside.
            for (int i = 0; i < 10; ++i)
                bytes[i * 10 + 3] = '\0';
            return bytes;
        };
        QTest::newRow("10 nullen op 100 bytes") << metNullen(100) << false;
        QTest::newRow("10 nullen op 101 bytes") << metNullen(101) << true;
    }
    // The refusal shows in the result of lees(), not in decoded text, so the bytes go through a
    // real file.
    void geenTekst()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, tekst);
        QTemporaryDir map;
        QFile f(map.filePath(QStringLiteral("t.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closing writes out what is still buffered; without it lees() could find a shorter or
        // empty file.
        f.close();
        const Tekst::Bestand bestand = Tekst::lees(f.fileName());
        QCOMPARE(bestand.ok, tekst);
        QCOMPARE(bestand.fout, tekst ? Probleem::Soort::Geen : Probleem::Soort::GeenTekst);
        // A refused file carries no lines at all, not even the part that could have been decoded.
        if (!tekst)
            QVERIFY(bestand.regels.isEmpty());
    }

    // Only regular files are read, at once, and never more than the bound.
    void alleenGewoneBestanden_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<qint64>("max");
        // The enum travels as int, which QtTest can store and print without further registration.
        QTest::addColumn<int>("fout");
        const int geen = int(Probleem::Soort::Geen);
        QTest::newRow("gewoon") << "gewoon" << qint64(100) << geen;
        QTest::newRow("link naar gewoon") << "link" << qint64(100) << geen;
        // The file holds eleven bytes, so 11 is the smallest bound that still lets it through; the
        // next row is one short.
        QTest::newRow("precies de grens") << "gewoon" << qint64(11) << geen;
        QTest::newRow("een byte te veel") << "gewoon" << qint64(10) << int(Probleem::Soort::TeGroot);
        // A plain open for reading waits on a FIFO until a writer comes, and none does here. The
        // refusal has to come without that wait.
        QTest::newRow("fifo") << "fifo" << qint64(100) << int(Probleem::Soort::GeenGewoonBestand);
        QTest::newRow("map") << "map" << qint64(100) << int(Probleem::Soort::GeenGewoonBestand);
        // The link is followed and its target judged: /dev/zero is a device whose bytes never end.
        QTest::newRow("link naar /dev/zero") << "zero" << qint64(100) << int(Probleem::Soort::GeenGewoonBestand);
        QTest::newRow("socket") << "socket" << qint64(100) << int(Probleem::Soort::GeenGewoonBestand);
        QTest::newRow("ontbreekt") << "weg" << qint64(100) << int(Probleem::Soort::Ontbreekt);
        // Following this link leads nowhere, so it is reported like a missing file and not as an
        // irregular one.
        QTest::newRow("gebroken link") << "gebroken" << qint64(100) << int(Probleem::Soort::Ontbreekt);
        QTest::newRow("groot en leeg (sparse)") << "sparse" << qint64(4 * 1024 * 1024) << int(Probleem::Soort::TeGroot);
        // The system says 0 bytes and there are more: what is read counts.
        QTest::newRow("/proc zegt 0 bytes") << "proc" << qint64(16) << int(Probleem::Soort::TeGroot);
    }
    // Builds what soort names, then reads it in a thread of its own under a time limit. For "weg"
    // no branch matches, so nothing is made at pad and the path stays absent.
    void alleenGewoneBestanden()
    {
        QFETCH(QString, soort);
        QFETCH(qint64, max);
        QFETCH(int, fout);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("bestand"));
        const QString gewoon = map.filePath(QStringLiteral("gewoon.txt"));
        {
            // The extra braces close the file, and so write it out, before it is linked to or
            // read.
            QFile f(gewoon);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("elf tekens.");
        }
        QString lees = pad;
        if (soort == QLatin1String("gewoon")) {
            lees = gewoon;
        } else if (soort == QLatin1String("link")) {
            QVERIFY(QFile::link(gewoon, pad));
        } else if (soort == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(pad).constData(), 0600), 0);
        } else if (soort == QLatin1String("map")) {
            QVERIFY(QDir(map.path()).mkdir(QStringLiteral("bestand")));
        } else if (soort == QLatin1String("zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pad));
        } else if (soort == QLatin1String("socket")) {
            const int sok = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un adres{};
            adres.sun_family = AF_UNIX;
            const QByteArray naam = QFile::encodeName(pad);
            // The address was zeroed, and the strict < leaves at least one zero byte behind the
            // path as its terminator. With a very long temporary folder the test stops here,
            // before memcpy() could run past the array.
            QVERIFY(size_t(naam.size()) < sizeof adres.sun_path);
            std::memcpy(adres.sun_path, naam.constData(), size_t(naam.size()));
            // bind() is what puts the socket's entry in the folder; the entry stays there after
            // the descriptor is closed.
            QCOMPARE(::bind(sok, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
            ::close(sok);
        } else if (soort == QLatin1String("gebroken")) {
            QVERIFY(QFile::link(map.filePath(QStringLiteral("nergens")), pad));
        } else if (soort == QLatin1String("sparse")) {
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Growing the file without writing to it leaves a hole: with a bound of 4 MiB the size
            // becomes 4194305 bytes while hardly anything is stored.
            QVERIFY(f.resize(max + 1));
        } else if (soort == QLatin1String("proc")) {
            // The kernel makes this file up while it is read, and it is longer than the 16 bytes
            // its row allows.
            lees = QStringLiteral("/proc/self/status");
        }
        // A reader that blocks fails here instead of hanging the suite.
        auto klaar = std::make_shared<std::promise<Inlezen::Bytes>>();
        std::future<Inlezen::Bytes> uitkomst = klaar->get_future();
        // The thread gets copies, among them a share in the promise, and is detached. If the wait
        // below runs out, this function returns while the reader may still be stuck: references to
        // its locals would then dangle, and a thread that had to be joined would hang the suite
        // after all.
        std::thread([klaar, lees, max] { klaar->set_value(Inlezen::lees(lees, max)); }).detach();
        QVERIFY2(uitkomst.wait_for(std::chrono::seconds(20)) == std::future_status::ready, "het lezen blijft hangen");
        const Inlezen::Bytes bestand = uitkomst.get();
        QCOMPARE(int(bestand.fout), fout);
        // A refusal comes with empty bytes, not with the first max bytes of the file.
        QCOMPARE(bestand.bytes, bestand.ok() ? QByteArray("elf tekens.") : QByteArray());
    }

    void vraagPlaatjes_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("pad"); // relative to the root, empty when refused
        // Backslashes become slashes. A single leading one stands for the content folder, so this
        // row and the next, which has none, end up in the same Beeld.
        QTest::newRow("gewoon") << QStringLiteral("\\Beeld\\wortel.gif") << QStringLiteral("/Beeld/wortel.gif");
        QTest::newRow("zonder voorteken") << QStringLiteral("Beeld\\ui.gif") << QStringLiteral("/Beeld/ui.gif");
        // From Beeld the first .. reaches the content folder and the second climbs above it.
        QTest::newRow("klimt eruit") << QStringLiteral("\\Beeld\\..\\..\\etc\\passwd") << QString();
        QTest::newRow("schijfletter") << QStringLiteral("C:\\Beeld\\ui.gif") << QString();
        // Two leading backslashes name a server and must not pass for the single one accepted
        // above.
        QTest::newRow("netwerkpad") << QStringLiteral("\\\\server\\deel\\ui.gif") << QString();
        QTest::newRow("leeg") << QString() << QString();
    }
    void vraagPlaatjes()
    {
        QFETCH(QString, veld);
        QFETCH(QString, pad);
        // vraagPlaatje() is handed just the field and takes the folder from what was set here, so
        // this call comes first.
        Paden::zetInhoudsMap(QStringLiteral("/opt/kwekelo"));
        // A refusal is an empty string, not the bare content folder, so the prefix is added for
        // accepted fields only.
        QCOMPARE(Paden::vraagPlaatje(veld), pad.isEmpty() ? QString() : QStringLiteral("/opt/kwekelo") + pad);
    }

    // Where the content folder is found from the executable's folder: beside
    // it (build tree), through the install's bin-to-data path (a moved or
    // relocated install), else the configured prefix.
    void inhoudsmap_data()
    {
        QTest::addColumn<QStringList>("mappen"); // made under a temporary folder T
        QTest::addColumn<QString>("programma");
        QTest::addColumn<QString>("binNaarData");
        QTest::addColumn<QString>("verwacht"); // "@" is the configured folder
        // Both b and share/kwekelo are complete here; the folder beside the program goes first.
        QTest::newRow("bouwmap") << QStringList{"b/Beeld", "b/Data", "share/kwekelo/Beeld", "share/kwekelo/Data"} << "b"
                                 << "../share/kwekelo"
                                 << "b";
        QTest::newRow("verplaatste installatie")
            << QStringList{"p/bin", "p/share/kwekelo/Beeld", "p/share/kwekelo/Data"} << "p/bin"
            << "../share/kwekelo"
            << "p/share/kwekelo";
        // The way from bin to data is a parameter, so a data folder outside share is found just as
        // well.
        QTest::newRow("eigen datamap") << QStringList{"p/bin", "p/lib/spel/kwekelo/Beeld", "p/lib/spel/kwekelo/Data"}
                                       << "p/bin"
                                       << "../lib/spel/kwekelo"
                                       << "p/lib/spel/kwekelo";
        // Beeld without Data is not a content folder, so the search goes on to the configured one.
        QTest::newRow("alleen de map, geen Data") << QStringList{"p/bin", "p/share/kwekelo/Beeld"} << "p/bin"
                                                  << "../share/kwekelo"
                                                  << "@";
        QTest::newRow("niets") << QStringList{"p/bin"} << "p/bin"
                               << "../share/kwekelo"
                               << "@";
        // Content installed beside a teacher's own folder of the same data home
        // is found in its own folder, not in the teacher's.
        QTest::newRow("naast de eigen map") << QStringList{"p/bin",
                                                           "p/share/kwekelo/lessen/Fruit/Beeld",
                                                           "p/share/kwekelo/lessen/Fruit/Data",
                                                           "p/share/kwekelo/stemmen",
                                                           "p/share/kwekelo-inhoud/Beeld",
                                                           "p/share/kwekelo-inhoud/Data"}
                                            << "p/bin"
                                            << "../share/kwekelo-inhoud"
                                            << "p/share/kwekelo-inhoud";
    }
    void inhoudsmap()
    {
        QFETCH(QStringList, mappen);
        QFETCH(QString, programma);
        QFETCH(QString, binNaarData);
        QFETCH(QString, verwacht);
        QTemporaryDir t;
        for (const QString& map : mappen)
            QVERIFY(QDir(t.path()).mkpath(map));
        const QString geconfigureerd = QStringLiteral("/usr/share/kwekelo");
        // The program's folder has a trailing slash here and none in bijnaInhoudsmap(); both must
        // work. The expected paths hold no "..", so T/p/bin/../share/kwekelo has to come back as
        // T/p/share/kwekelo.
        QCOMPARE(Paden::zoekInhoudsMap(t.filePath(programma) + QLatin1Char('/'), binNaarData, geconfigureerd),
                 verwacht == QLatin1String("@") ? geconfigureerd : t.filePath(verwacht));
    }
    // Folders that are almost a content folder are passed over; links to
    // real folders count. An entry ending in "/" is a folder, "naam -> doel"
    // a link, anything else a file; all under a temporary folder T, the
    // program in T/p/bin, the install's data in T/p/share.
    void bijnaInhoudsmap_data()
    {
        QTest::addColumn<QStringList>("inhoud");
        QTest::addColumn<QString>("verwacht"); // "@" is the configured folder
        // A complete install to fall back on. Rows that add it expect it when the folder beside
        // the program is turned down, and p/bin when that one will do.
        const QStringList installatie = {"p/share/kwekelo/Beeld/", "p/share/kwekelo/Data/", "p/share/kwekelo/Geluid/"};
        QTest::newRow("Data is een bestand")
            << QStringList{"p/bin/Beeld/", "p/bin/Data", "p/bin/Geluid/"} + installatie << "p/share/kwekelo";
        QTest::newRow("zonder Beeld") << QStringList{"p/bin/Data/", "p/bin/Geluid/"} + installatie << "p/share/kwekelo";
        QTest::newRow("Beeld is een bestand")
            << QStringList{"p/bin/Beeld", "p/bin/Data/", "p/bin/Geluid/"} + installatie << "p/share/kwekelo";
        // A relative target counts from the link's own folder: this one is T/p/bin/nergens, which
        // is not made, and ../../los in the next row is T/los.
        QTest::newRow("Data is een gebroken link")
            << QStringList{"p/bin/Beeld/", "p/bin/Data -> nergens", "p/bin/Geluid/"} + installatie << "p/share/kwekelo";
        QTest::newRow("Data is een link naar een bestand")
            << QStringList{"p/bin/Beeld/", "p/bin/Data -> ../../los", "los", "p/bin/Geluid/"} + installatie
            << "p/share/kwekelo";
        QTest::newRow("Data is een link naar een map")
            << QStringList{"p/bin/Beeld/", "elders/Data/", "p/bin/Data -> ../../elders/Data", "p/bin/Geluid/"} +
                   installatie
            << "p/bin";
        // Sounds and tunes that are missing are silence, not a reason to look elsewhere.
        QTest::newRow("zonder Geluid") << QStringList{"p/bin/Beeld/", "p/bin/Data/"} + installatie << "p/bin";
        // The answer is the path through the link, not elders/kwekelo where it leads.
        QTest::newRow("installatie is een link naar een map")
            << QStringList{"p/bin/", "elders/kwekelo/Beeld/", "elders/kwekelo/Data/", "p/share/",
                           "p/share/kwekelo -> ../../elders/kwekelo"}
            << "p/share/kwekelo";
        QTest::newRow("installatie zonder Beeld")
            << QStringList{"p/bin/", "p/share/kwekelo/Data/", "p/share/kwekelo/Geluid/"} << "@";
        QTest::newRow("installatie met een bestand Data")
            << QStringList{"p/bin/", "p/share/kwekelo/Beeld/", "p/share/kwekelo/Data"} << "@";
    }
    void bijnaInhoudsmap()
    {
        QFETCH(QStringList, inhoud);
        QFETCH(QString, verwacht);
        QTemporaryDir t;
        QDir root(t.path());
        for (const QString& item : inhoud) {
            // Tested before the arrow, so a link entry must not end in a slash, or it would be
            // made as a folder.
            if (item.endsWith(QLatin1Char('/'))) {
                QVERIFY(root.mkpath(item));
            } else if (item.contains(QLatin1String(" -> "))) {
                const QString naam = item.section(QStringLiteral(" -> "), 0, 0);
                // Parents are made as needed, and a link can be made before its target exists, as
                // with los above.
                QVERIFY(root.mkpath(QFileInfo(naam).path()));
                QVERIFY(QFile::link(item.section(QStringLiteral(" -> "), 1), t.filePath(naam)));
            } else {
                QVERIFY(root.mkpath(QFileInfo(item).path()));
                QFile f(t.filePath(item));
                QVERIFY(f.open(QIODevice::WriteOnly));
            }
        }
        const QString geconfigureerd = QStringLiteral("/usr/share/kwekelo");
        QCOMPARE(Paden::zoekInhoudsMap(t.filePath(QStringLiteral("p/bin")), QStringLiteral("../share/kwekelo"),
                                       geconfigureerd),
                 verwacht == QLatin1String("@") ? geconfigureerd : t.filePath(verwacht));
    }
};

// Runs the slots without an application object. The moc include below has to stay, because the
// Q_OBJECT class is defined in this .cpp.
QTEST_APPLESS_MAIN(TestTekst)
#include "tst_tekst.moc"
