// kwekelo-bouw: turns the content sources into the pictures the program reads.
#include "Art.h"
#include "Collage.h"
#include "ContactSheet.h"
#include "Landscape.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QTextStream>

using namespace builder;

namespace {

// Returns 2, so main can end any branch with `return usage()`; the callers depend on that status
// to tell wrong arguments from work that failed, which ends in 1.
int usage()
{
    QTextStream(stderr) << "gebruik:\n"
                           "  kwekelo-bouw gif IN.svg OUT.gif W H [matte] [#RRGGBB]\n"
                           "  kwekelo-bouw png IN.svg OUT.png W H\n"
                           "  kwekelo-bouw jpeg IN.svg OUT.jpg W H\n"
                           "  kwekelo-bouw collage NAAM ARTDIR OUT.gif\n"
                           "  kwekelo-bouw landscape N OUT.jpg\n"
                           "  kwekelo-bouw sheet OUT.png FILES...\n"
                           "  kwekelo-bouw symbolsheet OUT.png TABEL PNGDIR\n";
    return 2;
}

// Used once the arguments were accepted and the work itself went wrong.
int fail(const QString& message)
{
    QTextStream(stderr) << "kwekelo-bouw: " << message << '\n';
    return 1;
}

// Takes whole numbers from 1 to 10000, so "800" "560" passes while "0", "-5" or "80px" fails.
// *size is written even when the answer is false; use it only after true.
bool parseSize(const QString& w, const QString& h, QSize* size)
{
    bool okW = false, okH = false;
    *size = QSize(w.toInt(&okW), h.toInt(&okH));
    return okW && okH && size->width() > 0 && size->height() > 0 && size->width() <= 10000 && size->height() <= 10000;
}

// The offscreen platform warns about a missing runtime folder on every run; that
// is noise in a build log.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    QTextStream(stderr) << qFormatLogMessage(type, context, message) << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QGuiApplication is built, because its constructor picks the platform. A
    // value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed ahead of the application object so that messages from its construction are
    // filtered too.
    qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);
    // The program name is dropped here, so args[0] is the command and args[1] its first operand in
    // all branches below.
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.first();
    QString error;

    if (command == QLatin1String("gif") || command == QLatin1String("jpeg")) {
        QSize size;
        // The count is tested first; only then do args[3] and args[4] exist.
        if (args.size() < 5 || !parseSize(args[3], args[4], &size))
            return usage();
        Matte matte = Matte::flat(0xFFE0E0E0);
        // The word "matte" may be left out: "matte #FF0000" and "#FF0000" give the same colour,
        // and "matte" alone keeps the grey above.
        QStringList rest = args.mid(5);
        if (!rest.isEmpty() && rest.first() == QLatin1String("matte"))
            rest.removeFirst();
        if (!rest.isEmpty()) {
            QRgb colour;
            if (rest.size() > 1 || !parseColour(rest.first(), &colour))
                return usage();
            matte = Matte::flat(colour);
        }
        const QImage image = renderSvg(args[1], size, &error);
        if (image.isNull())
            return fail(error);
        const bool ok = command == QLatin1String("gif") ? writeGif(image, matte, args[2], &error)
                                                        : writeJpeg(image, args[2], 85, &error);
        return ok ? 0 : fail(error);
    }

    if (command == QLatin1String("png")) {
        QSize size;
        if (args.size() != 5 || !parseSize(args[3], args[4], &size))
            return usage();
        const QImage image = renderSvg(args[1], size, &error);
        if (image.isNull())
            return fail(error);
        return writePng(image, args[2], &error) ? 0 : fail(error);
    }

    if (command == QLatin1String("collage")) {
        // Only a name from collageNames() gets through to composeCollage and collageMatte.
        if (args.size() != 4 || !collageNames().contains(args[1]))
            return usage();
        QStringList missing;
        const QImage image = composeCollage(args[1], args[2], &missing);
        // Missing pieces are reported on stderr but do not stop the build; the exit status depends
        // on writing the GIF alone.
        if (!missing.isEmpty())
            QTextStream(stderr) << "kwekelo-bouw: " << args[1] << " without " << missing.join(QLatin1String(", "))
                                << '\n';
        return writeGif(image, collageMatte(args[1]), args[3], &error) ? 0 : fail(error);
    }

    if (command == QLatin1String("landscape")) {
        bool ok = false;
        // value(1) gives an empty string when the number is absent, which toInt refuses, so this
        // may run before the count is checked.
        const int n = args.value(1).toInt(&ok);
        if (args.size() != 3 || !ok || n < 1 || n > LandscapeCount)
            return usage();
        return writeJpeg(drawLandscape(n), args[2], 85, &error) ? 0 : fail(error);
    }

    if (command == QLatin1String("sheet") || command == QLatin1String("symbolsheet")) {
        // "sheet" needs at least one picture after OUT.png, while "symbolsheet" takes exactly a
        // table and a folder.
        if (command == QLatin1String("sheet") ? args.size() < 3 : args.size() != 4)
            return usage();
        QImage sheet;
        if (command == QLatin1String("sheet")) {
            sheet = contactSheet(args.mid(2));
        } else {
            // At the size the class screen shows them, with the name a child hears.
            QList<Symbol> symbols;
            if (!readSymbolTable(args[2], &symbols, &error))
                return fail(error);
            // The two lists run in parallel: each symbol adds one entry to both, so a name stays
            // with its picture. With PNGDIR "png" and id "kat" the file is "png/kat.png".
            QStringList files, names;
            for (const Symbol& symbol : symbols) {
                files << QStringLiteral("%1/%2.png").arg(args[3], symbol.id);
                names << symbol.name;
            }
            sheet = contactSheet(files, names, 120);
        }
        // Encoded in memory first, so a failed encoding returns before writeFile is reached and
        // the output path is left alone.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!sheet.save(&buffer, "PNG"))
            return fail(QStringLiteral("%1: cannot encode PNG").arg(args[1]));
        return writeFile(args[1], bytes, &error) ? 0 : fail(error);
    }

    // Reached only by an unknown command, since each branch above returns.
    return usage();
}
