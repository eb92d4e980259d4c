#include <QApplication>
#include <QLabel>

// A plain window with one line of text, shown the way the splash screen is
// (a frameless tool window of 483 x 355 pixels).
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Kwekelo"));
    label.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    label.setAlignment(Qt::AlignCenter);
    label.resize(483, 355);
    label.show();
    return QApplication::exec();
}
