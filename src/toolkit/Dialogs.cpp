#include "toolkit/Dialogs.h"

#include "toolkit/TwipsLayout.h"
#include "toolkit/WindowManagerHints.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// openbox leaves its minimise box off toolbar windows only; a minimised
// modal dialog would leave the screen under it blocked.
void withoutMinimiseBox(QWidget& dialog)
{
    if (WindowManagerHints::boxesByWindowType())
        WindowManagerHints::setToolbarType(&dialog, true);
}

// A dialog over a scaled screen has its texts at the screen's scale.
void atScreenScale(QWidget& dialog, const QWidget* parent)
{
    const double scale = TwipsLayout::scaleOf(parent);
    if (std::abs(scale - 1.0) < 0.01)
        return;
    QFont font = dialog.font();
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dialog.logicalDpiY() / 72.0;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * scale))));
    dialog.setFont(font);
}

// A Wayland compositor that gives the focus to a window once it is mapped (mutter,
// the menu maximised just before the name prompt opens) would keep the
// typing from the dialog opened meanwhile: the window under it is awaited
// first, for a moment at most.
void awaitActive(QWidget* parent)
{
    QWidget* window = parent ? parent->window() : nullptr;
    if (!window || !window->isVisible() || window->isActiveWindow() ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, [&loop, window] {
        if (window->isActiveWindow())
            loop.quit();
    });
    limit.start(1000);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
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
        atScreenScale(dialog, parent);
        awaitActive(parent);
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
        atScreenScale(box, parent);
        box.exec();
        return box.clickedButton() == yes;
    }

    void reportProblem(QWidget* parent, const QString& text, const QString& title) override
    {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        withoutMinimiseBox(box);
        atScreenScale(box, parent);
        box.exec();
    }
};

} // namespace

IDialogs& defaultDialogs()
{
    // Made at the first call and kept until the program ends, so the reference can be held.
    static QtDialogs dialogs;
    return dialogs;
}
