#pragma once

#include <QGroupBox>

// A frame (panel) with an optional caption, a back colour and a caption colour.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, const QString& caption = QString());
    void setBackColor(const QColor& colour);
    void setForeColor(const QColor& colour);
    void setBorderless();
};
