/*
 * Tells a click from a drag or a stray release. The control keeps the pressed flag: notePress()
 * stores where the press began, noteMove() clears the flag once a finger drags, and isClick()
 * reads it at the release.
 */
#include "toolkit/Clickable.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

void Clickable::becomeClickable(QWidget& control)
{
    clickable_ = true;
    control.setFocusPolicy(Qt::TabFocus);
}

bool Clickable::isClick(bool& pressed, const QWidget* control, const QMouseEvent* release)
{
    const bool click =
        pressed && release->button() == Qt::LeftButton && control->rect().contains(release->position().toPoint());
    // Reset at a release of whichever button, so one press gives at most one click.
    pressed = false;
    return click && control->isEnabled();
}

void Clickable::notePress(const QMouseEvent* press)
{
    pressedAt_ = press->globalPosition();
}

void Clickable::noteMove(bool& pressed, const QMouseEvent* move) const
{
    if (!pressed || !move->device() || move->device()->type() != QInputDevice::DeviceType::TouchScreen)
        return;
    if ((move->globalPosition() - pressedAt_).manhattanLength() > QApplication::startDragDistance())
        pressed = false;
}
