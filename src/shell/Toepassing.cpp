#include "shell/Toepassing.h"

#include <QApplication>

#include "toolkit/CommandLine.h"
#include "toolkit/Style.h"

void richtToepassingIn(const QString& baseStyle)
{
    QApplication::setApplicationName(QStringLiteral("kwekelo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kwekelo"));
    // Without Qt's translations installed the menus Qt draws stay English;
    // the package depends on them.
    installDutchQtTranslations();
    applyStyle(baseStyle);
    QApplication::setQuitOnLastWindowClosed(false);
}
