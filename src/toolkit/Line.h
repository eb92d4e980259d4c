#pragma once

#include <QColor>
#include <QWidget>

// A straight line drawn across the control's rectangle (horizontal or vertical).
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const QString& name, const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};
