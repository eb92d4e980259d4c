#include "anim/TitelMarquee.h"

#include <QEvent>
#include <QTimer>

#include <functional>
#include <utility>

#include "toolkit/Screen.h"

namespace {

// Calls back each time its widget is shown.
class ShowWatcher final : public QObject {
public:
    ShowWatcher(QWidget& widget, std::function<void()> shown) : QObject(&widget), shown_(std::move(shown))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Show)
            shown_();
        return false;
    }

private:
    std::function<void()> shown_;
};

} // namespace

TitelMarquee::TitelMarquee(Screen& screen, const QString& title)
    : screen_(screen),
      title_(title),
      showWatcher_(new ShowWatcher(screen, [this] { shown(); }))
{
    screen_.setCaption(title_);
    // Screen readers get the title itself, not the scrolling caption.
    screen_.setAccessibleName(title_.trimmed());
    tmrTitel = screen_.makeTimer("tmrTitel", 600, true, [this] { tmrTitel_Timer(); });
}

TitelMarquee::~TitelMarquee()
{
    delete showWatcher_;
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
    // A hidden window's title is seen by nobody; telling the window system
    // would only wake it.
    if (screen_.isVisible())
        screen_.setCaption(TitelTekst);
    else
        behind_ = true;
}

void TitelMarquee::shown()
{
    if (!behind_)
        return;
    behind_ = false;
    screen_.setCaption(TitelTekst);
}
