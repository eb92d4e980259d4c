// The symbols a child who cannot read picks itself by on the class screen:
// every line of the table has its drawing and its built picture, ids that are
// safe as file names, enough for a whole class, each big enough to read at
// 120 px, and no two that look alike.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

constexpr int MinstSymbolen = 30; // one for every child of a big class
constexpr int Zijde = 256;        // the built pictures are square

const QString Bron = QStringLiteral(KWEKELO_SOURCE_DIR "/content/symbolen");
const QString Gebouwd = QStringLiteral(KWEKELO_STAGE_DIR "/Beeld/Symbolen");

struct Symbool {
    QString id;
    QString naam;
};

// The table as the class code reads it: "id<TAB>naam" a line.
bool leesTabel(const QString& pad, QList<Symbool>* symbolen, QString* fout)
{
    QFile file(pad);
    if (!file.open(QIODevice::ReadOnly)) {
        *fout = pad + QStringLiteral(": cannot be opened");
        return false;
    }
    QStringList regels = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (regels.last().isEmpty())
        regels.removeLast();
    for (int i = 0; i < regels.size(); ++i) {
        const QStringList velden = regels[i].split(QLatin1Char('\t'));
        if (velden.size() != 2) {
            *fout = QStringLiteral("line %1 is not id<TAB>naam: %2").arg(i + 1).arg(regels[i]);
            return false;
        }
        symbolen->append({velden[0], velden[1]});
    }
    return true;
}

// What Qt Svg renders faithfully; anything else it ignores or gets wrong.
bool toegestaan(QStringView element)
{
    static const QSet<QString> elementen{
        QStringLiteral("svg"),           QStringLiteral("g"),        QStringLiteral("path"),
        QStringLiteral("circle"),        QStringLiteral("ellipse"),  QStringLiteral("rect"),
        QStringLiteral("polygon"),       QStringLiteral("polyline"), QStringLiteral("line"),
        QStringLiteral("defs"),          QStringLiteral("stop"),     QStringLiteral("linearGradient"),
        QStringLiteral("radialGradient")};
    return elementen.contains(element.toString());
}

// The picture on the screens' grey, shrunk to a few pixels: what is left is
// what tells one symbol from another at a glance, its outline and colours.
QImage indruk(const QImage& beeld)
{
    QImage plat(beeld.size(), QImage::Format_RGB32);
    plat.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter(&plat).drawImage(0, 0, beeld);
    return plat.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Its outline alone, whatever its colours, shrunk alike.
QImage omtrek(const QImage& beeld)
{
    QImage vorm(beeld.size(), QImage::Format_RGB32);
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            const int a = qAlpha(beeld.pixel(x, y));
            vorm.setPixel(x, y, qRgb(a, a, a));
        }
    return vorm.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Mean difference per channel, 0 (the same) to 255.
double verschil(const QImage& a, const QImage& b)
{
    double som = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            som += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return som / (3.0 * a.width() * a.height());
}

struct Paar {
    double verschil = 255;
    QString namen;
};

// The two most alike of a list of shrunk pictures.
Paar meestGelijk(const QList<QImage>& beelden, const QList<Symbool>& symbolen)
{
    Paar paar;
    for (int i = 0; i < beelden.size(); ++i)
        for (int j = i + 1; j < beelden.size(); ++j) {
            const double d = verschil(beelden[i], beelden[j]);
            if (d < paar.verschil)
                paar = {d, symbolen[i].id + QStringLiteral(" and ") + symbolen[j].id};
        }
    return paar;
}

} // namespace

class TestSymbolen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tabel();
    void symbool_data();
    void symbool();
    void tabelMeegeleverd();
    void geenTweeGelijk();

private:
    QList<Symbool> symbolen_;
};

void TestSymbolen::initTestCase()
{
    QString fout;
    QVERIFY2(leesTabel(Bron + QStringLiteral("/symbolen.tabel"), &symbolen_, &fout), qPrintable(fout));
}

void TestSymbolen::tabel()
{
    // The id names the files of a class, so only plain letters; the name is
    // said and shown to a child.
    static const QRegularExpression veiligId(QStringLiteral("^[a-z]+$"));
    QSet<QString> ids, namen;
    for (const Symbool& s : std::as_const(symbolen_)) {
        QVERIFY2(veiligId.match(s.id).hasMatch(), qPrintable(QStringLiteral("unsafe id: \"%1\"").arg(s.id)));
        QVERIFY2(!s.naam.isEmpty() && s.naam == s.naam.trimmed(),
                 qPrintable(QStringLiteral("%1: name \"%2\"").arg(s.id, s.naam)));
        QVERIFY2(!ids.contains(s.id), qPrintable(QStringLiteral("twice: ") + s.id));
        QVERIFY2(!namen.contains(s.naam), qPrintable(QStringLiteral("name twice: ") + s.naam));
        ids.insert(s.id);
        namen.insert(s.naam);
    }
    qInfo("figure: symbols %d", int(symbolen_.size()));
    QVERIFY2(symbolen_.size() >= MinstSymbolen, qPrintable(QString::number(symbolen_.size())));
    // A drawing the table does not name is never built nor handed out.
    const QStringList getekend = QDir(Bron).entryList({QStringLiteral("*.svg")}, QDir::Files);
    for (const QString& svg : getekend)
        QVERIFY2(ids.contains(svg.chopped(4)), qPrintable(svg + QStringLiteral(" is not in symbolen.tabel")));
}

void TestSymbolen::symbool_data()
{
    QTest::addColumn<QString>("id");
    for (const Symbool& s : std::as_const(symbolen_))
        QTest::newRow(qPrintable(s.id)) << s.id;
}

void TestSymbolen::symbool()
{
    QFETCH(QString, id);

    QFile svg(Bron + QLatin1Char('/') + id + QStringLiteral(".svg"));
    QVERIFY2(svg.open(QIODevice::ReadOnly), qPrintable(svg.fileName() + QStringLiteral(" is missing")));
    QXmlStreamReader xml(&svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        QVERIFY2(toegestaan(xml.name()), qPrintable(QStringLiteral("<%1> in %2.svg").arg(xml.name(), id)));
        if (xml.name() == QLatin1String("svg")) {
            const QStringList box = xml.attributes().value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '));
            QVERIFY2(box.size() == 4 && box[2] == box[3], "the canvas is not square");
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    const QString pad = Gebouwd + QLatin1Char('/') + id + QStringLiteral(".png");
    const QImage beeld = QImage(pad).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!beeld.isNull(), qPrintable(pad + QStringLiteral(" is not built")));
    QCOMPARE(beeld.size(), QSize(Zijde, Zijde));
    for (const QPoint hoek : {QPoint(0, 0), QPoint(Zijde - 1, 0), QPoint(0, Zijde - 1), QPoint(Zijde - 1, Zijde - 1)})
        QCOMPARE(qAlpha(beeld.pixel(hoek)), 0);

    // Drawn small in a corner of its canvas it is lost at 120 px: its longer
    // side spans most of the canvas.
    int links = Zijde, rechts = -1, boven = Zijde, onder = -1;
    for (int y = 0; y < Zijde; ++y)
        for (int x = 0; x < Zijde; ++x)
            if (qAlpha(beeld.pixel(x, y)) >= 128) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                boven = std::min(boven, y);
                onder = std::max(onder, y);
            }
    QVERIFY2(rechts >= 0, "nothing visible");
    const int langste = std::max(rechts - links, onder - boven) + 1;
    qInfo("figure: %s spans %d of %d px", qPrintable(id), langste, Zijde);
    QVERIFY2(langste >= Zijde * 7 / 10, qPrintable(QStringLiteral("spans only %1 px").arg(langste)));
}

void TestSymbolen::tabelMeegeleverd()
{
    QFile bron(Bron + QStringLiteral("/symbolen.tabel"));
    QFile gebouwd(QStringLiteral(KWEKELO_STAGE_DIR "/Data/symbolen.tabel"));
    QVERIFY(bron.open(QIODevice::ReadOnly));
    QVERIFY2(gebouwd.open(QIODevice::ReadOnly), "Data/symbolen.tabel is not built");
    QCOMPARE(gebouwd.readAll(), bron.readAll());
}

void TestSymbolen::geenTweeGelijk()
{
    // A copied drawing with a new name, the same outline in other colours, or
    // two symbols a child cannot tell apart at a glance: a class would hand
    // out both.
    constexpr double MinstBeeld = 12.0; // the least pair now 18.8
    constexpr double MinstOmtrek = 5.0; // round ones come closest: ball and lion 10.2
    QList<QImage> indrukken, omtrekken;
    for (const Symbool& s : std::as_const(symbolen_)) {
        const QImage beeld =
            QImage(Gebouwd + QLatin1Char('/') + s.id + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!beeld.isNull(), qPrintable(s.id));
        indrukken << indruk(beeld);
        omtrekken << omtrek(beeld);
    }
    const Paar beeld = meestGelijk(indrukken, symbolen_);
    const Paar vorm = meestGelijk(omtrekken, symbolen_);
    qInfo("figure: most alike symbols %s, difference %.1f", qPrintable(beeld.namen), beeld.verschil);
    qInfo("figure: most alike outlines %s, difference %.1f", qPrintable(vorm.namen), vorm.verschil);
    QVERIFY2(beeld.verschil >= MinstBeeld,
             qPrintable(QStringLiteral("%1 differ by only %2").arg(beeld.namen).arg(beeld.verschil)));
    QVERIFY2(vorm.verschil >= MinstOmtrek,
             qPrintable(QStringLiteral("the outlines of %1 differ by only %2").arg(vorm.namen).arg(vorm.verschil)));
}

QTEST_GUILESS_MAIN(TestSymbolen)
#include "tst_symbolen.moc"
