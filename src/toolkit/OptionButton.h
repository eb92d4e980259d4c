/*
 * A radio button that paints a focus mark over itself and, on gaining focus, makes its sibling
 * option buttons Tab stops again.
 */
#pragma once

#include <QRadioButton>

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(QWidget* parent, const QString& name, const QString& caption);
    void setBackColor(const QColor& back);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
