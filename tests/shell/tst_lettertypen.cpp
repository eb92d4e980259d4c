// Every text of every screen fits its box on a system that lacks the fonts
// the screens were designed with: fontconfig here offers only DejaVu, which
// is wider. A label or button draws its text smaller rather than taking more
// lines than its box holds or losing a word.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "IndelingAlle.h"
#include "exercise/frmKwekelo1.h"
#include "exercise/frmKwekelo2.h"
#include "help/frmHelp.h"
#include "media/frmMuziek.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "state/Algemeen.h"
#include "support/SchermOpzet.h"
#include "toolkit/Controls.h"

using namespace Indeling;

namespace {

// How many lines a box holds in the font a control was given.
int regelsInVak(const QFont& font, int hoogte)
{
    const QFontMetrics m(font);
    // The first line needs only its ascent and each further one a full line spacing. With ascent
    // 12 and spacing 15, a height of 30 gives (30 - 12) / 15 + 1 = 2 lines. A box far lower than
    // the ascent would give zero or less, so one line is the minimum.
    return std::max(1, (hoogte - m.ascent()) / m.lineSpacing() + 1);
}

QString woorden(const QString& tekst)
{
    // Mnemonic ampersands go, and line breaks and runs of spaces become one space, so wrapped
    // lines joined again can be compared with the original caption.
    return QString(tekst).remove(QLatin1Char('&')).simplified();
}

} // namespace

// Runs one row per control and keeps the screen of the previous row open, so that neighbouring
// rows share it.
class tst_Lettertypen : public QObject, protected SchermOpzet {
    Q_OBJECT

    QPointer<Screen> scherm;
    // Tells which screen the pointer above holds. It counts only while that pointer is set,
    // because QPointer turns null once the screen is deleted.
    QString schermNaam;

    Screen* open(const QString& naam)
    {
        // The rows come grouped by screen, so each group builds its screen once. A screen that was
        // deleted meanwhile is built again.
        if (scherm && schermNaam == naam)
            return scherm;
        closeAllScreens();
        Screen* s = maakScherm(naam);
        s->showScreen();
        scherm = s;
        schermNaam = naam;
        return s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        initTestApplication();
        // The design's fonts are not there: what the screens ask for is DejaVu.
        QVERIFY(QFontDatabase::families().join(QLatin1Char(' ')).contains(QLatin1String("DejaVu")));
        // Proves that the configuration written in main() took effect; with the real fonts present
        // the rows would say nothing about the fallback.
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
        QVERIFY(QFontInfo(QFont(QStringLiteral("Arial"))).family().startsWith(QLatin1String("DejaVu")));
        zetOp();
        Algemeen::Naam = QStringLiteral("Tom");
    }

    void cleanupTestCase() { closeAllScreens(); }

    void tekstPast_data()
    {
        QTest::addColumn<QString>("schermNaam");
        QTest::addColumn<QString>("naam");
        for (const QString& s : kSchermen) {
            for (const Rij& r : tabel(s)) {
                const QString soort = QLatin1String(r.soort);
                // Controls that size themselves are left out, since their box follows the text,
                // and so are blank captions.
                if ((soort == QLatin1String("Label") || soort == QLatin1String("Button")) && !r.autoGrootte &&
                    r.tekst && !r.tekst->trimmed().isEmpty())
                    QTest::addRow("%s %s", qPrintable(s), r.naam) << s << QString::fromLatin1(r.naam);
            }
        }
    }

    void tekstPast()
    {
        QFETCH(QString, schermNaam);
        QFETCH(QString, naam);
        Screen* s = open(schermNaam);
        QVERIFY(s);
        // The name from the table must equal the control's object name, which is what findChild()
        // searches by.
        auto* control = s->findChild<QWidget*>(naam);
        QVERIFY(control);

        QStringList regels;
        QFont getoond;
        QString tekst;
        QSize vak;
        if (auto* label = qobject_cast<Label*>(control)) {
            if (!label->wordWrap())
                QSKIP("sized to its text");
            // The call also fills getoond with the font the lines are drawn in, which may be
            // smaller than the control's own font.
            regels = label->shownLines(&getoond);
            tekst = label->caption();
            vak = label->size();
        } else if (auto* knop = qobject_cast<Button*>(control)) {
            regels = knop->shownLines(&getoond);
            tekst = knop->text();
            // A button's text gets 8 pixels less in width and 4 less in height: a button of 100 by
            // 30 is tested as a box of 92 by 26.
            vak = knop->size() - QSize(8, 4);
        } else {
            QFAIL("neither a label nor a button");
        }

        // Joining with a space means a lost word fails here, and so does a word broken over two
        // lines.
        QCOMPARE(woorden(regels.join(QLatin1Char(' '))), woorden(tekst));
        const QFontMetrics m(getoond);
        for (const QString& regel : std::as_const(regels))
            QVERIFY2(m.horizontalAdvance(regel) <= vak.width(),
                     qPrintable(QStringLiteral("\"%1\" is wider than its box").arg(regel)));
        // The limit is counted in the control's own font, not in the smaller one: shrinking may
        // make text fit but may not add lines.
        QVERIFY2(regels.size() <= regelsInVak(control->font(), vak.height()),
                 qPrintable(QStringLiteral("%1 lines in a box for %2: %3")
                                .arg(regels.size())
                                .arg(regelsInVak(control->font(), vak.height()))
                                .arg(regels.join(QLatin1Char('|')))));
        // The same sum as in regelsInVak(), now with the drawn font: three lines with spacing 15
        // and ascent 12 need 2 * 15 + 12 = 42 pixels.
        QVERIFY((regels.size() - 1) * m.lineSpacing() + m.ascent() <= vak.height());
    }
};

int main(int argc, char** argv)
{
    // A font configuration with DejaVu alone, and a cache of its own.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                              "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n  <cachedir>%1</cachedir>\n"
                              "</fontconfig>\n")
                   .arg(dir.filePath(QStringLiteral("cache")))
                   .toUtf8());
    // Closing flushes the buffered text to disk, so fontconfig finds a complete file.
    file.close();
    // Must be set before QApplication exists, because fontconfig reads the variable when it loads
    // its configuration.
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config));
    QApplication app(argc, argv);
    tst_Lettertypen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lettertypen.moc"
