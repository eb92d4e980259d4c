// The application as main() sets it up: the texts Qt draws itself (the name
// prompt's right-click menu, standard buttons) in Dutch, whatever the user's
// language, and the names the desktop matches the window with.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <memory>

#include "shell/Toepassing.h"

// Checks what richtToepassingIn() leaves behind for the whole application, by building Qt's own
// widgets and reading the texts they show. initTestCase() does the setup once and the tests only
// read its results, so they do not depend on each other. The two data functions supply the rows
// for the tests of the same name, and both sides are compared without their access key marks. The
// last test holds the running application's names against the packaged desktop entry.
class TestToepassing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Must come before the setup: with American English as the default locale, a Dutch text
        // below cannot be owed to the language of the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        richtToepassingIn(QString());
    }

    void contextmenu_data()
    {
        QTest::addColumn<QString>("engels");
        QTest::addColumn<QString>("nederlands");
        QTest::newRow("ongedaan maken") << "&Undo"
                                        << "&Ongedaan maken";
        QTest::newRow("knippen") << "Cu&t"
                                 << "K&nippen";
        QTest::newRow("kopiëren") << "&Copy"
                                  << "&Kopiëren";
        QTest::newRow("plakken") << "&Paste"
                                 << "&Plakken";
        QTest::newRow("alles selecteren") << "Select All"
                                          << "Alles selecteren";
    }
    void contextmenu()
    {
        QFETCH(QString, engels);
        QFETCH(QString, nederlands);
        QLineEdit naam;
        naam.setText(QStringLiteral("Lotte"));
        // The caller owns this menu. Declared after the line edit, it is also destroyed before it.
        const std::unique_ptr<QMenu> menu(naam.createStandardContextMenu());
        QStringList teksten;
        // An action's text may carry its shortcut after a tab: "&Kopiëren", a tab and "Ctrl+C"
        // become "Kopiëren".
        for (const QAction* actie : menu->actions())
            teksten << actie->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        engels.remove(QLatin1Char('&'));
        nederlands.remove(QLatin1Char('&'));
        QVERIFY2(teksten.contains(nederlands), qPrintable(teksten.join(QStringLiteral(", "))));
        QVERIFY2(!teksten.contains(engels), qPrintable(teksten.join(QStringLiteral(", "))));
    }

    void standaardknoppen_data()
    {
        QTest::addColumn<int>("knop");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("annuleren") << int(QDialogButtonBox::Cancel) << "&Annuleren";
        QTest::newRow("sluiten") << int(QDialogButtonBox::Close) << "Sl&uiten";
    }
    void standaardknoppen()
    {
        QFETCH(int, knop);
        QFETCH(QString, tekst);
        QDialogButtonBox knoppen{QDialogButtonBox::StandardButtons(knop)};
        const QPushButton* button = knoppen.button(QDialogButtonBox::StandardButton(knop));
        // button() gives null when the box has no such button, and QVERIFY then leaves the test
        // before the text is read.
        QVERIFY(button);
        QCOMPARE(button->text().remove(QLatin1Char('&')), tekst.remove(QLatin1Char('&')));
    }

    // The desktop entry is found by the desktop file name (Wayland) and by
    // the window class, which Qt takes from the application name (X11).
    void namen()
    {
        const QString desktopBestand =
            QStringLiteral(KWEKELO_SOURCE_DIR "/packaging/") + QGuiApplication::desktopFileName() + ".desktop";
        QSettings desktop(desktopBestand, QSettings::IniFormat);
        // QSettings does not complain about a missing file, it just gives empty values; this check
        // names the path instead.
        QVERIFY2(QFileInfo::exists(desktopBestand), qPrintable(desktopBestand));
        QCOMPARE(desktop.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString(),
                 QApplication::applicationName());
        QCOMPARE(desktop.value(QStringLiteral("Desktop Entry/Exec")).toString(), QApplication::applicationName());
        // With this off, closing the last window does not end the event loop; the program has to
        // end itself.
        QVERIFY(!QApplication::quitOnLastWindowClosed());
    }
};

QTEST_MAIN(TestToepassing)
#include "tst_toepassing.moc"
