// Every screen held to its layout table (Indeling*.h): each control's kind,
// container, rectangle, text, font, colours, alignment and state after
// loading, at 1:1 and at 2:1; and no control on a screen that the table
// does not know, nor one in the table that the screen lacks. On the
// design's 800 x 600 monitor.
#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <map>
#include <set>

#include "IndelingAlle.h"
#include "anim/Ogen.h"
#include "exercise/frmKwekelo1.h"
#include "exercise/frmKwekelo2.h"
#include "help/Tekenvak.h"
#include "help/frmHelp.h"
#include "media/frmMuziek.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "state/Algemeen.h"
#include "support/SchermOpzet.h"
#include "toolkit/DesignFonts.h"

using namespace Indeling;

namespace {

// The splash and the help window keep their design size: they have only 1:1.
bool vast(const QString& scherm)
{
    // For these besturing_data() makes no 2:1 rows.
    return scherm == QLatin1String("frmIntro") || scherm == QLatin1String("frmHelp");
}

// The one place that reads a control's font size: pixels at the screen's
// scale, whole or fractional.
double letterPixels(const QFont& font)
{
    // QFont gives -1 for pixelSize() when the size was set in points. Those are converted at 96
    // dots per inch, so 9 points become 12 pixels.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
}

// Draws the widget with its children into an image, so a child lying over the point gives its own
// colour.
QColor pixel(QWidget* w, QPoint p)
{
    return w->grab().toImage().pixelColor(p);
}

// Fore and back colour as each kind of control keeps them.
QColor voorkleur(QWidget* w)
{
    if (auto* vak = qobject_cast<Tekenvak*>(w))
        return vak->foreColor();
    // A shape and a line are read from what they draw, not from a palette. The point halfway down
    // the left edge lies on the shape's border.
    if (w->inherits("Shape"))
        return pixel(w, {0, w->height() / 2}); // the border
    if (w->inherits("Line"))
        return pixel(w, w->rect().center());
    if (qobject_cast<QPushButton*>(w))
        return w->palette().color(QPalette::ButtonText);
    return w->palette().color(QPalette::WindowText);
}

QColor achterkleur(QWidget* w)
{
    if (auto* vak = qobject_cast<Tekenvak*>(w))
        return vak->beeld().pixelColor(vak->beeld().rect().center());
    if (w->inherits("Shape"))
        return pixel(w, w->rect().center());
    if (qobject_cast<QPushButton*>(w))
        return w->palette().color(QPalette::Button);
    // A text box paints its field with the Base role, not with Window as the last line assumes.
    if (qobject_cast<QPlainTextEdit*>(w))
        return w->palette().color(QPalette::Base);
    // Such a label paints no background, so the Window colour in its palette is never seen. This
    // has to come before the general case, which would return that colour.
    if (qobject_cast<QLabel*>(w) && !w->autoFillBackground())
        return Helder;
    return w->palette().color(QPalette::Window);
}

// The kinds that have a text or title of their own come first. For any other widget the tool tip
// is compared, and an object that is no widget gives an empty string.
QString tekstVan(QObject* o)
{
    if (auto* label = qobject_cast<QLabel*>(o))
        return label->text();
    if (auto* knop = qobject_cast<QAbstractButton*>(o))
        return knop->text();
    if (auto* frame = qobject_cast<QGroupBox*>(o))
        return frame->title();
    if (auto* w = qobject_cast<QWidget*>(o))
        return w->toolTip();
    return {};
}

// Rounds the edges, as the screens do, so neighbours stay flush.
QRect pixelsVan(const QRect& twips, double schaal)
{
    // There are 15 twips to a pixel at 1:1. With left 100 and width 100 the edges fall at 7 and
    // 13, so the width is 6 and a neighbour starting at 200 begins at 13. Rounding the width by
    // itself would give 7 and an overlap of one pixel.
    auto px = [schaal](double t) { return int(std::lround(t * schaal / 15.0)); };
    const int x0 = px(twips.left());
    const int y0 = px(twips.top());
    // Uses left plus width, because QRect::right() is one less than that.
    return {x0, y0, px(twips.left() + twips.width()) - x0, px(twips.top() + twips.height()) - y0};
}

bool bijna(int a, int b)
{
    return std::abs(a - b) <= 1;
}

} // namespace

class TestIndeling : public QObject, protected SchermOpzet {
    Q_OBJECT

    // One screen at a time, kept while the rows of that screen and scale run.
    QString sleutel;
    // Becomes null by itself when the screen is deleted, so open() then builds a new one. It does
    // not own the screen; sluitScherm() closes it.
    QPointer<Screen> scherm;
    // Filled by open() just before it stops the timers, since isActive() tells nothing afterwards.
    std::map<QString, bool> timerLiep; // whether each timer ran after loading

    void sluitScherm()
    {
        if (scherm)
            scherm->closeScreen();
        // Carries out pending deleteLater() calls now. Otherwise they would wait for the event
        // loop, and the old screen could still exist beside the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scherm = nullptr;
        sleutel.clear();
    }

    // The screen, loaded and shown at the given scale; its timers are
    // stopped once their state is noted, so nothing moves while it is read.
    Screen* open(const QString& naam, int schaal)
    {
        const QString k = naam + QString::number(schaal);
        if (k == sleutel && scherm)
            return scherm;
        sluitScherm();
        Screen* s = maakScherm(naam);
        if (!s->showScreen())
            return nullptr;
        timerLiep.clear();
        for (QTimer* t : s->findChildren<QTimer*>()) {
            timerLiep[t->objectName()] = t->isActive();
            t->stop();
        }
        if (schaal != 1) {
            s->showNormal();
            s->resize(800 * schaal, 560 * schaal);
            if (!QTest::qWaitFor([s, schaal] { return s->scale() == schaal; }, 5000))
                return nullptr;
        }
        if (s->scale() != schaal)
            return nullptr;
        scherm = s;
        sleutel = k;
        return s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        initTestApplication();
        zetOp();
        Algemeen::Naam = QStringLiteral("Tom");
    }

    // Closes the last screen while the environment and the music form still exist.
    void cleanupTestCase() { sluitScherm(); }

    void besturing_data()
    {
        QTest::addColumn<QString>("schermNaam");
        QTest::addColumn<int>("schaal");
        QTest::addColumn<int>("rij");
        for (const QString& s : kSchermen) {
            const std::vector<Rij> rijen = tabel(s);
            // Scale is the outer loop and the table row the inner one, so rows that share a screen
            // and scale follow each other and open() rebuilds only when one of them changes.
            for (int schaal : {1, 2}) {
                if (schaal == 2 && vast(s))
                    continue;
                for (int i = 0; i < int(rijen.size()); ++i) {
                    // Only the index travels with the row; besturing() looks the entry up again.
                    QTest::addRow("%s %d:1 %s", qPrintable(s), schaal, rijen[i].naam) << s << schaal << i;
                }
            }
        }
    }

    void besturing()
    {
        QFETCH(QString, schermNaam);
        QFETCH(int, schaal);
        QFETCH(int, rij);
        const Rij r = tabel(schermNaam)[rij];
        Screen* s = open(schermNaam, schaal);
        QVERIFY(s);
        QCOMPARE(s->objectName(), schermNaam);

        const QList<QObject*> gevonden = s->findChildren<QObject*>(QString::fromLatin1(r.naam));
        QCOMPARE(gevonden.size(), 1);
        QObject* o = gevonden.first();
        QVERIFY2(o->inherits(r.soort), o->metaObject()->className());

        if (auto* timer = qobject_cast<QTimer*>(o)) {
            QCOMPARE(timer->interval(), r.interval);
            QCOMPARE(timerLiep.at(timer->objectName()), r.zichtbaar);
            return;
        }

        auto* w = qobject_cast<QWidget*>(o);
        QVERIFY(w);
        QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(r.in));

        // The rectangle, as designed and as laid out.
        const QRectF ontwerp = s->twipsOf(w);
        const QRect px = pixelsVan(r.twips, schaal);
        const QRect echt = w->geometry();
        if (r.autoGrootte) {
            QCOMPARE(ontwerp.topLeft(), QPointF(r.twips.topLeft()));
        } else {
            QCOMPARE(ontwerp, QRectF(r.twips));
        }
        const bool klopt = bijna(echt.left(), px.left()) && bijna(echt.top(), px.top()) &&
                           (r.autoGrootte || (bijna(echt.width(), px.width()) && bijna(echt.height(), px.height())));
        QVERIFY2(klopt, qPrintable(QStringLiteral("op (%1, %2) %3 x %4 pixels, niet (%5, %6) %7 x %8")
                                       .arg(echt.left())
                                       .arg(echt.top())
                                       .arg(echt.width())
                                       .arg(echt.height())
                                       .arg(px.left())
                                       .arg(px.top())
                                       .arg(px.width())
                                       .arg(px.height())));

        if (r.tekst)
            QCOMPARE(tekstVan(w), *r.tekst);
        if (r.letter.familie) {
            const QFont f = w->font();
            QCOMPARE(f.family(), DesignFonts::installedFamily(QString::fromLatin1(r.letter.familie)));
            const double verwacht = r.letter.punten * 96.0 / 72.0 * schaal;
            QVERIFY2(std::abs(letterPixels(f) - verwacht) <= 0.51,
                     qPrintable(QStringLiteral("%1 pixels, niet %2").arg(letterPixels(f)).arg(verwacht)));
            QCOMPARE(f.bold(), r.letter.vet);
            QCOMPARE(f.underline(), r.letter.onderstreept);
        }
        if (r.voor.isValid())
            QCOMPARE(voorkleur(w), r.voor);
        if (r.achter.isValid())
            QCOMPARE(achterkleur(w), r.achter);
        if (r.uitlijning) {
            auto* label = qobject_cast<QLabel*>(w);
            QVERIFY(label);
            QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), r.uitlijning);
        }
        QCOMPARE(!w->isHidden(), r.zichtbaar);
        QCOMPARE(w->isEnabledTo(w->parentWidget()), r.bruikbaar);
        if (r.waarde) {
            auto* knop = qobject_cast<QAbstractButton*>(w);
            QVERIFY(knop);
            QCOMPARE(knop->isChecked(), *r.waarde);
        }
        if (r.tag) {
            auto* beeld = qobject_cast<ImageControl*>(w);
            QVERIFY(beeld);
            QCOMPARE(beeld->tag(), QString::fromLatin1(r.tag));
        }
        if (r.plaatje) {
            auto* beeld = qobject_cast<ImageControl*>(w);
            QVERIFY(beeld);
            QCOMPARE(!beeld->picture().isNull(), *r.plaatje);
        }
        if (r.wijzer == Hand)
            QCOMPARE(w->cursor().shape(), Qt::BitmapCursor);
        else if (r.wijzer == Pijl)
            QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    }

    void volledig_data()
    {
        QTest::addColumn<QString>("schermNaam");
        for (const QString& s : kSchermen)
            QTest::newRow(qPrintable(s)) << s;
    }

    // Every control and timer of the screen stands in its table, and every
    // row of the table on the screen.
    void volledig()
    {
        QFETCH(QString, schermNaam);
        Screen* s = open(schermNaam, 1);
        QVERIFY(s);
        std::set<QString> inTabel;
        // insert() reports false for a name already present, so a row that stands twice in the
        // table fails here.
        for (const Rij& r : tabel(schermNaam))
            QVERIFY2(inTabel.insert(QString::fromLatin1(r.naam)).second, r.naam);

        std::set<QString> opScherm;
        for (QWidget* w : s->findChildren<QWidget*>()) {
            // What a text box is built of inside is not ours.
            bool binnenTekstvak = false;
            // Starts at the parent, so the text box itself still counts and only what lies inside
            // it, such as its scroll bars, is passed over.
            for (QWidget* p = w->parentWidget(); p && p != s; p = p->parentWidget())
                binnenTekstvak = binnenTekstvak || qobject_cast<QPlainTextEdit*>(p);
            if (binnenTekstvak)
                continue;
            QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
            opScherm.insert(w->objectName());
        }
        for (QTimer* t : s->findChildren<QTimer*>()) {
            // A timer without a name is passed over, whereas a widget without one fails above.
            if (!t->objectName().isEmpty())
                opScherm.insert(t->objectName());
        }
        // The names are gathered before anything is checked, so a failure lists all of them at
        // once.
        QStringList teVeel, teWeinig;
        for (const QString& n : opScherm) {
            if (!inTabel.count(n))
                teVeel << n;
        }
        for (const QString& n : inTabel) {
            if (!opScherm.count(n))
                teWeinig << n;
        }
        QVERIFY2(teVeel.isEmpty(), qPrintable(QStringLiteral("niet in de tabel: ") + teVeel.join(QLatin1String(", "))));
        QVERIFY2(teWeinig.isEmpty(),
                 qPrintable(QStringLiteral("niet op het scherm: ") + teWeinig.join(QLatin1String(", "))));
    }

    void venster_data()
    {
        QTest::addColumn<int>("rij");
        const std::vector<Venster> v = vensters();
        for (int i = 0; i < int(v.size()); ++i)
            QTest::newRow(v[i].naam) << i;
    }

    // Caption, kind, back colour and, for a fixed window, its size and place.
    void venster()
    {
        QFETCH(int, rij);
        const Venster v = vensters()[rij];
        Screen* s = open(QString::fromLatin1(v.naam), 1);
        QVERIFY(s);
        QCOMPARE(s->caption(), v.titel);
        const Qt::WindowFlags f = s->windowFlags();
        // No window menu and no boxes.
        QVERIFY(!(f & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowMaximizeButtonHint)));
        switch (v.soort) {
        case Soort::Gemaximaliseerd:
            QVERIFY(s->isMaximized());
            QVERIFY(!(f & Qt::FramelessWindowHint));
            break;
        case Soort::ZonderTitel:
            // Qt::Tool keeps it out of the task bar.
            QVERIFY((f & Qt::FramelessWindowHint) && (f & Qt::WindowType_Mask) == Qt::Tool);
            break;
        case Soort::Gereedschap:
            QVERIFY(!(f & Qt::FramelessWindowHint) && (f & Qt::WindowType_Mask) == Qt::Tool);
            break;
        }
        if (v.plek) {
            // Only the corner is used; the size of 1 by 1 is there to make a rectangle.
            QCOMPARE(s->pos(), pixelsVan(QRect(*v.plek, QSize(1, 1)), 1).topLeft());
        } else if (v.twips.isValid()) {
            // A fixed window without a place of its own must stand in the middle of the primary
            // screen. One pixel of play covers odd sizes.
            const QPoint midden = QGuiApplication::primaryScreen()->geometry().center();
            QVERIFY(std::abs(s->frameGeometry().center().x() - midden.x()) <= 1);
            QVERIFY(std::abs(s->frameGeometry().center().y() - midden.y()) <= 1);
        }
        // A corner that no control and no background picture reaches.
        QPoint hoek(s->width() - 2, s->height() - 2);
        if (v.twips.isValid()) {
            // For fixed windows the point moves to the bottom left, and for the one without a
            // title further in, past the three rings of its border.
            QCOMPARE(s->size(), pixelsVan(QRect(QPoint(0, 0), v.twips), 1).size());
            hoek = QPoint(2, s->height() - 2);
            if (v.soort == Soort::ZonderTitel) {
                // A fixed dialog border of three rings, raised: light at the
                // top left, dark at the bottom right.
                const int b = s->width() - 1, o = s->height() - 1;
                // `b` and `o` are the last column and row. The white and the 0x80 grey are read
                // one pixel in, on the second ring; the 0x40 grey is read on the outermost one.
                QCOMPARE(pixel(s, {1, 1}), QColor(Qt::white));
                QCOMPARE(pixel(s, {b / 2, 1}), QColor(Qt::white));
                QCOMPARE(pixel(s, {b, o / 2}), QColor(0x40, 0x40, 0x40));
                QCOMPARE(pixel(s, {b / 2, o - 1}), QColor(0x80, 0x80, 0x80));
                hoek = QPoint(4, s->height() - 4);
            }
        } else {
            // 8415 twips are 561 pixels, so the window must be higher than 563. Only then does the
            // point two pixels above the bottom lie below the designed area.
            QVERIFY(s->height() > pixelsVan(QRect(0, 0, 12000, 8415), 1).height() + 2);
        }
        QCOMPARE(pixel(s, hoek), v.achter);
    }

    void stapel_data()
    {
        QTest::addColumn<int>("rij");
        // The qualified name is needed because the local variable hides the function of the same
        // name.
        const std::vector<Stapel> stapels = Indeling::stapels();
        for (int i = 0; i < int(stapels.size()); ++i)
            QTest::addRow("%s, %s", stapels[i].scherm, stapels[i].in) << i;
    }

    // Who lies in front where controls overlap, at 1:1 and after the 2:1 layout.
    void stapel()
    {
        QFETCH(int, rij);
        const Stapel st = Indeling::stapels()[rij];
        for (int schaal : {1, 2}) {
            Screen* s = open(QString::fromLatin1(st.scherm), schaal);
            QVERIFY(s);
            // findChild() does not look at the screen itself, so its own name is compared first.
            QWidget* in =
                s->objectName() == QLatin1String(st.in) ? s : s->findChild<QWidget*>(QString::fromLatin1(st.in));
            QVERIFY(in);
            // Later children lie in front.
            auto plek = [in](const char* naam) {
                // The list also holds timers and other objects that are no widgets. Skipping them
                // leaves gaps in the numbers, which do no harm as these are only compared with
                // each other. A missing name gives -1, which is checked before the comparison.
                const QObjectList& kinderen = in->children();
                for (int i = 0; i < kinderen.size(); ++i) {
                    if (kinderen[i]->isWidgetType() && kinderen[i]->objectName() == QLatin1String(naam))
                        return i;
                }
                return -1;
            };
            // Written as `laag + 1 < size` because size() - 1 would wrap round to a huge number
            // for an empty list. Each layer is compared with the next one only, and controls
            // within the same layer may lie in any order.
            for (std::size_t laag = 0; laag + 1 < st.lagen.size(); ++laag) {
                for (const char* voor : st.lagen[laag]) {
                    QVERIFY2(plek(voor) >= 0, voor);
                    for (const char* achter : st.lagen[laag + 1]) {
                        QVERIFY2(plek(achter) >= 0, achter);
                        QVERIFY2(plek(voor) > plek(achter),
                                 qPrintable(QStringLiteral("%1 ligt niet voor %2")
                                                .arg(QLatin1String(voor), QLatin1String(achter))));
                    }
                }
            }
        }
    }
};

int main(int argc, char** argv)
{
    // The design's monitor, 800 x 600: a screen shown maximised has the field
    // at 1:1 with the face strip below it.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("scherm.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "ontwerp", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96,
        "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestIndeling test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_indeling.moc"
