#include "exercise/Woordwijzer.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include "toolkit/Style.h"

Woordwijzer::Woordwijzer(QObject* parent, std::function<void(const QString&)> spreek, std::function<bool()> open)
    : QObject(parent),
      zeg_(std::move(spreek)),
      open_(std::move(open))
{
    rust_.setSingleShot(true);
    rust_.setInterval(RustMs);
    weg_.setSingleShot(true);
    weg_.setInterval(WegMs);
    houd_.setSingleShot(true);
    houd_.setInterval(HoudMs);
    connect(&rust_, &QTimer::timeout, this, [this] { zegWachtend(onderPointer_); });
    connect(&houd_, &QTimer::timeout, this, [this] {
        const auto gevonden = volgt_.constFind(vast_.data());
        if (!vast_ || gevonden == volgt_.cend() || !open_())
            return;
        gehouden_ = true;
        zeg(gevonden->woord());
    });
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

void Woordwijzer::zegWachtend(const QString& woord)
{
    if (open_())
        zeg(woord);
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
                    zegWachtend(woord());
            });
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // the second press of a double tap is a press as well
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || !control->isEnabled())
            break;
        // A press is no rest: the word of a rest that began just before it
        // (a tap, a quick click) is not said after the answer.
        rust_.stop();
        onderPointer_.clear();
        // On the press: a label that takes no clicks itself never sees the release.
        if ((volg.bij & Klik) && event->type() == QEvent::MouseButtonPress)
            zeg(volg.woord());
        if (volg.bij & Houd) {
            vast_ = control;
            vastBij_ = static_cast<QMouseEvent*>(event)->globalPosition();
            gehouden_ = false;
            houd_.start();
        }
        break;
    case QEvent::MouseMove:
        // Only a press held still asks for the word.
        if (watched == vast_ && houd_.isActive() &&
            (static_cast<QMouseEvent*>(event)->globalPosition() - vastBij_).manhattanLength() >
                QApplication::startDragDistance())
            houd_.stop();
        break;
    case QEvent::MouseButtonRelease:
        if (watched == vast_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            houd_.stop();
            vast_.clear();
            if (gehouden_) {
                gehouden_ = false;
                return true;
            }
        }
        break;
    default:
        break;
    }
    return false;
}
