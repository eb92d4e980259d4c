#include <QApplication>
#include <QLabel>

// A plain window with one line of text, shown the way the splash screen is
// (a frameless tool window of 483 x 355 pixels); with --groot an ordinary
// window maximised on the screen, the floor for the memory of the menu.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Kwekelo"));
    label.setAlignment(Qt::AlignCenter);
    if (QApplication::arguments().contains(QStringLiteral("--groot"))) {
        label.showMaximized();
    } else {
        label.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        label.resize(483, 355);
        label.show();
    }
    return QApplication::exec();
}
