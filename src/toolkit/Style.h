#pragma once

#include <QColor>
#include <QString>

class QPainter;
class QWidget;

// The application-wide look: one style on every desktop, so the buttons show
// their face colours, and the fonts the screens were designed with. The
// faces are drawn over Fusion, or over the style named by Qt's -style option.
void applyStyle(const QString& baseStyle = QString());

// A push button with this property (a QColor) is drawn with a flat face in
// that colour; buttons without it keep the standard look.
inline constexpr char kFaceColourProperty[] = "faceColour";

// Such a button disabled: its face faded towards grey and its caption grey,
// so that a child sees it cannot be pressed yet.
QColor disabledFace(const QColor& face);
inline constexpr QColor kDisabledCaption{0x80, 0x80, 0x80};

// The keyboard's focus mark: a black edge round a broad blue band on the
// control that has the focus, once the focus has been moved with the keyboard
// in its window, as the style does for push buttons; a mouse player never
// sees it. Each of our controls that can take the focus draws it last, over
// itself.
namespace FocusMark {

bool shows(const QWidget* control);
// Draws the mark when it shows.
void paint(QPainter& painter, const QWidget* control);
// Draws the mark over whatever the control drew, when it shows.
void paintOver(QWidget* control);

} // namespace FocusMark
