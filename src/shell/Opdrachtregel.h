#pragma once

#include <QString>
#include <QStringList>

// The command line of the quiz. It is read before the window system is
// reached, so --version, --help and a wrong option answer without a display.
// Without options the program starts as always.
struct Opdracht {
    enum Soort { Spelen, Tonen, Fout };
    Soort soort = Spelen;
    QString inhoud;           // --inhoud MAP as an absolute path; empty: the usual content folder
    QString klas;             // --klas KLASMAP as an absolute path; empty: the class put ready, if any
    QStringList qtArgumenten; // the program name and Qt's own options (-platform, -style), for QApplication
    QString stijl;            // Qt's -style, which the program's own look is drawn over; empty: Fusion
    QString tekst;            // Tonen: for stdout; Fout: for stderr
    int status = 0;           // the exit status when the program does not start
};

// args without the program name; contentRoot names the usual content folder
// in the usage text. Qt's Dutch texts, when installed, make the parser's own
// messages Dutch as well.
Opdracht leesOpdrachtregel(const QStringList& args, const QString& contentRoot);
