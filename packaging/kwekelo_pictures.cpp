// Writes the program icon set and the contact sheet of the built-in pictures.
// Usage: kwekelo-pictures <output dir>

#include "resources/PictureExport.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// A build step runs without a session: Qt's note that XDG_RUNTIME_DIR is not
// set is no problem here, so it does not belong in the build output.
void zonderSessieRuis(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(zonderSessieRuis);
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kwekelo-pictures <output dir>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!PictureExport::writeIconSet(dir + QStringLiteral("/icons"))) {
        std::fprintf(stderr, "kwekelo-pictures: cannot write the icons under %s/icons\n", argv[1]);
        return 1;
    }
    if (!PictureExport::writeContactSheet(dir + QStringLiteral("/contact-sheet-builtin.png"))) {
        std::fprintf(stderr, "kwekelo-pictures: cannot write %s/contact-sheet-builtin.png\n", argv[1]);
        return 1;
    }
    return 0;
}
