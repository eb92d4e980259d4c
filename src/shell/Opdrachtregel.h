#pragma once

#include <QString>
#include <QStringList>

// The command line. It is read before the application object exists, so
// --version and --help answer without a display. Without options the
// program starts as always.
struct Opdracht {
    enum Soort { Spelen, Tonen, Fout };
    Soort soort = Spelen;
    QString inhoud; // --inhoud MAP as an absolute path; empty: the usual content folder
    QString tekst;  // Tonen: for stdout; Fout: for stderr
    int status = 0; // the exit status when the program does not start
};

// args without the program name; contentRoot names the usual content folder
// in the usage text.
Opdracht leesOpdrachtregel(const QStringList& args, const QString& contentRoot);
