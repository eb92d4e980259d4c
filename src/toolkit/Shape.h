#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with a one-pixel border in the text colour.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, const QString& name, const QColor& fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};
