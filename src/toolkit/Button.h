#pragma once

#include <QColor>
#include <QPushButton>

// A push button whose face shows the given colour. A caption too wide for
// one line wraps at blanks; where those lines do not fit the face, it is
// drawn smaller ("oefening 1" in a wider font stays on one line).
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const QString& name, const QString& caption, const QColor& face = QColor());

    // The lines the face shows now and, in font, the font it draws them in.
    QStringList shownLines(QFont* font = nullptr) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect faceRoom() const;
};
