#pragma once

#include <QString>

class QObject;
class QTimer;
class Screen;

// The scrolling window title: every 600 ms the caption moves one character
// to the left, the characters that leave come back at the right end. While
// the screen is hidden the count goes on, but the window system is told
// nothing until the screen is shown again.
class TitelMarquee {
public:
    // The title is the caption the screen was created with.
    TitelMarquee(Screen& screen, const QString& title);
    ~TitelMarquee();
    TitelMarquee(const TitelMarquee&) = delete;
    TitelMarquee& operator=(const TitelMarquee&) = delete;

    // A step of the screen's set-up: 30 blanks followed by the title. The
    // caption itself is left until the next tick.
    void setUp();
    void tmrTitel_Timer();

    static QString rotated(const QString& text);

    QString TitelTekst;
    QTimer* tmrTitel;

private:
    void shown();

    Screen& screen_;
    QString title_;
    QObject* showWatcher_;
    // Ticks came while hidden: the caption stands behind the count.
    bool behind_ = false;
};
