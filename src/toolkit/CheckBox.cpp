#include "toolkit/CheckBox.h"

#include "toolkit/Style.h"

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption) : QCheckBox(caption, parent)
{
    setObjectName(name);
}

void CheckBox::paintEvent(QPaintEvent* event)
{
    QCheckBox::paintEvent(event);
    FocusMark::paintOver(this);
}

void CheckBox::setColors(const QColor& back, const QColor& fore)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, fore);
    setPalette(pal);
    // A button fills itself from the Button role; this one lies on its panel.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}
