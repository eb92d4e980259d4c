/*
 * A check box that paints the focus mark over itself and can fill its own background.
 */
#pragma once

#include <QCheckBox>
#include <QColor>

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const QString& name, const QString& caption);
    void setColors(const QColor& back, const QColor& fore);

protected:
    void paintEvent(QPaintEvent* event) override;
};
