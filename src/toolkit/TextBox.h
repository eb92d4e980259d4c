#pragma once

#include <QPlainTextEdit>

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
