#include "toolkit/OptionButton.h"

#include "toolkit/Style.h"

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption) : QRadioButton(caption, parent)
{
    setObjectName(name);
}

void OptionButton::paintEvent(QPaintEvent* event)
{
    QRadioButton::paintEvent(event);
    FocusMark::paintOver(this);
}

void OptionButton::focusInEvent(QFocusEvent* event)
{
    // Qt takes the other buttons of the group out of the Tab chain; each tune
    // stays a Tab stop of its own.
    QRadioButton::focusInEvent(event);
    for (OptionButton* button : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
        button->setFocusPolicy(Qt::StrongFocus);
}

void OptionButton::setBackColor(const QColor& back)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    setPalette(pal);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}
