#include "access/Keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

#include "access/Accessibility.h"
#include "toolkit/Screen.h"
#include "toolkit/Style.h"

namespace {

bool takesTab(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

bool hasTabStop(const QWidget* w)
{
    if (takesTab(w))
        return true;
    for (const QWidget* child : w->findChildren<QWidget*>()) {
        if (!child->isWindow() && takesTab(child))
            return true;
    }
    return false;
}

// The Tab stops under a parent in reading order; a panel's controls stay
// together where the panel stands.
void tabStops(QWidget* parent, QList<QWidget*>& out)
{
    QList<QWidget*> parts;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && hasTabStop(child))
            parts << child;
    }
    for (QWidget* part : Accessibility::readingOrder(parts)) {
        if (takesTab(part))
            out << part;
        tabStops(part, out);
    }
}

} // namespace

Keys::Keys(Screen& screen) : QObject(&screen), screen_(screen), maximised_(screen.kind() == Screen::Kind::Maximised)
{
    setObjectName(QStringLiteral("Keys"));
    screen_.installEventFilter(this);
}

void Keys::setDigitControls(const QList<QWidget*>& controls)
{
    digits_.clear();
    for (QWidget* control : controls)
        digits_ << control;
}

void Keys::setDefaultButtons(const QList<QAbstractButton*>& buttons)
{
    defaults_.clear();
    for (QAbstractButton* button : buttons)
        defaults_ << button;
}

void Keys::setKeyButton(int key, QAbstractButton* button)
{
    keyButtons_.append({key, button});
}

void Keys::setUpOnce()
{
    if (ready_)
        return;
    ready_ = true;
    // Every control exists once the screen shows: chain the Tab stops, and
    // watch the controls for keys before they act on them themselves.
    QList<QWidget*> stops;
    tabStops(&screen_, stops);
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    if (!stops.isEmpty())
        first_ = stops.first();
    // The window starts with its focus on the first control in reading
    // order, where a screen reader begins; no mark shows until Tab.
    for (QWidget* stop : stops) {
        if (stop->isVisibleTo(&screen_) && stop->isEnabled()) {
            stop->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    for (QWidget* child : screen_.findChildren<QWidget*>()) {
        if (!child->isWindow())
            child->installEventFilter(this);
    }
}

bool Keys::showingFocus() const
{
    return screen_.testAttribute(Qt::WA_KeyboardFocusChange);
}

void Keys::followFocus(QWidget* control)
{
    if (!showingFocus() || !screen_.isActiveWindow() || !control->isVisible() || !control->isEnabled())
        return;
    const bool follows = (!digits_.isEmpty() && control == digits_.first()) ||
                         std::any_of(defaults_.cbegin(), defaults_.cend(),
                                     [control](const QPointer<QAbstractButton>& button) { return button == control; });
    if (follows)
        control->setFocus(Qt::OtherFocusReason);
}

// Tab walks Qt's focus chain, which setUpOnce put in reading order. The
// first Tab shows the mark on the first control in reading order (the last,
// going back), wherever the unseen focus happens to be; the rounds after it
// are Qt's own.
bool Keys::firstTab(bool forward)
{
    if (showingFocus() || !first_)
        return false;
    QWidget* w = forward ? first_.data() : first_->previousInFocusChain();
    for (QWidget* start = w;;) {
        if ((w->focusPolicy() & Qt::TabFocus) && screen_.isAncestorOf(w) && w->isVisible() && w->isEnabled()) {
            screen_.setAttribute(Qt::WA_KeyboardFocusChange);
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == start)
            return false;
    }
}

bool Keys::pressDefault()
{
    for (const QPointer<QAbstractButton>& button : std::as_const(defaults_)) {
        if (button && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool Keys::handleKey(QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int key = event->key();
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier)))
        return firstTab(false);
    if (key == Qt::Key_Tab)
        return firstTab(true);
    if (key == Qt::Key_F11 && maximised_) {
        if (!event->isAutoRepeat() && screen_.isVisible()) {
            Screen::setFullScreen(!Screen::isFullScreen());
            screen_.showFullOrMaximised();
        }
        return true;
    }
    for (const auto& [eigen, button] : std::as_const(keyButtons_)) {
        if (eigen == key && button && button->isVisible() && button->isEnabled()) {
            if (!event->isAutoRepeat())
                button->click();
            return true;
        }
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        const qsizetype n = key - Qt::Key_1;
        if (n >= digits_.size())
            return false;
        if (!event->isAutoRepeat() && digits_[n] && digits_[n]->isVisible())
            Accessibility::press(digits_[n]);
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus && screen_.isAncestorOf(focus) && FocusMark::shows(focus) && Accessibility::isPressable(focus)) {
        if (!event->isAutoRepeat())
            Accessibility::press(focus);
        return true;
    }
    // Without the mark the focus is nowhere a player can see: these keys
    // belong to the screen's own buttons, and never press a control unseen.
    if (!defaults_.isEmpty()) {
        if (!event->isAutoRepeat())
            pressDefault();
        return true;
    }
    return focus && Accessibility::isPressable(focus);
}

bool Keys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched == &screen_)
            setUpOnce();
        else if (auto* w = qobject_cast<QWidget*>(watched))
            followFocus(w);
        break;
    case QEvent::EnabledChange:
        if (auto* w = qobject_cast<QWidget*>(watched); w && w != &screen_)
            followFocus(w);
        break;
    case QEvent::KeyPress:
        return handleKey(static_cast<QKeyEvent*>(event));
    default:
        break;
    }
    return false;
}
