#include "shell/Toepassing.h"

#include <QApplication>
#include <QThreadPool>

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
    // Qt paints large pictures on the threads of this pool; an idle thread
    // ends after a second instead of thirty, and gives its stack back.
    QThreadPool::globalInstance()->setExpiryTimeout(1000);
}
