#include "toolkit/Clickable.h"

#include <QMouseEvent>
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
    pressed = false;
    return click && control->isEnabled();
}
