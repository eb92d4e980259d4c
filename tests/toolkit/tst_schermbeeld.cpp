// What the screens look like in pixels: the coloured buttons' flat faces, the
// option buttons and check boxes on their panel's colour, texts that keep
// their lines and fit their boxes at every scale, and the two address
// labels of the info screen.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>

#include "exercise/frmKwekelo1.h"
#include "exercise/frmKwekelo2.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "media/MuziekBediening.h"
#include "media/frmMuziek.h"
#include "resources/BuiltinPictures.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "state/Algemeen.h"
#include "support/SchermOpzet.h"
#include "toolkit/Controls.h"
#include "toolkit/DesignFonts.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Palette.h"

namespace {

// The client height that gives a maximised screen this scale (the width is
// left wider, so the height decides).
QSize vensterVoor(double schaal)
{
    const int hoogte = qRound(560 * schaal);
    return {qRound(800 * schaal) + 40, hoogte};
}

void zetSchaal(Screen* s, double schaal)
{
    const QSize venster = vensterVoor(schaal);
    s->resize(venster);
    QTRY_COMPARE(s->size(), venster);
    QVERIFY(qAbs(s->scale() - schaal) < 0.002);
}

QColor kleurOp(const QImage& beeld, int x, int y)
{
    return QColor(beeld.pixel(x, y));
}

bool heeftInkt(const QImage& beeld, int x, int y)
{
    return qAlpha(beeld.pixel(x, y)) > 0;
}

QImage doorzichtig(QSize size)
{
    QImage beeld(size, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    return beeld;
}

// A screen's background as it should be drawn: grey under the sky picture
// at the screen's scale.
QImage luchtVan(const Screen* scherm, QSize size)
{
    QImage verwacht(size, QImage::Format_RGB32);
    QPainter p(&verwacht);
    p.fillRect(verwacht.rect(), Palette::ScreenGrey);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap lucht = BuiltinPictures::sky();
    p.drawPixmap(QRectF(QPointF(0, 0), QSizeF(lucht.size()) * scherm->scale()), lucht, QRectF(lucht.rect()));
    return verwacht;
}

} // namespace

class TestSchermbeeld : public QObject, protected SchermOpzet {
    Q_OBJECT

    template <typename T> T* open()
    {
        T* s;
        if constexpr (std::is_base_of_v<frmOefening, T>)
            s = static_cast<T*>(maakOefening(schermNummer(QLatin1String(T::staticMetaObject.className())),
                                             env->environment, *muziek, geluid));
        else if constexpr (std::is_same_v<T, frmMenu>)
            s = new T(env->environment, *muziek);
        else
            s = new T(env->environment);
        s->showScreen();
        s->showNormal();
        return s;
    }

    // Every screen with a scale, in the state that shows most of its texts.
    QList<Screen*> alleSchermen()
    {
        auto* een = open<frmKwekelo1>();
        QTest::mouseClick(een->cmdStarten, Qt::LeftButton);
        auto* twee = open<frmKwekelo2>();
        QTest::mouseClick(twee->cmdStarten, Qt::LeftButton);
        // The widest score the line shows.
        for (frmOefening* s : {static_cast<frmOefening*>(een), static_cast<frmOefening*>(twee)}) {
            s->lblScore->setCaption(QStringLiteral("10"));
            s->lblMaxScore->setCaption(QStringLiteral("10"));
        }
        return {open<frmMenu>(), open<frmGebruik>(), open<frmEinde>(), een, twee};
    }

private Q_SLOTS:
    void initTestCase() { initTestApplication(); }

    void init()
    {
        zetOp();
        Algemeen::Naam = QStringLiteral("Tom");
    }

    void cleanup() { closeAllScreens(); }

    void knopVlak_data()
    {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QColor>("vlak");
        QTest::addColumn<double>("schaal");
        const QColor geel(0xFF, 0xFF, 0x00);
        const QColor groen(0x00, 0xFF, 0x00);
        for (double schaal : {1.0, 1.43}) {
            const QByteArray bij = " bij " + QByteArray::number(schaal);
            QTest::newRow("oefening 1" + bij) << "menu"
                                              << "cmdOefening1" << geel << schaal;
            QTest::newRow("oefening 2" + bij) << "menu"
                                              << "cmdOefening2" << groen << schaal;
            QTest::newRow("Starten" + bij) << "oefening"
                                           << "cmdStarten" << groen << schaal;
            QTest::newRow("Volgende" + bij) << "oefening"
                                            << "cmdVolgende" << groen << schaal;
            QTest::newRow("Sluiten" + bij) << "oefening"
                                           << "cmdInstellen" << groen << schaal;
        }
    }

    // The face is flat in its colour: near the top and the bottom and at both
    // ends of the middle row, at rest, pressed and with the focus; the bevel is
    // raised at rest and sunken while pressed.
    void knopVlak()
    {
        QFETCH(QString, scherm);
        QFETCH(QString, knop);
        QFETCH(QColor, vlak);
        QFETCH(double, schaal);
        Screen* s = scherm == QLatin1String("menu") ? static_cast<Screen*>(open<frmMenu>())
                                                    : static_cast<Screen*>(open<frmKwekelo1>());
        zetSchaal(s, schaal);
        auto* button = s->findChild<QPushButton*>(knop);
        QVERIFY(button);
        if (auto* paneel = button->parentWidget(); paneel != s)
            paneel->show();
        button->show();
        button->setEnabled(true);
        const int w = button->width();
        const int h = button->height();
        const QList<QPoint> vlakPunten{{w / 2, 2}, {w / 2, h - 3}, {2, h / 2}, {w - 3, h / 2}};

        auto bekijk = [&](const char* toestand, bool ingedrukt) {
            const QImage beeld = button->grab().toImage();
            QCOMPARE(beeld.size(), QSize(w, h));
            for (const QPoint& p : vlakPunten)
                QVERIFY2(kleurOp(beeld, p.x(), p.y()) == vlak,
                         qPrintable(QStringLiteral("%1: %2 at %3,%4")
                                        .arg(QLatin1String(toestand), kleurOp(beeld, p.x(), p.y()).name())
                                        .arg(p.x())
                                        .arg(p.y())));
            // Light above and left, dark below and right; the other way round while pressed.
            const int boven = qGray(beeld.pixel(w / 2, 0));
            const int onder = qGray(beeld.pixel(w / 2, h - 1));
            QVERIFY2(ingedrukt ? boven < onder : boven > onder, toestand);
        };
        bekijk("rust", false);
        button->setDown(true);
        bekijk("ingedrukt", true);
        button->setDown(false);
        s->activateWindow();
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        bekijk("focus", false);
        // The focus shows as a mark inside the bevel, not as another face.
        const QImage beeld = button->grab().toImage();
        int gemerkt = 0;
        for (int x = 3; x < w - 3; ++x)
            gemerkt += kleurOp(beeld, x, 3) != vlak;
        QVERIFY2(gemerkt > w / 4, qPrintable(QString::number(gemerkt)));
    }

    // A button with the standard colours keeps the standard look.
    void standaardKnop()
    {
        auto* menu = open<frmMenu>();
        auto* ok = menu->findChild<QPushButton*>(QStringLiteral("cmdMuziekKeuze"));
        QVERIFY(ok);
        ok->parentWidget()->show();
        const QImage beeld = ok->grab().toImage();
        const QColor standaard = QApplication::palette().color(QPalette::Button);
        QVERIFY(kleurOp(beeld, ok->width() / 2, ok->height() / 2) != QColor(0x00, 0xFF, 0x00));
        QVERIFY(qAbs(kleurOp(beeld, 3, ok->height() / 2).lightness() - standaard.lightness()) < 24);
    }

    void uitgeschakeldeKnop_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::newRow("op een regel") << "OK";
        QTest::newRow("over twee regels") << "Dat ben ik echt";
    }

    // Disabled, a coloured button looks it: its face faded, its caption grey
    // (the green mark of "Wie ben jij?" before a child is chosen).
    void uitgeschakeldeKnop()
    {
        QFETCH(QString, tekst);
        QWidget vak;
        vak.resize(200, 100);
        const QColor groen(0x00, 0xFF, 0x00);
        auto* knop = new Button(&vak, QStringLiteral("cmdKlaar"), tekst, groen);
        knop->setGeometry(10, 10, 120, 48);
        QFont letter = knop->font();
        letter.setPointSize(18);
        letter.setBold(true);
        knop->setFont(letter);
        vak.show();
        QCOMPARE(knop->shownLines().size(), tekst.contains(QLatin1Char(' ')) ? 2 : 1);
        const auto zwart = [](const QImage& beeld) {
            int n = 0;
            for (int y = 0; y < beeld.height(); ++y) {
                for (int x = 4; x < beeld.width() - 4; ++x)
                    n += QColor(beeld.pixel(x, y)) == Qt::black && y > 3 && y < beeld.height() - 4;
            }
            return n;
        };
        const QImage aan = knop->grab().toImage();
        QCOMPARE(kleurOp(aan, 3, knop->height() / 2), groen);
        QVERIFY(zwart(aan) > 0);
        knop->setEnabled(false);
        const QImage uit = knop->grab().toImage();
        const QColor vlak = kleurOp(uit, 3, knop->height() / 2);
        QVERIFY2(vlak.hsvSaturation() < groen.hsvSaturation() / 2, qPrintable(vlak.name()));
        QCOMPARE(zwart(uit), 0);
        // Its caption still shows on the faded face.
        int grijs = 0;
        for (int y = 4; y < uit.height() - 4; ++y) {
            for (int x = 4; x < uit.width() - 4; ++x)
                grijs += qGray(uit.pixel(x, y)) < qGray(vlak.rgb()) - 30;
        }
        QVERIFY(grijs > 0);
    }

    void opHetPaneel_data()
    {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QString>("knop");
        for (const char* scherm : {"menu", "oefening 1", "oefening 2"}) {
            for (int i = 0; i < 7; ++i)
                QTest::addRow("%s optMuziek(%d)", scherm, i) << scherm << indexedName("optMuziek", i);
        }
        QTest::newRow("chkTijd") << "oefening 1"
                                 << "chkTijd";
        QTest::newRow("chkGeluid") << "oefening 2"
                                   << "chkGeluid";
    }

    // An option button or check box lies on its panel: every pixel of its
    // rectangle that is neither the indicator nor the text is #FFFFC0.
    void opHetPaneel()
    {
        QFETCH(QString, scherm);
        QFETCH(QString, knop);
        Screen* s = scherm == QLatin1String("menu")         ? static_cast<Screen*>(open<frmMenu>())
                    : scherm == QLatin1String("oefening 1") ? static_cast<Screen*>(open<frmKwekelo1>())
                                                            : static_cast<Screen*>(open<frmKwekelo2>());
        auto* button = s->findChild<QAbstractButton*>(knop);
        QVERIFY(button);
        button->parentWidget()->show();
        const QImage beeld = button->grab().toImage();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement indicatorElement =
            qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
        const QRect indicator =
            button->style()->subElementRect(indicatorElement, &option, button).adjusted(-2, -2, 2, 2);
        const QFontMetrics maten = button->fontMetrics();
        const QRect tekst(indicator.right() + 1, (button->height() - maten.height()) / 2 - 1,
                          maten.horizontalAdvance(button->text()) + 8, maten.height() + 2);
        const QColor paneel(0xFF, 0xFF, 0xC0);
        int vreemd = 0;
        int bekeken = 0;
        for (int y = 0; y < beeld.height(); ++y) {
            for (int x = 0; x < beeld.width(); ++x) {
                if (indicator.contains(x, y) || tekst.contains(x, y))
                    continue;
                ++bekeken;
                vreemd += kleurOp(beeld, x, y) != paneel;
            }
        }
        QVERIFY2(bekeken >= 2 * beeld.width(), qPrintable(QString::number(bekeken)));
        QCOMPARE(vreemd, 0);
        // And the panel is that colour right beside it, so no box shows.
        const QImage paneelBeeld = button->parentWidget()->grab().toImage();
        const QRect plek = button->geometry();
        QCOMPARE(kleurOp(paneelBeeld, plek.right() + 4, plek.center().y()), paneel);
    }

    void binnenDeLijn_data()
    {
        QTest::addColumn<double>("schaal");
        QTest::newRow("ontwerpmaat") << 1.0;
        QTest::newRow("groot") << 1.43;
    }

    // Nothing inside a panel paints over its line, and the caption sits on
    // the top line, which is left open behind it.
    void binnenDeLijn()
    {
        QFETCH(double, schaal);
        // With a voice the exercises show the reading-aloud panel too.
        QVERIFY(QDir(content->root()).mkpath(QStringLiteral("Geluid/Woorden")));
        content->schrijf(QStringLiteral("Geluid/Woorden/w1.wav"), FixtureContent::goedWav());
        int panelen = 0;
        for (Screen* s : QList<Screen*>{open<frmMenu>(), open<frmKwekelo1>(), open<frmKwekelo2>()}) {
            zetSchaal(s, schaal);
            for (Frame* paneel : s->findChildren<Frame*>()) {
                if (paneel->isFlat() || paneel->title().isEmpty())
                    continue;
                ++panelen;
                paneel->show();
                QStyleOptionGroupBox optie;
                optie.initFrom(paneel);
                optie.text = paneel->title();
                optie.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
                const QStyle* stijl = paneel->style();
                const QRect lijn = stijl->subControlRect(QStyle::CC_GroupBox, &optie, QStyle::SC_GroupBoxFrame, paneel);
                const QRect titel =
                    stijl->subControlRect(QStyle::CC_GroupBox, &optie, QStyle::SC_GroupBoxLabel, paneel);
                // The etched line is two pixels wide on every side.
                const QRect binnen = lijn.adjusted(2, 2, -2, -2);
                for (const QWidget* kind : paneel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    QVERIFY2(binnen.contains(kind->geometry()),
                             qPrintable(QStringLiteral("%1 in %2: %3,%4 %5x%6 outside %7,%8 %9x%10")
                                            .arg(kind->objectName(), paneel->objectName())
                                            .arg(kind->x())
                                            .arg(kind->y())
                                            .arg(kind->width())
                                            .arg(kind->height())
                                            .arg(binnen.x())
                                            .arg(binnen.y())
                                            .arg(binnen.width())
                                            .arg(binnen.height())));
                }
                QVERIFY2(titel.top() <= lijn.top() && titel.bottom() >= lijn.top(), qPrintable(paneel->objectName()));
                const QImage beeld = paneel->grab().toImage();
                const QColor achtergrond = paneel->palette().color(QPalette::Window);
                QVERIFY2(kleurOp(beeld, titel.left() - 1, lijn.top()) == achtergrond, qPrintable(paneel->objectName()));
                QVERIFY2(kleurOp(beeld, titel.left() - 4, lijn.top()) != achtergrond, qPrintable(paneel->objectName()));
            }
        }
        // The music panel on three screens, the settings panels and the
        // reading-aloud panel on two.
        QCOMPARE(panelen, 3 + 2 * 3);
    }

    void luchtAlsHetPlaatje_data()
    {
        QTest::addColumn<double>("schaal");
        for (double schaal : {1.0, 1.43, 1.875})
            QTest::newRow(qPrintable(QString::number(schaal))) << schaal;
    }

    // The screens keep one column of the sky and stretch it; what they draw
    // is the whole sky picture drawn at the screen's scale.
    void luchtAlsHetPlaatje()
    {
        QFETCH(double, schaal);
        auto* menu = open<frmMenu>();
        zetSchaal(menu, schaal);
        for (QWidget* kind : menu->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            kind->hide();
        const QImage beeld = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(beeld, luchtVan(menu, beeld.size()));
    }

    void randVervolgt_data()
    {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QSize>("venster");
        QTest::addColumn<bool>("strook"); // the design's face strip below the field
        for (const char* scherm : {"menu", "einde", "oefening"}) {
            QTest::addRow("%s ontwerp", scherm) << scherm << QSize(800, 581) << true;
            QTest::addRow("%s 4:3", scherm) << scherm << QSize(1600, 1181) << true;
            QTest::addRow("%s 5:4", scherm) << scherm << QSize(1280, 1005) << false;
            QTest::addRow("%s vierkant", scherm) << scherm << QSize(800, 781) << false;
            QTest::addRow("%s breed", scherm) << scherm << QSize(1280, 781) << false;
            QTest::addRow("%s 1080p", scherm) << scherm << QSize(1920, 1061) << false;
            QTest::addRow("%s staand", scherm) << scherm << QSize(1080, 1901) << false;
        }
    }

    // A window of another shape has the field in its middle and the screen's
    // background round it: the sky's rows run on across and beyond, the
    // landscape is mirrored at its sides and its edge rows run on up and
    // down. No face colour and no frame line shows at the field's edge, nor
    // in the window's last row. A window of the design's shape keeps the
    // face strip below the field, with its line.
    void randVervolgt()
    {
        QFETCH(QString, scherm);
        QFETCH(QSize, venster);
        QFETCH(bool, strook);
        Screen* s = scherm == QLatin1String("menu")    ? static_cast<Screen*>(open<frmMenu>())
                    : scherm == QLatin1String("einde") ? static_cast<Screen*>(open<frmEinde>())
                                                       : static_cast<Screen*>(open<frmKwekelo1>());
        s->resize(venster);
        QTRY_COMPARE(s->size(), venster);
        const QRect veld = s->field();
        QVERIFY(std::abs(veld.center().x() - venster.width() / 2) <= 1);
        // The lines at the design window's bottom and right edge only where the window ends.
        auto* onder = s->findChild<QWidget*>(QStringLiteral("Line1"));
        auto* rechts = s->findChild<QWidget*>(QStringLiteral("Line2"));
        if (onder)
            QCOMPARE(onder->isHidden(), !strook);
        if (rechts)
            QCOMPARE(rechts->isHidden(), veld.left() > 0);
        if (venster.height() > venster.width())
            QVERIFY(std::abs(veld.center().y() - venster.height() / 2) <= 1);
        else
            QCOMPARE(veld.top(), 0);
        for (QWidget* kind : s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (kind != onder && kind != rechts &&
                (scherm != QLatin1String("oefening") || kind->objectName() != QLatin1String("img01")))
                kind->hide();
        }
        const QImage beeld = s->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor grijs = Palette::ScreenGrey;
        auto gelijk = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
                   std::abs(a.blue() - b.blue()) <= 2;
        };
        // Down the middle of each band round the field, and just past its edges.
        const int midden = (veld.top() + std::min(veld.bottom(), beeld.height() - 1)) / 2;
        for (int x : {0, veld.left() - 1, veld.right() + 2, beeld.width() - 1}) {
            if (x < 0 || x >= beeld.width() || veld.left() == 0)
                continue;
            for (int y = veld.top(); y <= std::min(veld.bottom(), beeld.height() - 1); y += 7) {
                const QColor hier = kleurOp(beeld, x, y);
                QVERIFY2(!gelijk(hier, grijs) && hier != QColor(Qt::white),
                         qPrintable(QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(hier.name())));
            }
            if (scherm != QLatin1String("oefening")) // the sky is alike across
                QVERIFY2(gelijk(kleurOp(beeld, x, midden), kleurOp(beeld, veld.center().x(), midden)),
                         qPrintable(QStringLiteral("%1: %2 %3")
                                        .arg(x)
                                        .arg(kleurOp(beeld, x, midden).name(),
                                             kleurOp(beeld, veld.center().x(), midden).name())));
        }
        const int laatste = beeld.height() - 1;
        if (strook) {
            // The exercise's strip below the field's line is the face, across
            // (the sky picture reaches into it as it is).
            if (scherm == QLatin1String("oefening")) {
                const int onderLijn = onder->geometry().bottom() + 1;
                QVERIFY(onderLijn < laatste);
                for (int y : {onderLijn, laatste})
                    for (int x = 0; x < beeld.width(); x += 9)
                        QVERIFY2(
                            kleurOp(beeld, x, y) == grijs,
                            qPrintable(QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(kleurOp(beeld, x, y).name())));
            }
            return;
        }
        QList<int> rijen{laatste};
        if (veld.top() > 0)
            rijen << 0 << veld.top() - 1;
        if (veld.bottom() + 2 < laatste)
            rijen << veld.bottom() + 2;
        for (int y : rijen) {
            for (int x = 0; x < beeld.width(); x += 9) {
                const QColor hier = kleurOp(beeld, x, y);
                QVERIFY2(!gelijk(hier, grijs) && hier != QColor(Qt::white),
                         qPrintable(QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(hier.name())));
            }
        }
        if (scherm == QLatin1String("oefening") && veld.left() > 0) {
            // Mirrored: the column k pixels outside the landscape as the one k inside.
            const QRect landschap = s->findChild<QWidget*>(QStringLiteral("img01"))->geometry();
            for (int k : {3, 20, 60})
                for (int y = landschap.top() + 10; y < landschap.bottom() - 10; y += 37)
                    QVERIFY(
                        gelijk(kleurOp(beeld, landschap.left() - 1 - k, y), kleurOp(beeld, landschap.left() + k, y)));
        }
    }

    void dialoogOpSchaal_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<double>("schaal");
        for (double schaal : {1.0, 2.0}) {
            QTest::addRow("naam %g", schaal) << 0 << schaal;
            QTest::addRow("einde %g", schaal) << 1 << schaal;
            QTest::addRow("probleem %g", schaal) << 2 << schaal;
        }
    }

    // The name prompt, the end message and a problem report have their texts
    // at the scale of the screen they open over; at 1:1 they keep Qt's font.
    void dialoogOpSchaal()
    {
        QFETCH(int, soort);
        QFETCH(double, schaal);
        auto* menu = open<frmMenu>();
        zetSchaal(menu, schaal);
        QFont gezien;
        bool open = false;
        QTimer kijk;
        kijk.setInterval(10);
        connect(&kijk, &QTimer::timeout, this, [&] {
            if (auto* dialoog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                gezien = dialoog->font();
                open = true;
                dialoog->reject();
            }
        });
        kijk.start();
        if (soort == 0)
            defaultDialogs().inputBox(menu, QStringLiteral("Naam?"), QStringLiteral("JE NAAM IS ..."));
        else if (soort == 1)
            defaultDialogs().askYesNo(menu, QStringLiteral("Nog eens?"), QStringLiteral("EINDE !"));
        else
            defaultDialogs().reportProblem(menu, QStringLiteral("Het lukt niet."), QStringLiteral("Kwekelo"));
        QVERIFY(open);
        const QFont gewoon = QApplication::font();
        if (schaal == 1.0) {
            QCOMPARE(gezien, gewoon);
        } else {
            const double pixels =
                gewoon.pixelSize() > 0 ? gewoon.pixelSize() : gewoon.pointSizeF() * menu->logicalDpiY() / 72.0;
            QCOMPARE(gezien.pixelSize(), int(std::lround(pixels * schaal)));
        }
    }

    // A screen sized otherwise and back before it is painted again (the
    // menu shown anew under mutter) still shows its collages.
    void collagesNaHeenEnWeer()
    {
        // More pixels than the control shows: it keeps the picture at its size.
        QImage groot(2400, 2400, QImage::Format_RGB32);
        groot.fill(Qt::darkGreen);
        for (const QString& naam : {QStringLiteral("groenten5.gif"), QStringLiteral("groenten2.gif")})
            QVERIFY(groot.save(Paden::inhoudsPad({QStringLiteral("\\Beeld"), QLatin1Char('\\') + naam}), "PNG"));
        auto* menu = open<frmMenu>();
        zetSchaal(menu, 1.2);
        const QImage eerst = menu->img01->grab().toImage();
        QVERIFY(!eerst.isNull());
        for (double schaal : {1.5, 1.2}) {
            const QSize venster = vensterVoor(schaal);
            menu->resize(venster);
            QCOMPARE(menu->size(), venster);
        }
        QCOMPARE(menu->img01->grab().toImage(), eerst);
        QVERIFY(!menu->img01->picture().isNull());
    }

    void collagesOpMaat_data() { luchtAlsHetPlaatje_data(); }

    // The menu keeps each collage in the smaller of two forms, at the size
    // shown (made anew when the scale changes) or as the file's own pixels,
    // and either looks as the whole picture stretched to that size, alone and
    // on the screen.
    void collagesOpMaat()
    {
        QFETCH(double, schaal);
        // Collages with detail to scale: 216 colours in stripes, a clear edge.
        QImage collage(720, 610, QImage::Format_ARGB32);
        collage.fill(Qt::transparent);
        for (int y = 20; y < collage.height() - 20; ++y)
            for (int x = 20; x < collage.width() - 20; ++x)
                collage.setPixel(x, y, qRgb(x % 6 * 51, y % 6 * 51, (x + y) / 7 % 6 * 51));
        QMap<QString, QPixmap> heel;
        for (const QString& naam : {QStringLiteral("groenten5.gif"), QStringLiteral("groenten2.gif")}) {
            const QString pad = Paden::inhoudsPad({QStringLiteral("\\Beeld"), QLatin1Char('\\') + naam});
            QVERIFY(collage.save(pad, "PNG"));
            heel[naam] = QPixmap::fromImage(collage);
            collage = collage.mirrored(true, false);
        }
        auto* menu = open<frmMenu>();
        zetSchaal(menu, 1.2);
        (void)menu->img01->picture();
        zetSchaal(menu, schaal);
        for (ImageControl* plaatje : {menu->img01, menu->img02}) {
            const QPixmap getoond = plaatje->picture();
            QCOMPARE(getoond.size(), plaatje->size());
            QImage verwacht = doorzichtig(plaatje->size());
            QPainter p(&verwacht);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(
                verwacht.rect(),
                heel[plaatje == menu->img01 ? QStringLiteral("groenten5.gif") : QStringLiteral("groenten2.gif")]);
            p.end();
            QCOMPARE(getoond.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), verwacht);
            const qsizetype eigen = collage.width() * collage.height(); // one byte a pixel
            const qsizetype opMaat = qsizetype(plaatje->width()) * plaatje->height() * 4;
            QCOMPARE(plaatje->pictureBytes(), std::min(eigen, opMaat));
        }
        for (QWidget* kind : menu->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            kind->setVisible(kind == menu->img01 || kind == menu->img02);
        const QImage beeld = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage verwacht = luchtVan(menu, beeld.size());
        QPainter p(&verwacht);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(menu->img01->geometry(), heel[QStringLiteral("groenten5.gif")]);
        p.drawPixmap(menu->img02->geometry(), heel[QStringLiteral("groenten2.gif")]);
        p.end();
        QCOMPARE(beeld, verwacht);
    }

    void adressen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("url");
        QTest::addColumn<double>("schaal");
        for (double schaal : {1.0, 1.43}) {
            const QByteArray bij = " bij " + QByteArray::number(schaal);
            QTest::newRow("lblMail" + bij) << "lblMail" << QRect(5760, 240, 3255, 375) << "mailto:" << schaal;
            QTest::newRow("lblURL" + bij) << "lblURL" << QRect(5760, 1680, 2655, 375) << "http" << schaal;
        }
    }

    // An address keeps its design box whatever its length: the hand and the
    // click cover all of it, and a long address is drawn smaller, on one line.
    void adressen()
    {
        QFETCH(QString, naam);
        QFETCH(QRect, twips);
        QFETCH(QString, url);
        QFETCH(double, schaal);
        auto* info = open<frmGebruik>();
        zetSchaal(info, schaal);
        auto* label = info->findChild<Label*>(naam);
        QVERIFY(label);
        const double px = info->scale() / 15;
        QRect verwacht(qRound(twips.left() * px), qRound(twips.top() * px),
                       qRound((twips.left() + twips.width()) * px) - qRound(twips.left() * px),
                       qRound((twips.top() + twips.height()) * px) - qRound(twips.top() * px));
        verwacht.translate(info->field().topLeft());
        const QString kort = label->text();
        for (const QString& tekst : {kort, kort + QStringLiteral("/contact")}) {
            label->setCaption(tekst);
            QCOMPARE(label->geometry(), verwacht);
            QFont font;
            const QStringList regels = label->shownLines(&font);
            QCOMPARE(regels, QStringList{tekst});
            QVERIFY(QFontMetrics(font).horizontalAdvance(tekst) <= label->width());
            if (tekst != kort)
                QVERIFY(QFontMetrics(label->font()).horizontalAdvance(tekst) > label->width());
            else if (schaal == 1.0) // the address the program is built with fits at full size
                QCOMPARE(font.pixelSize(), label->font().pixelSize());
        }
        label->setCaption(kort);
        QCOMPARE(label->cursor().shape(), Qt::BitmapCursor);
        // The far corners of the box, well past the end of a short address.
        for (const QPoint& plek : {QPoint(label->width() - 2, 2), QPoint(label->width() - 2, label->height() - 2)}) {
            env->platform.urls.clear();
            QTest::mouseClick(label, Qt::LeftButton, {}, plek);
            QCOMPARE(env->platform.urls.size(), 1);
            QVERIFY(env->platform.urls[0].toString().startsWith(url));
        }
    }

    void regels_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("blanco");
        QTest::addColumn<QStringList>("regels");
        const QString runs = QStringLiteral("Fijn zo !") + QString(10, QLatin1Char(' ')) + QStringLiteral("Bedankt");
        QTest::newRow("past") << "Ken je de groenten ?" << false << QStringList{"Ken je de groenten ?"};
        QTest::newRow("te breed") << "Kies een oefening door op een knop te klikken :" << false
                                  << QStringList{"Kies een oefening door", "op een knop te klikken :"};
        QTest::newRow("blanco reeks") << runs << true << QStringList{"Fijn zo !", "Bedankt"};
        QTest::newRow("blanco reeks genegeerd") << runs << false << QStringList{runs};
        const QString grens = QStringLiteral("Fijn") + QString(8, QLatin1Char(' ')) + QStringLiteral("zo") +
                              QString(7, QLatin1Char(' ')) + QStringLiteral("!");
        QTest::newRow("acht blanco breken, zeven niet")
            << grens << true << QStringList{"Fijn", QStringLiteral("zo") + QString(7, QLatin1Char(' ')) + "!"};
        QTest::newRow("lege regel") << "a\n\nb" << false << QStringList{"a", "", "b"};
    }

    // Lines of a label outside a screen: wrapped within its own width.
    void regels()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, blanco);
        QFETCH(QStringList, regels);
        QWidget ouder;
        Label label(&ouder, QStringLiteral("lbl"), tekst);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(24);
        font.setBold(true);
        label.setFont(font);
        label.setBreakAtBlankRuns(blanco);
        label.setGeometry(0, 0, 4245 / 15, 1035 / 15);
        QCOMPARE(label.shownLines(), regels);
    }

    // A design family is made in the installed family that stands for it,
    // named as the font database names it; the face drawn is the one Qt
    // would find for the design's name by itself.
    void ontwerpFamilie_data()
    {
        QTest::addColumn<QString>("ontwerp");
        QTest::addColumn<QString>("gemaakt");
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
        QTest::newRow("geïnstalleerd") << "DejaVu Sans"
                                       << "DejaVu Sans";
        QTest::newRow("onbekend") << "Geen Letter Zo"
                                  << "Geen Letter Zo";
    }
    void ontwerpFamilie()
    {
        QFETCH(QString, ontwerp);
        QFETCH(QString, gemaakt);
        QCOMPARE(DesignFonts::installedFamily(ontwerp), gemaakt);
        const auto getekend = [](const QString& familie) {
            QFont font(familie);
            font.setPixelSize(16);
            font.setBold(true);
            return QFontInfo(font).family();
        };
        QCOMPARE(getekend(DesignFonts::installedFamily(ontwerp)), getekend(ontwerp));
    }

    // The splash keeps its design size: its texts fit at 1:1 in their own font.
    void splashTekstenPassen()
    {
        auto* intro = open<frmIntro>();
        int bekeken = 0;
        for (Label* label : intro->findChildren<Label*>()) {
            if (!label->wordWrap())
                continue;
            QFont font;
            const QStringList regels = label->shownLines(&font);
            QCOMPARE(font.pixelSize(), label->font().pixelSize());
            QCOMPARE(regels.join(QLatin1Char(' ')).simplified(), label->text().simplified());
            for (const QString& regel : regels)
                QVERIFY2(QFontMetrics(font).horizontalAdvance(regel) <= label->width(), qPrintable(regel));
            ++bekeken;
        }
        QCOMPARE(bekeken, 2);
    }

    void tekstenPassen_data()
    {
        QTest::addColumn<double>("schaal");
        for (int i = 0; i <= 60; ++i)
            QTest::addRow("%.2f", 1.0 + i * 0.05) << 1.0 + i * 0.05;
        for (double schaal : {1.55, 1.6, 1.818, 3.8})
            QTest::addRow("%.3f", schaal) << schaal;
    }

    // A text that fits its box at 1:1 keeps its lines at every scale, and
    // every line lies inside the box, in a font that is at most a few per
    // cent smaller than the scaled one. Checked on the pixels each label draws.
    void tekstenPassen()
    {
        QFETCH(double, schaal);
        const QList<Screen*> schermen = alleSchermen();
        int bekeken = 0;
        for (Screen* s : schermen) {
            zetSchaal(s, 1.0);
            QHash<Label*, QStringList> ontwerp;
            QHash<Label*, int> ontwerpPunt;
            for (Label* label : s->findChildren<Label*>()) {
                if (!label->wordWrap() || label->text().isEmpty())
                    continue;
                QFont font;
                ontwerp[label] = label->shownLines(&font);
                ontwerpPunt[label] = font.pixelSize();
                // At 1:1 the design's own font is used, unless the text is wider
                // than its box (a long address); and no word is lost.
                if (QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width())
                    QCOMPARE(font.pixelSize(), label->font().pixelSize());
                QCOMPARE(ontwerp[label].join(QLatin1Char(' ')).simplified(), label->text().simplified());
            }
            bekeken += ontwerp.size();
            zetSchaal(s, schaal);
            for (auto it = ontwerp.cbegin(); it != ontwerp.cend(); ++it) {
                Label* label = it.key();
                const QString wie = s->metaObject()->className() + QStringLiteral(".") + label->objectName();
                QFont font;
                const QStringList regels = label->shownLines(&font);
                QVERIFY2(regels == it.value(), qPrintable(wie + QStringLiteral(": ") + regels.join(QLatin1Char('|'))));
                QVERIFY2(font.pixelSize() >= 0.95 * ontwerpPunt[label] * schaal - 0.5,
                         qPrintable(wie + QStringLiteral(": %1 px").arg(font.pixelSize())));

                for (const QString& regel : regels)
                    QVERIFY2(
                        QFontMetrics(font).horizontalAdvance(regel) <= label->width(),
                        qPrintable(wie + QStringLiteral(": \"%1\" wider than %2 px").arg(regel).arg(label->width())));
                // The lines drawn without a box: all their ink lies where the label is.
                const QSize maat = label->size();
                QImage vrij = doorzichtig(maat * 3);
                {
                    QPainter p(&vrij);
                    p.setFont(font);
                    p.setPen(label->palette().color(QPalette::WindowText));
                    p.drawText(QRect(QPoint(maat.width(), maat.height()), maat), static_cast<int>(label->alignment()),
                               regels.join(QLatin1Char('\n')));
                }
                const QRect binnen(QPoint(maat.width(), maat.height()), maat);
                for (int y = 0; y < vrij.height(); ++y) {
                    for (int x = 0; x < vrij.width(); ++x) {
                        if (!binnen.contains(x, y) && heeftInkt(vrij, x, y))
                            QFAIL(qPrintable(wie + QStringLiteral(": ink outside at %1,%2 (scale %3)")
                                                       .arg(x - maat.width())
                                                       .arg(y - maat.height())
                                                       .arg(schaal)));
                    }
                }
                // And the label draws exactly those lines.
                if (!label->autoFillBackground()) {
                    QImage getekend = doorzichtig(maat);
                    label->render(&getekend, QPoint(), QRegion(), QWidget::RenderFlags());
                    // Glyph edges may be rasterised a trace differently; a glyph more or less is not.
                    int verschil = 0;
                    int inkt = 0;
                    for (int y = 0; y < maat.height(); ++y) {
                        for (int x = 0; x < maat.width(); ++x) {
                            const bool daar = qAlpha(getekend.pixel(x, y)) > 127;
                            const bool hier = qAlpha(vrij.pixel(x + maat.width(), y + maat.height())) > 127;
                            inkt += hier;
                            verschil += daar != hier;
                        }
                    }
                    QVERIFY2(verschil <= inkt / 100,
                             qPrintable(wie + QStringLiteral(": %1 of %2 pixels differ").arg(verschil).arg(inkt)));
                }
            }
        }
        QVERIFY(bekeken >= 20);
    }
};

QTEST_MAIN(TestSchermbeeld)
#include "tst_schermbeeld.moc"
