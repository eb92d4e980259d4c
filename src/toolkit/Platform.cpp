/*
 * Answers the screens' desktop questions through Qt, with one shared object created at the first
 * defaultPlatform() call.
 */
#include "toolkit/Platform.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

class DesktopPlatform final : public IPlatform {
public:
    QPoint pointer() const override { return QCursor::pos(); }

    QSize screenSize() const override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry().size() : QSize(800, 600);
    }

    void openUrl(const QUrl& url) override { QDesktopServices::openUrl(url); }

    void exit(int status) override
    {
        // _Exit() runs no destructors or atexit handlers and need not flush, so buffered output is
        // written out first.
        std::fflush(nullptr);
        std::_Exit(status);
    }
};

} // namespace

IPlatform& defaultPlatform()
{
    static DesktopPlatform platform;
    return platform;
}
