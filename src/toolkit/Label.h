#pragma once

#include <QColor>
#include <QLabel>

#include "toolkit/Clickable.h"

// A label: clear (transparent) unless given a back colour; text aligned to
// the top; words wrap within its width unless it sizes itself to its text.
//
// On a screen, a label of fixed size breaks its text into the lines it has at
// the design size (1:1) and keeps those lines at every scale. Where the font
// the system really has is wider than the one designed for, and the lines do
// not fit the box at the design size, it takes the largest smaller size at
// which they do; where rounding the font to whole pixels makes a line a little
// too wide or the lines too tall for the box, it draws them a pixel or two
// smaller, so nothing is lost. (Never below half the size: a text that far
// too long is cut off instead.)
class Label : public QLabel, public Clickable {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& caption = QString());

    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setForeColor(const QColor& colour);
    void setBackColor(const QColor& colour);
    void setAutoSize(bool autoSize);
    void setHorizontalAlignment(Qt::Alignment alignment);
    // The caption stays on one line; wider than the label, it is drawn in a
    // smaller font instead of being cut off (long words on the answer buttons).
    void setShrinkToFit(bool shrink);
    // Long runs of blanks were put in a caption to start a new line; show
    // them as line breaks, whatever the font's widths.
    void setBreakAtBlankRuns(bool breakAtRuns);

    // The lines the label draws now and, in font, the font it draws them in.
    QStringList shownLines(QFont* font = nullptr) const;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    bool pressed_ = false;
    bool shrinkToFit_ = false;
    bool breakAtBlankRuns_ = false;
};
