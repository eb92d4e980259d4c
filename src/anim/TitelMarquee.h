#pragma once

#include <QString>

class QTimer;
class Screen;

// The scrolling window title: every 600 ms the caption moves one character
// to the left, the characters that leave come back at the right end.
class TitelMarquee {
public:
    // The title is the caption the screen was created with.
    TitelMarquee(Screen& screen, const QString& title);

    // A step of the screen's set-up: 30 blanks followed by the title. The
    // caption itself is left until the next tick.
    void setUp();
    void tmrTitel_Timer();

    static QString rotated(const QString& text);

    QString TitelTekst;
    QTimer* tmrTitel;

private:
    Screen& screen_;
    QString title_;
};
