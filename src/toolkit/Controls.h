#pragma once

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <functional>

// The controls the screens are built from. Each carries its own name as its
// objectName, so tests and tools find it with findChild.

class Screen;

// Gives a control of an array its name: "lblAntwoord(2)".
QString indexedName(const char* name, int index);

// A picture or label whose click is listened to is a button for the keyboard
// and for screen readers: Tab reaches it, a mouse click leaves the focus where
// it was. What they need to know of it, it carries itself.
class Clickable {
public:
    bool isClickable() const { return clickable_; }
    // The control is named by the text of a label (a capsule by its word).
    void nameAfter(QLabel* label) { nameLabel_ = label; }
    const QLabel* nameLabel() const { return nameLabel_; }
    // Besides being enabled, the control takes a press only when this says so
    // (an answer while the answer gate is closed reports itself disabled).
    void setAvailable(std::function<bool()> available) { available_ = std::move(available); }
    bool isAvailable() const { return !available_ || available_(); }

protected:
    Clickable() = default;
    ~Clickable() = default;
    // Called when the first listener connects to the control's click.
    void becomeClickable(QWidget& control);

private:
    bool clickable_ = false;
    QPointer<QLabel> nameLabel_;
    std::function<bool()> available_;
};

// A picture, stretched to the control or drawn at its own size (times the
// screen's scale). Clicking it emits clicked() when it is enabled.
class ImageControl : public QWidget, public Clickable {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent, const QString& name);

    void setPicture(const QPixmap& picture);
    // A picture that fills the control, kept in one form only: drawn at the
    // size shown, or, when the control is larger than the picture's own
    // pixels (a big screen), as those pixels, stretched as they are painted.
    // Made from source when painted at a new size.
    void setFittedPicture(std::function<QImage()> source);
    // The picture as shown; a fitted one is drawn at the control's size.
    QPixmap picture() const;
    // The bytes the control keeps for its picture.
    qsizetype pictureBytes() const;
    void clearPicture() { setPicture(QPixmap()); }

    void setStretch(bool stretch);
    void setBorder(bool border);
    void setTag(const QString& tag) { tag_ = tag; }
    const QString& tag() const { return tag_; }
    // The tooltip, also announced by screen readers.
    void setTip(const QString& tip);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    void fit() const;
    // A fitted picture not yet made for the control's present size.
    bool stale() const { return source_ && shownAt_ != size(); }

    mutable QPixmap picture_;
    // The source's own pixels, kept instead of picture_ when they are fewer bytes.
    mutable QImage own_;
    mutable QSize shownAt_;
    std::function<QImage()> source_;
    QString tag_;
    bool stretch_ = true;
    bool border_ = false;
    bool pressed_ = false;
};

// An icon of a screen's icon bar: a kIconTwips square picture (Layout.h) with
// its tooltip; the screen places it.
ImageControl* makeIcon(Screen& screen, const char* name, const QPixmap& picture, const QString& tip);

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
    void connectNotify(const QMetaMethod& signal) override;

private:
    bool pressed_ = false;
    bool shrinkToFit_ = false;
    bool breakAtBlankRuns_ = false;
};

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

// A frame (panel) with an optional caption, a back colour and a caption colour.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, const QString& caption = QString());
    void setBackColor(const QColor& colour);
    void setForeColor(const QColor& colour);
    void setBorderless();
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const QString& name, const QString& caption);
    void setColors(const QColor& back, const QColor& fore);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(QWidget* parent, const QString& name, const QString& caption);
    void setBackColor(const QColor& back);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

// A text to read and scroll through. Its frame and its text area both show
// the focus mark (the text area takes the focus for it).
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
};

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
