// Photos as phones and cameras make them: upright whatever way the phone was
// held, read by their content and not their name, decoded no larger than they
// are kept, and one line a teacher understands for each file that is no
// photo the lesson maker can use; the words they give are words a child can
// tell apart.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QImageReader>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <libheif/heif.h>

#include "inhoud/Inlezen.h"
#include "lesmaker/LesControle.h"
#include "lesmaker/LesDocument.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/PlaatjePassen.h"
#include "lesmaker/PlaatjeVak.h"
#include "lesmaker/UitMap.h"
#include "lesmaker/frmLesmaker.h"

namespace {

// A photo as a phone held upright stores it: the pixels sideways (landscape,
// the subject's top on the left), with EXIF orientation 6 saying "turn a
// quarter clockwise to show".
QByteArray zijwaartseFoto(QSize maat)
{
    QImage beeld(maat, QImage::Format_RGB32);
    QPainter p(&beeld);
    p.fillRect(0, 0, maat.width() / 2, maat.height(), Qt::red);
    p.fillRect(maat.width() / 2, 0, maat.width() - maat.width() / 2, maat.height(), Qt::blue);
    p.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "JPEG", 95);
    // APP1 with a little-endian TIFF header and one IFD entry: Orientation (0x0112) = 6.
    const QByteArray exif = QByteArray::fromHex("ffe10022"
                                                "457869660000"
                                                "49492a0008000000"
                                                "0100"
                                                "120103000100000006000000"
                                                "00000000");
    return jpeg.left(2) + exif + jpeg.mid(2);
}

// A photo as a camera makes it: a sky, a round vegetable and the sensor's
// grain over all of it, which PNG cannot pack and JPEG can.
QByteArray camerafoto(QSize maat)
{
    QImage beeld(maat, QImage::Format_RGB32);
    QPainter p(&beeld);
    QLinearGradient lucht(0, 0, 0, maat.height());
    lucht.setColorAt(0, QColor(90, 150, 230));
    lucht.setColorAt(1, QColor(120, 170, 80));
    p.fillRect(beeld.rect(), lucht);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 120, 30));
    p.drawEllipse(QRect(QPoint(maat.width() / 4, maat.height() / 5), maat * 0.55));
    p.end();
    QRandomGenerator korrel(2034);
    for (int y = 0; y < beeld.height(); ++y) {
        auto* rij = reinterpret_cast<QRgb*>(beeld.scanLine(y));
        for (int x = 0; x < beeld.width(); ++x) {
            const int d = int(korrel.bounded(33u)) - 16;
            rij[x] = qRgb(std::clamp(qRed(rij[x]) + d, 0, 255), std::clamp(qGreen(rij[x]) + d, 0, 255),
                          std::clamp(qBlue(rij[x]) + d, 0, 255));
        }
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "JPEG", 92);
    return jpeg;
}

QByteArray opgeslagen(const QImage& beeld, const char* soort)
{
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, soort);
    return uit;
}

constexpr int kHeicB = 128, kHeicH = 96;

// An iPhone's photo, left red, right blue, made once with libheif's own
// encoder (x265 keeps a little of every encoder it opens: one is enough).
QByteArray heicFoto()
{
    static const QByteArray bytes = [] {
        heif_context* context = heif_context_alloc();
        heif_encoder* encoder = nullptr;
        heif_image* beeld = nullptr;
        QByteArray uit;
        if (heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code == heif_error_Ok &&
            heif_image_create(kHeicB, kHeicH, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &beeld).code ==
                heif_error_Ok &&
            heif_image_add_plane(beeld, heif_channel_interleaved, kHeicB, kHeicH, 8).code == heif_error_Ok) {
            heif_encoder_set_lossy_quality(encoder, 90);
            int stride = 0;
            uint8_t* punten = heif_image_get_plane(beeld, heif_channel_interleaved, &stride);
            for (int y = 0; y < kHeicH; ++y) {
                for (int x = 0; x < kHeicB; ++x) {
                    uint8_t* p = punten + y * stride + x * 3;
                    p[0] = x < kHeicB / 2 ? 230 : 10;
                    p[1] = 10;
                    p[2] = x < kHeicB / 2 ? 10 : 230;
                }
            }
            heif_writer schrijver{};
            schrijver.writer_api_version = 1;
            schrijver.write = [](heif_context*, const void* data, size_t size, void* doel) {
                static_cast<QByteArray*>(doel)->append(static_cast<const char*>(data), qsizetype(size));
                return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
            };
            if (heif_context_encode_image(context, beeld, encoder, nullptr, nullptr).code == heif_error_Ok)
                heif_context_write(context, &schrijver, &uit);
        }
        if (beeld)
            heif_image_release(beeld);
        if (encoder)
            heif_encoder_release(encoder);
        heif_context_free(context);
        return uit;
    }();
    return bytes;
}

QString schrijf(const QTemporaryDir& map, const QString& naam, const QByteArray& bytes)
{
    const QString pad = map.filePath(naam);
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qWarning() << "kan niet schrijven:" << pad;
    return pad;
}

bool isRood(QRgb kleur)
{
    return qRed(kleur) > 200 && qBlue(kleur) < 60;
}
bool isBlauw(QRgb kleur)
{
    return qBlue(kleur) > 200 && qRed(kleur) < 60;
}

// An empty lesson named naam in thuis, with the user's data there too, for
// the window to open; empty when it could not be saved.
QString legeLes(const QTemporaryDir& thuis, const QString& naam)
{
    qputenv("XDG_DATA_HOME", thuis.filePath(QStringLiteral("data")).toUtf8());
    LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR));
    const QString map = thuis.filePath(QStringLiteral("les"));
    Les leeg;
    leeg.naam = naam;
    return LesMap::slaOp(map, leeg, nullptr) ? map : QString();
}

} // namespace

class TestLesFotos : public QObject {
    Q_OBJECT

    QTemporaryDir thuis_;

private Q_SLOTS:
    // A home of the test's own: the file dialogs' folders are remembered there.
    void initTestCase()
    {
        qputenv("HOME", thuis_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", thuis_.filePath(QStringLiteral("config")).toUtf8());
    }

    // A file dialog starts in the folder last chosen, else in the desktop's
    // own folder of pictures when there is one, never in one that is not there.
    void beginMappen()
    {
        QCOMPARE(frmLesmaker::beginMap(QStringLiteral("plaatjes"), QStandardPaths::PicturesLocation), QDir::homePath());
        QVERIFY(QDir().mkpath(thuis_.filePath(QStringLiteral("Afbeeldingen"))));
        QVERIFY(QDir().mkpath(thuis_.filePath(QStringLiteral("config"))));
        QFile dirs(thuis_.filePath(QStringLiteral("config/user-dirs.dirs")));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_PICTURES_DIR=\"$HOME/Afbeeldingen\"\n");
        dirs.close();
        QCOMPARE(frmLesmaker::beginMap(QStringLiteral("plaatjes"), QStandardPaths::PicturesLocation),
                 thuis_.filePath(QStringLiteral("Afbeeldingen")));
        const QString schooltuin = thuis_.filePath(QStringLiteral("Afbeeldingen/schooltuin"));
        QVERIFY(QDir().mkpath(schooltuin));
        frmLesmaker::onthoudMap(QStringLiteral("plaatjes"), schooltuin);
        QCOMPARE(frmLesmaker::beginMap(QStringLiteral("plaatjes"), QStandardPaths::PicturesLocation), schooltuin);
        QCOMPARE(frmLesmaker::beginMap(QStringLiteral("gedeeld"), QStandardPaths::PicturesLocation),
                 thuis_.filePath(QStringLiteral("Afbeeldingen")));
        QVERIFY(QDir(schooltuin).removeRecursively());
        QCOMPARE(frmLesmaker::beginMap(QStringLiteral("plaatjes"), QStandardPaths::PicturesLocation),
                 thuis_.filePath(QStringLiteral("Afbeeldingen")));
    }

    // Held upright, stored sideways: read upright by the lesson maker and by
    // the quiz, the red (the subject's top) at the top.
    void staandeFoto()
    {
        QTemporaryDir map;
        const QString pad = schrijf(map, QStringLiteral("prei.jpg"), zijwaartseFoto({400, 300}));

        const PlaatjePassen::Gelezen gelezen = PlaatjePassen::lees(pad);
        QVERIFY2(gelezen.fout.isEmpty(), qPrintable(gelezen.fout));
        QVERIFY2(gelezen.beeld.height() > gelezen.beeld.width(),
                 qPrintable(QStringLiteral("%1x%2").arg(gelezen.beeld.width()).arg(gelezen.beeld.height())));
        const QImage gepast = PlaatjePassen::pas(gelezen.beeld);
        const int midden = gepast.width() / 2;
        QVERIFY(isRood(gepast.pixel(midden, gepast.height() / 8)));
        QVERIFY(isBlauw(gepast.pixel(midden, gepast.height() * 7 / 8)));

        const Inlezen::Plaatje quiz = Inlezen::leesPlaatje(pad);
        QVERIFY(quiz.beeld.height() > quiz.beeld.width());
        QVERIFY(isRood(quiz.beeld.pixel(quiz.beeld.width() / 2, 5)));
    }

    // An iPhone's photo (HEIC) reads as any other, whatever it is named.
    void iPhoneFoto_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::newRow("IMG_0042.HEIC") << "IMG_0042.HEIC";
        QTest::newRow("als .jpg gemaild") << "courgette.jpg";
    }
    void iPhoneFoto()
    {
        QFETCH(QString, naam);
        QTemporaryDir map;
        const QString pad = map.filePath(naam);
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(!heicFoto().isEmpty());
        f.write(heicFoto());
        f.close();
        const PlaatjePassen::Gelezen gelezen = PlaatjePassen::lees(pad);
        QVERIFY2(gelezen.fout.isEmpty(), qPrintable(gelezen.fout));
        QCOMPARE(gelezen.beeld.size(), QSize(kHeicB, kHeicH));
        QVERIFY(isRood(gelezen.beeld.pixel(kHeicB / 4, kHeicH / 2)));
        QVERIFY(isBlauw(gelezen.beeld.pixel(kHeicB * 3 / 4, kHeicH / 2)));
    }

    // A phone's photo is decoded at the size it is kept, not at the camera's.
    void grootGelezenAlsKlein()
    {
        QTemporaryDir map;
        const QString pad = schrijf(map, QStringLiteral("pompoen.jpg"), zijwaartseFoto({4032, 3024}));
        const PlaatjePassen::Gelezen gelezen = PlaatjePassen::lees(pad);
        QVERIFY2(gelezen.fout.isEmpty(), qPrintable(gelezen.fout));
        const QSize maat = gelezen.beeld.size();
        QVERIFY2(maat.width() <= PlaatjePassen::kVak.width() && maat.height() <= PlaatjePassen::kVak.height() &&
                     maat.height() >= PlaatjePassen::kVak.height() - 1,
                 qPrintable(QStringLiteral("%1x%2").arg(maat.width()).arg(maat.height())));
        QVERIFY(isRood(gelezen.beeld.pixel(maat.width() / 2, maat.height() / 8)));
    }

    // Read by what the file holds; what it cannot read gets one line in
    // words a teacher knows, never a list of format codes.
    void welkBestand_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fout"); // the line's start; empty: read

        QImage rood(30, 20, QImage::Format_RGB32);
        rood.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        rood.save(&buffer, "PNG");
        const QByteArray jpeg = zijwaartseFoto({40, 30});

        QTest::newRow("PNG met de naam .jpg") << "wortel.jpg" << png << "";
        QTest::newRow("JPEG met de naam .png") << "prei.png" << jpeg << "";
        QTest::newRow("zonder extensie") << "ui" << png << "";
        QTest::newRow("leeg") << "sla.jpg" << QByteArray() << "dit bestand is leeg";
        QTest::newRow("iPhone (HEIC)") << "IMG_0042.HEIC" << QByteArray::fromHex("00000018667479706865696300000000")
                                       << "dit is een iPhone-foto (HEIC)";
        QTest::newRow("HEIC met de naam .jpg")
            << "tomaat.jpg" << QByteArray::fromHex("000000186674797068656978000000006d696631")
            << "dit is een iPhone-foto";
        QTest::newRow("filmpje") << "VID_0001.mp4" << QByteArray::fromHex("0000001c6674797069736f6d00000200")
                                 << "dit is een filmpje, geen foto";
        QTest::newRow("PDF") << "recept.pdf" << QByteArray("%PDF-1.4\n%...\n") << "dit is een PDF-bestand";
        QTest::newRow("tekst") << "boodschappen.txt" << QByteArray("prei, ui, sla\n") << "dit is geen plaatje";
        QTest::newRow("afgebroken JPEG") << "kool.jpg" << jpeg.left(200) << "het plaatje is kapot";
        QTest::newRow("kapotte PNG") << "bonen.png" << png.left(20) + QByteArray(40, 'x') << "het plaatje is kapot";
    }
    void welkBestand()
    {
        QFETCH(QString, naam);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fout);
        QTemporaryDir map;
        const PlaatjePassen::Gelezen gelezen = PlaatjePassen::lees(schrijf(map, naam, bytes));
        if (fout.isEmpty()) {
            QVERIFY2(gelezen.fout.isEmpty(), qPrintable(gelezen.fout));
            QVERIFY(!gelezen.beeld.isNull());
            return;
        }
        QVERIFY(gelezen.beeld.isNull());
        QVERIFY2(gelezen.fout.startsWith(fout), qPrintable(gelezen.fout));
        QVERIFY2(!gelezen.fout.contains(QLatin1String("jpeg")) && !gelezen.fout.contains(QLatin1String("png, ")),
                 qPrintable(gelezen.fout));
    }

    // Each picture is kept at the quiz's size, as small as it can look right:
    // a photo (nothing in it lets anything through) as JPEG in its own
    // shape, within a few tens of kilobytes; a drawing with transparency as
    // PNG on a transparent canvas of the box's shape, its transparency kept.
    void bewaard_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("soort"); // as stored
        QTest::addColumn<QSize>("maat");
        QTest::addColumn<int>("hoogstens"); // bytes

        QTest::newRow("foto") << "pompoen.jpg" << camerafoto({2016, 1512}) << QByteArray("jpeg") << QSize(500, 375)
                              << 32 * 1024;
        QTest::newRow("staande foto (EXIF 6)")
            << "prei.jpg" << zijwaartseFoto({4032, 3024}) << QByteArray("jpeg") << QSize(360, 480) << 32 * 1024;
        QImage scherm(800, 600, QImage::Format_RGB32);
        scherm.fill(QColor(40, 160, 60));
        QTest::newRow("PNG zonder doorzichtigheid")
            << "sla.png" << opgeslagen(scherm, "PNG") << QByteArray("jpeg") << QSize(500, 375) << 32 * 1024;
        QImage dekkend(300, 300, QImage::Format_ARGB32);
        dekkend.fill(QColor(200, 40, 40));
        QTest::newRow("PNG met alfakanaal, overal dekkend")
            << "tomaat.png" << opgeslagen(dekkend, "PNG") << QByteArray("jpeg") << QSize(480, 480) << 32 * 1024;
        QImage tekening(300, 200, QImage::Format_ARGB32);
        tekening.fill(Qt::transparent);
        QPainter p(&tekening);
        p.setBrush(QColor(230, 120, 30));
        p.drawEllipse(tekening.rect().adjusted(10, 10, -10, -10));
        p.end();
        QTest::newRow("tekening met doorzichtige rand")
            << "wortel.png" << opgeslagen(tekening, "PNG") << QByteArray("png") << PlaatjePassen::kVak << 200 * 1024;
        QFile gif(QStringLiteral(KWEKELO_STAGE_DIR "/Beeld/ui.gif"));
        QVERIFY(gif.open(QIODevice::ReadOnly));
        QTest::newRow("GIF met een doorzichtige kleur")
            << "ui.gif" << gif.readAll() << QByteArray("png") << PlaatjePassen::kVak << 200 * 1024;
    }
    void bewaard()
    {
        QFETCH(QString, naam);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, soort);
        QFETCH(QSize, maat);
        QFETCH(int, hoogstens);
        QTemporaryDir map;
        const UitMap::Nieuw nieuw = UitMap::plaatjeVoor(schrijf(map, naam, bytes), QStringLiteral("rode kool"), {});
        QVERIFY2(nieuw.ok(), qPrintable(nieuw.fout));
        QCOMPARE(nieuw.woord.plaatje,
                 soort == "jpeg" ? QStringLiteral("rode_kool.jpg") : QStringLiteral("rode_kool.png"));
        QBuffer buffer;
        buffer.setData(nieuw.bytes);
        QImageReader lezer(&buffer);
        QCOMPARE(lezer.format(), soort);
        const QImage beeld = lezer.read();
        QCOMPARE(beeld.size(), maat);
        QVERIFY2(nieuw.bytes.size() <= hoogstens, qPrintable(QString::number(nieuw.bytes.size())));
        if (soort == "png")
            QCOMPARE(qAlpha(beeld.pixel(0, 0)), 0);
        // Upright, in the colours it came in.
        if (naam == QLatin1String("prei.jpg")) {
            QVERIFY(isRood(beeld.pixel(maat.width() / 2, maat.height() / 8)));
            QVERIFY(isBlauw(beeld.pixel(maat.width() / 2, maat.height() * 7 / 8)));
        }
    }

    // A phone's folder: the camera's names ask for a word, capitals and
    // copies give the word once.
    void mapVanEenTelefoon()
    {
        QTemporaryDir map;
        const QByteArray foto = zijwaartseFoto({80, 60});
        for (const char* naam : {"IMG_2034.jpg", "IMG_2035.jpg", "Prei.JPG", "ui.jpg", "ui (1).jpg", "Wortel 2.jpg"})
            schrijf(map, QLatin1String(naam), foto);
        const UitMap::Resultaat gelezen = UitMap::lees(map.path());
        QStringList woorden;
        for (const Les::Woord& w : gelezen.woorden)
            woorden << w.woord;
        QCOMPARE(woorden,
                 (QStringList{UitMap::naamloos(), UitMap::naamloos() + QStringLiteral(" 2"), "prei", "ui", "wortel"}));
        QCOMPARE(gelezen.overgeslagen.size(), 1);
        QCOMPARE(gelezen.overgeslagen.first().bestand, QStringLiteral("ui (1).jpg"));

        // Made without a window, the words to give are named and it is no lesson "in orde".
        QTemporaryDir lessen;
        QProcess maak;
        maak.start(QStringLiteral(KWEKELO_LESMAKER),
                   {QStringLiteral("--maak"), lessen.filePath(QStringLiteral("telefoon")), map.path()});
        QVERIFY(maak.waitForFinished(30000));
        const QString uit = QString::fromUtf8(maak.readAllStandardOutput());
        QCOMPARE(maak.exitCode(), 1);
        QCOMPARE(uit.count(QStringLiteral("heeft nog geen woord")), 2);
        QVERIFY2(!uit.contains(QStringLiteral("Alles in orde")), qPrintable(uit));
    }

    // Reading a folder says how far it is, and stops when the teacher asks:
    // then nothing of it is kept, and over the shipped lesson no new lesson is made.
    void voortgang()
    {
        QTemporaryDir map;
        const QByteArray foto = zijwaartseFoto({400, 300});
        for (const char* naam : {"appel.jpg", "peer.jpg", "kers.jpg", "pruim.jpg", "druif.jpg", "banaan.jpg"})
            schrijf(map, QLatin1String(naam), foto);
        QList<std::pair<int, int>> gemeld;
        const UitMap::Resultaat alles = UitMap::lees(map.path(), {}, [&](int klaar, int totaal) {
            gemeld.append({klaar, totaal});
            return true;
        });
        QVERIFY(!alles.afgebroken);
        QCOMPARE(alles.woorden.size(), 6);
        QVERIFY(!gemeld.isEmpty());
        QCOMPARE(gemeld.last(), std::make_pair(6, 6));
        for (const auto& [klaar, totaal] : gemeld)
            QVERIFY(klaar >= 0 && klaar <= totaal && totaal == 6);

        const UitMap::Resultaat gestopt = UitMap::lees(map.path(), {}, [](int, int) { return false; });
        QVERIFY(gestopt.afgebroken);
        QVERIFY(gestopt.woorden.isEmpty() && gestopt.plaatjes.isEmpty());

        QTemporaryDir thuis;
        qputenv("XDG_DATA_HOME", thuis.filePath(QStringLiteral("data")).toUtf8());
        LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR));
        LesDocument document;
        QVERIFY(document.open(LesMap::groentenMap()));
        const Les groenten = document.les();
        LesDocument::Toegevoegd toegevoegd;
        QVERIFY(!document.voegMapToe(map.path(), &toegevoegd, [](int, int) { return false; }));
        QVERIFY(toegevoegd.afgebroken);
        QCOMPARE(document.map(), LesMap::groentenMap());
        QCOMPARE(document.les(), groenten);
        QVERIFY(!QFileInfo::exists(LesMap::lessenMap()));
    }

    // Two words a child cannot tell apart on a button, and a picture without
    // a word, are problems that keep the lesson from being played.
    void woordenOpDeKnop_data()
    {
        QTest::addColumn<QStringList>("woorden");
        QTest::addColumn<int>("woord"); // the word the problem is about; -1: none
        QTest::addColumn<QString>("tekst");
        const QString gelijk = QStringLiteral("zien er op een knop bijna hetzelfde uit");
        QTest::newRow("hoofdletter") << QStringList{"ui", "Ui"} << 5 << gelijk;
        QTest::newRow("nummer") << QStringList{"appel", "appel 2"} << 5 << gelijk;
        QTest::newRow("spatie") << QStringList{"rode kool", "rodekool"} << 5 << gelijk;
        QTest::newRow("verschillend") << QStringList{"ui", "uien"} << -1 << gelijk;
        QTest::newRow("zonder woord") << QStringList{UitMap::naamloos(), "ui"} << 4
                                      << QStringLiteral("heeft nog geen woord");
    }
    void woordenOpDeKnop()
    {
        QFETCH(QStringList, woorden);
        QFETCH(int, woord);
        QFETCH(QString, tekst);
        LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR));
        QTemporaryDir map;
        Les les;
        les.naam = QStringLiteral("Knoppen");
        LesMap::Opslag opslag;
        for (const QString& w : QStringList{"wortel", "prei", "sla", "tomaat"} + woorden) {
            les.woorden.append({w, PlaatjePassen::bestandsNaam(w, opslag.bewaar.values(), QStringLiteral(".png"))});
            opslag.bewaar.insert(les.woorden.last().plaatje);
            opslag.nieuw.append({les.woorden.last().plaatje, PlaatjePassen::png(PlaatjePassen::pas(QImage()))});
        }
        QString fout;
        QVERIFY2(LesMap::slaOp(map.path(), les, &fout, nullptr, opslag), qPrintable(fout));
        const QList<LesControle::Melding> meldingen = LesControle::controleer(les, map.path());
        QList<LesControle::Melding> over;
        for (const LesControle::Melding& m : meldingen) {
            if (m.tekst.contains(tekst))
                over << m;
        }
        if (woord < 0) {
            QVERIFY(over.isEmpty());
            return;
        }
        QCOMPARE(over.size(), 1);
        QCOMPARE(over.first().woord, woord);
        QVERIFY(over.first().fout);
        QVERIFY(LesControle::heeftFouten(meldingen));
    }

    // A picture copied (from a browser, a photo program) and pasted, or
    // dropped from a browser as its pixels: each becomes a word, named after
    // its address when it has one.
    void plakkenEnSlepen()
    {
        QTemporaryDir thuis;
        const QString map = legeLes(thuis, QStringLiteral("Plakken"));
        QVERIFY(!map.isEmpty());
        frmLesmaker w;
        QVERIFY(w.open(map));
        QImage rood(90, 60, QImage::Format_RGB32);
        rood.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(rood);
        QVERIFY(w.actPlakken->isEnabled());
        w.actPlakken->trigger();
        QCOMPARE(w.les().woorden.size(), 1);
        QCOMPARE(w.les().woorden.at(0).woord, UitMap::naamloos());

        auto* mime = new QMimeData;
        QImage blauw(60, 90, QImage::Format_RGB32);
        blauw.fill(Qt::blue);
        mime->setImageData(blauw);
        mime->setUrls({QUrl(QStringLiteral("https://example.org/plaatjes/Courgette_2.jpg"))});
        QDragEnterEvent binnen(QPoint(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.lstWoorden->viewport(), &binnen);
        QVERIFY(binnen.isAccepted());
        QDropEvent los(QPointF(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.lstWoorden->viewport(), &los);
        delete mime;
        QCOMPARE(w.les().woorden.size(), 2);
        QCOMPARE(w.les().woorden.at(1).woord, QStringLiteral("courgette"));
        // Kept as photos are: a JPEG in its own shape.
        QVERIFY(w.les().woorden.at(1).plaatje.endsWith(QLatin1String(".jpg")));
        const QImage opgeslagen(w.document().plaatjePad(w.les().woorden.at(1).plaatje));
        QCOMPARE(opgeslagen.size(), QSize(320, 480));
        QVERIFY(isBlauw(opgeslagen.pixel(opgeslagen.width() / 2, opgeslagen.height() / 2)));
        w.bewerking().markeerOpgeslagen();
    }

    // A photo turned a quarter at a time, each turn a step an undo takes
    // back; turned, it fills the picture box as much as before. A piece
    // dragged over is all that is kept, undone the same way.
    void draaien()
    {
        QTemporaryDir thuis;
        const QString map = legeLes(thuis, QStringLiteral("Draaien"));
        QVERIFY(!map.isEmpty());
        frmLesmaker w;
        QVERIFY(w.open(map));
        // Sideways as a camera without an orientation stores it: red (the top) on the left.
        QImage foto(300, 200, QImage::Format_RGB32);
        QPainter p(&foto);
        p.fillRect(0, 0, 150, 200, Qt::red);
        p.fillRect(150, 0, 150, 200, Qt::blue);
        p.end();
        QGuiApplication::clipboard()->setImage(foto);
        w.actPlakken->trigger();
        QCOMPARE(w.les().woorden.size(), 1);
        w.lstWoorden->setCurrentRow(0);
        const QString eerst = w.les().woorden.at(0).plaatje;
        const auto plaatje = [&] { return QImage(w.document().plaatjePad(w.les().woorden.at(0).plaatje)); };
        const auto vulling = [](const QImage& beeld) {
            QRect r;
            for (int y = 0; y < beeld.height(); ++y) {
                for (int x = 0; x < beeld.width(); ++x) {
                    if (qAlpha(beeld.pixel(x, y)) > 128)
                        r |= QRect(x, y, 1, 1);
                }
            }
            return r;
        };
        QVERIFY(w.cmdRechtsom->isEnabled());
        QTest::mouseClick(w.cmdRechtsom, Qt::LeftButton);
        QImage rechtop = plaatje();
        // A photo in its own shape (a JPEG has no transparent edges): 200 x 300
        // as tall as the box, but for the pixel lost in rounding 300 x 200 to 500 wide.
        QVERIFY2(rechtop.height() == PlaatjePassen::kVak.height() && qAbs(rechtop.width() - 320) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(rechtop.width()).arg(rechtop.height())));
        QVERIFY(isRood(rechtop.pixel(rechtop.width() / 2, rechtop.height() / 8)));
        QVERIFY(isBlauw(rechtop.pixel(rechtop.width() / 2, rechtop.height() * 7 / 8)));
        const QRect staand = vulling(rechtop);
        QVERIFY2(staand.height() >= PlaatjePassen::kVak.height() - 2, qPrintable(QString::number(staand.height())));
        // Four turns the other way round and back: as large, but for a pixel at an edge.
        for (int keer = 0; keer < 4; ++keer)
            QTest::mouseClick(w.cmdLinksom, Qt::LeftButton);
        const QSize terug = vulling(plaatje()).size();
        QVERIFY2(terug.height() >= staand.height() - 2 && terug.width() >= staand.width() * 98 / 100,
                 qPrintable(QStringLiteral("%1x%2").arg(terug.width()).arg(terug.height())));
        for (int keer = 0; keer < 5; ++keer)
            w.actOngedaan->trigger();
        QCOMPARE(w.les().woorden.at(0).plaatje, eerst);
        QVERIFY(isRood(plaatje().pixel(PlaatjePassen::kVak.width() / 4, PlaatjePassen::kVak.height() / 2)));

        // Dragged over its blue half, only that is kept, filling the box; an undo brings the whole back.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect vak = w.imgPlaatje->contentsRect();
        const QPoint van(vak.left() + vak.width() * 6 / 10, vak.top() + vak.height() * 4 / 10);
        const QPoint naar(vak.left() + vak.width() * 9 / 10, vak.top() + vak.height() * 6 / 10);
        QTest::mousePress(w.imgPlaatje, Qt::LeftButton, {}, van);
        QTest::mouseMove(w.imgPlaatje, (van + naar) / 2);
        QTest::mouseMove(w.imgPlaatje, naar);
        QTest::mouseRelease(w.imgPlaatje, Qt::LeftButton, {}, naar);
        QVERIFY(w.les().woorden.at(0).plaatje != eerst);
        const QImage stuk = plaatje();
        QVERIFY2(stuk.width() == PlaatjePassen::kVak.width() || stuk.height() == PlaatjePassen::kVak.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(stuk.width()).arg(stuk.height())));
        QVERIFY(isBlauw(stuk.pixel(stuk.width() / 2, stuk.height() / 2)));
        QVERIFY(isBlauw(stuk.pixel(vulling(stuk).left() + 2, stuk.height() / 2)));
        QVERIFY(vulling(stuk).width() >= PlaatjePassen::kVak.width() - 2 ||
                vulling(stuk).height() >= PlaatjePassen::kVak.height() - 2);
        w.actOngedaan->trigger();
        QCOMPARE(w.les().woorden.at(0).plaatje, eerst);
        // A click is no piece.
        QTest::mouseClick(w.imgPlaatje, Qt::LeftButton, {}, van);
        QCOMPARE(w.les().woorden.at(0).plaatje, eerst);
        w.bewerking().markeerOpgeslagen();
    }
};

QTEST_MAIN(TestLesFotos)
#include "tst_lesfotos.moc"
