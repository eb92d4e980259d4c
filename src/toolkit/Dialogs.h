#pragma once

#include <QString>

class QWidget;

// The modal dialogs, behind an interface so tests can answer them.
class IDialogs {
public:
    virtual ~IDialogs() = default;
    // Input box with OK and "Annuleren"; Cancel and Escape give "".
    virtual QString inputBox(QWidget* parent, const QString& prompt, const QString& title) = 0;
    // Message with the information icon and the buttons "Ja" and "Nee"; true for Ja.
    virtual bool askYesNo(QWidget* parent, const QString& text, const QString& title) = 0;
    // A problem the player should know about (broken content), with "OK".
    virtual void reportProblem(QWidget* parent, const QString& text, const QString& title) = 0;
};

IDialogs& defaultDialogs();
