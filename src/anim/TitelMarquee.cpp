/*
 * Scrolls a window caption by rotating one stored string on a timer; a full round takes as many
 * ticks as that string has characters.
 */
#include "anim/TitelMarquee.h"

#include <QTimer>

#include "toolkit/Screen.h"

TitelMarquee::TitelMarquee(Screen& screen, const QString& title) : screen_(screen), title_(title)
{
    screen_.setCaption(title_);
    // Screen readers get the title itself, not the scrolling caption.
    screen_.setAccessibleName(title_.trimmed());
    tmrTitel = screen_.makeTimer("tmrTitel", 600, true, [this] { tmrTitel_Timer(); });
}

void TitelMarquee::setUp()
{
    TitelTekst = QString(30, QLatin1Char(' ')) + title_;
}

QString TitelMarquee::rotated(const QString& text)
{
    // An empty string has no first character for at(0) to read; "abc" becomes "bca".
    if (text.isEmpty())
        return text;
    return text.mid(1) + text.at(0);
}

void TitelMarquee::tmrTitel_Timer()
{
    TitelTekst = rotated(TitelTekst);
    screen_.setCaption(TitelTekst);
}
