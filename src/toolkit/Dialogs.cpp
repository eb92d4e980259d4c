#include "toolkit/Dialogs.h"

#include "toolkit/WindowManagerHints.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// openbox leaves its minimise box off toolbar windows only; a minimised
// modal dialog would leave the screen under it blocked.
void withoutMinimiseBox(QWidget& dialog)
{
    if (WindowManagerHints::boxesByWindowType())
        WindowManagerHints::setToolbarType(&dialog, true);
}

class QtDialogs final : public IDialogs {
public:
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title) override
    {
        QInputDialog dialog(parent);
        dialog.setObjectName(QStringLiteral("naamVraag"));
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextValue(QString());
        dialog.setOkButtonText(QStringLiteral("OK"));
        dialog.setCancelButtonText(QStringLiteral("Annuleren"));
        withoutMinimiseBox(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        return dialog.textValue();
    }

    bool askYesNo(QWidget* parent, const QString& text, const QString& title) override
    {
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
        QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        withoutMinimiseBox(box);
        box.exec();
        return box.clickedButton() == yes;
    }

    void reportProblem(QWidget* parent, const QString& text, const QString& title) override
    {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        withoutMinimiseBox(box);
        box.exec();
    }
};

} // namespace

IDialogs& defaultDialogs()
{
    static QtDialogs dialogs;
    return dialogs;
}
