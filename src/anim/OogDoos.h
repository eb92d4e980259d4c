#pragma once

#include <QPixmap>
#include <QWidget>

// The eye box: its back colour with the eyeballs drawn over it at their own
// size from the top left corner. Takes no mouse input.
class OogDoos : public QWidget {
    Q_OBJECT
public:
    OogDoos(QWidget* parent, const QString& name);
    void setBackgroundPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap achtergrond_;
};
