/*
 * Watches the application's events so that a press begun before a control appeared does not
 * operate it. Fresh mouse and key presses get rising numbers from one counter, and a widget that
 * is shown or enabled is stamped with the latest number. A press is then blocked when its number
 * is not above the stamp of the widget or a parent within its window. dropQueued() uses the same
 * filter to discard waiting input. The gate hangs on the application object, which must exist
 * first.
 */
#include "toolkit/InputGate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace {

// Where a control keeps the number of the last press begun when it appeared.
constexpr char kShownAfter[] = "inputGateShownAfter";

// Long enough for what the window system queued during a sound; a queue
// that never empties (a flood of events) is left after this.
constexpr int kDrainMs = 200;

// Mouse moves, paints and timers are not listed, so the screen keeps up while input is dropped.
bool isDroppedWhileBusy(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

InputGate& InputGate::instance()
{
    static InputGate* gate = [] {
        auto* g = new InputGate;
        // The application owns and deletes the gate, so it must not be used after that.
        g->setParent(qApp);
        qApp->installEventFilter(g);
        return g;
    }();
    return *gate;
}

void InputGate::install()
{
    instance();
}

void InputGate::dropQueued()
{
    InputGate& gate = instance();
    // Restoring the old value, not false, keeps an outer call dropping when this one runs inside
    // it. Slots and timers can run during processEvents().
    const bool before = gate.dropping_;
    gate.dropping_ = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents, kDrainMs);
    gate.dropping_ = before;
}

quint64 InputGate::mousePress(const QMouseEvent* event)
{
    const auto time = static_cast<quint64>(event->timestamp());
    const int button = event->button();
    // The same press again: on its way from the window to the control, or
    // passed on to the control's parent.
    if (mouseDown_ && button == lastButton_ && time == lastPressTime_)
        return mouseGesture_;
    const QStyleHints* hints = QGuiApplication::styleHints();
    // A quick second press keeps the first one's number. With an interval of 400 ms, press 7 at
    // 1000 shows a control stamped 7: a next press at 1250 is still 7 and blocked, but at 1500 it
    // would be 8 and pass. Testing the order of the times first keeps the unsigned subtraction
    // from wrapping.
    const bool secondHalf =
        mouseGesture_ != 0 && button == lastButton_ && time >= lastPressTime_ &&
        time - lastPressTime_ < static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
        (event->globalPosition() - lastPressPos_).manhattanLength() <= hints->mouseDoubleClickDistance();
    if (!secondHalf)
        mouseGesture_ = ++lastBegun_;
    mouseDown_ = true;
    lastButton_ = button;
    // Moves on with each new press, so a run of fast clicks stays one gesture until there is a
    // pause.
    lastPressTime_ = time;
    lastPressPos_ = event->globalPosition();
    return mouseGesture_;
}

quint64 InputGate::keyPress(const QKeyEvent* event)
{
    HeldKey& key = keys_[event->key()];
    // A key seen repeating before it was seen going down was held since
    // before anything that is on the screen now.
    if (event->isAutoRepeat())
        return key.gesture;
    const auto time = static_cast<quint64>(event->timestamp());
    // The same key press seen at its next receiver. A new number there could let it through to a
    // control that it had just made appear.
    if (key.down && time == key.time)
        return key.gesture;
    key = {++lastBegun_, time, true};
    return key.gesture;
}

void InputGate::markShown(QWidget* widget) const
{
    widget->setProperty(kShownAfter, QVariant::fromValue(lastBegun_));
}

bool InputGate::appearedSince(const QWidget* widget, quint64 press) const
{
    // Stops after the window itself, so a dialog is not judged by the window that owns it. A
    // widget without a stamp does not block.
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant mark = w->property(kShownAfter);
        if (mark.isValid() && mark.toULongLong() >= press)
            return true;
    }
    return false;
}

bool InputGate::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    const QEvent::Type type = event->type();
    switch (type) {
    case QEvent::Show:
        if (widget)
            markShown(widget);
        return false;
    case QEvent::EnabledChange:
        if (widget && widget->isEnabled())
            markShown(widget);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Numbered before dropping_ is looked at, so discarded presses count too. A double click
        // event takes the number of the current gesture.
        const quint64 press = type == QEvent::MouseButtonPress ? mousePress(mouse) : mouseGesture_;
        return dropping_ || (widget && appearedSince(widget, press));
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<int>(static_cast<QMouseEvent*>(event)->button()) == lastButton_)
            mouseDown_ = false;
        // Releases are not held against the stamps, so a control that got the press also gets its
        // end, except while dropping.
        return dropping_;
    case QEvent::KeyPress: {
        const quint64 press = keyPress(static_cast<QKeyEvent*>(event));
        return dropping_ || (widget && appearedSince(widget, press));
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held key can send repeated releases; only the real one ends the press.
        if (!key->isAutoRepeat())
            keys_[key->key()].down = false;
        return dropping_;
    }
    default:
        return dropping_ && isDroppedWhileBusy(type);
    }
}
