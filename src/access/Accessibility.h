#pragma once

#include <QList>
#include <QString>

class QWidget;

// What screen readers and the keyboard see of the controls.
//
// A picture or label whose click is listened to is a push button: it takes
// the keyboard focus with Tab, shows a focus mark, and has a press action
// that does exactly what its click does. Other pictures are graphics, other
// labels plain text; a screen is named by its title.
namespace Accessibility {

// Installs the accessible interfaces of our controls (once).
void install();

// True for a control that a click, a key or a screen reader can press.
bool isPressable(const QWidget* control);
// Presses the control as a click does: nothing when it is disabled.
void press(QWidget* control);

// Enabled, and available as far as the control itself says (Clickable).
bool isAvailable(const QWidget* control);

// The controls in reading order: row by row, left to right, as they stand
// on their screen.
QList<QWidget*> readingOrder(QList<QWidget*> controls);

} // namespace Accessibility
