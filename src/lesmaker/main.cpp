// kwekelo-lesmaker: lets a teacher make a lesson of their own, play it and
// put it ready for the children, share it and print it; with --maak,
// --exporteer, --importeer and --afdrukken it works without a window.
#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

#include "lesmaker/LesMap.h"
#include "lesmaker/LesmakerOpdracht.h"
#include "lesmaker/frmLesmaker.h"
#include "resources/BuiltinPictures.h"
#include "toolkit/CommandLine.h"

namespace {

// Without a window the teacher reads our own lines only: every file that
// cannot be used is named with its reason, so the picture readers' and the
// session's notes (libpng, XDG_RUNTIME_DIR) would only be noise.
void alleenErnstig(QtMsgType soort, const QMessageLogContext& context, const QString& tekst)
{
    if (soort == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(soort, context, tekst)));
}

} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const LesmakerOpdracht opdracht =
        readBeforeDisplay("kwekelo-lesmaker", [&] { return LesmakerOpdracht::lees(args); });
    if (opdracht.soort == LesmakerOpdracht::Tonen || opdracht.soort == LesmakerOpdracht::Fout) {
        std::fputs(opdracht.tekst.toLocal8Bit().constData(),
                   opdracht.soort == LesmakerOpdracht::Fout ? stderr : stdout);
        return opdracht.status;
    }
    if (opdracht.soort != LesmakerOpdracht::Venster) {
        // No display needed: pictures (drawings with text too) are drawn offscreen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(alleenErnstig);
        QGuiApplication app(argc, argv);
        QTextStream uit(stdout);
        QTextStream fout(stderr);
        if (opdracht.soort == LesmakerOpdracht::Exporteer)
            return exporteer(opdracht, uit, fout);
        if (opdracht.soort == LesmakerOpdracht::Importeer)
            return importeer(opdracht, uit, fout);
        if (opdracht.soort == LesmakerOpdracht::Klas)
            return maakKlas(opdracht, uit, fout);
        if (opdracht.soort == LesmakerOpdracht::Voortgang)
            return voortgang(opdracht, uit, fout);
        if (opdracht.soort == LesmakerOpdracht::Afdrukken)
            return afdrukken(opdracht, uit, fout);
        return maakUitMap(opdracht, uit, fout);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kwekelo-lesmaker"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kwekelo lesmaker"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kwekelo.lesmaker"));
    QApplication::setWindowIcon(BuiltinPictures::lessonMakerIconSet());
    // Qt's own texts (the file dialogs, Ja/Nee) in Dutch.
    installDutchQtTranslations();

    frmLesmaker venster;
    venster.show();
    // A shared lesson (a double click in the file manager) is taken in first.
    const bool gedeeld = QFileInfo(opdracht.lesMap).isFile();
    if (opdracht.lesMap.isEmpty() || !(gedeeld ? venster.openGedeeld(opdracht.lesMap) : venster.open(opdracht.lesMap)))
        venster.open(LesMap::groentenMap());
    if (opdracht.lesMap.isEmpty())
        venster.biedHerstelAan();
    return QApplication::exec();
}
