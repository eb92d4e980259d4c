#pragma once

#include <QPoint>
#include <QSize>

class QUrl;

// What the screens ask of the desktop; tests replace it.
class IPlatform {
public:
    virtual ~IPlatform() = default;
    // Pointer position in screen pixels, origin at the top left of the screen.
    virtual QPoint pointer() const = 0;
    // Size of the primary screen in pixels.
    virtual QSize screenSize() const = 0;
    // Hands a mailto: or web address to the system.
    virtual void openUrl(const QUrl& url) = 0;
    // Ends the process at once; no handler of any screen runs afterwards.
    virtual void exit(int status) = 0;
};

IPlatform& defaultPlatform();
