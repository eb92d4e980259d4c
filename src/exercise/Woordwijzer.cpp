#include "exercise/Woordwijzer.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include "toolkit/Style.h"

Woordwijzer::Woordwijzer(QObject* parent, std::function<void(const QString&)> spreek)
    : QObject(parent),
      zeg_(std::move(spreek))
{
    rust_.setSingleShot(true);
    rust_.setInterval(RustMs);
    weg_.setSingleShot(true);
    weg_.setInterval(WegMs);
    connect(&rust_, &QTimer::timeout, this, [this] { zeg(onderPointer_); });
    connect(&weg_, &QTimer::timeout, this, [this] {
        rust_.stop();
        onderPointer_.clear();
    });
}

void Woordwijzer::volg(QWidget* control, std::function<QString()> woord, int bij)
{
    volgt_.insert(control, Volg{std::move(woord), bij});
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this](QObject* weg) { volgt_.remove(weg); });
}

void Woordwijzer::zeg(const QString& woord)
{
    if (!woord.isEmpty())
        zeg_(woord);
}

bool Woordwijzer::eventFilter(QObject* watched, QEvent* event)
{
    const auto gevonden = volgt_.constFind(watched);
    if (gevonden == volgt_.cend())
        return false;
    const Volg& volg = *gevonden;
    auto* control = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Enter:
        if (volg.bij & Rust) {
            weg_.stop();
            const QString woord = volg.woord();
            // The same word again (its button around it): the rest goes on.
            if (woord != onderPointer_) {
                onderPointer_ = woord;
                rust_.start();
            }
        }
        break;
    case QEvent::Leave:
        if (volg.bij & Rust)
            weg_.start();
        break;
    case QEvent::Hide:
        if (volg.bij & Rust) {
            rust_.stop();
            onderPointer_.clear();
        }
        break;
    case QEvent::FocusIn:
        // Asked once the event is handled: the focus can come with a question
        // whose words are not filled in yet.
        if (volg.bij & Focus) {
            QTimer::singleShot(0, this, [this, c = QPointer<QWidget>(control), woord = volg.woord] {
                if (c && c->hasFocus() && FocusMark::shows(c))
                    zeg(woord());
            });
        }
        break;
    case QEvent::MouseButtonPress:
        // On the press: a label that takes no clicks itself never sees the release.
        if ((volg.bij & Klik) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && control->isEnabled())
            zeg(volg.woord());
        break;
    default:
        break;
    }
    return false;
}
