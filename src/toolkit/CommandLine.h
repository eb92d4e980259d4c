#pragma once

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The command line of each of our programs on Qt's parser, so that they all
// behave alike: --opt=value and --opt value, -h/--help, -v/--version, "--"
// before arguments that start with a dash, Dutch help and messages (Qt's own
// texts through its Dutch translation, see installDutchQtTranslations()).
class CommandLine {
public:
    enum class Outcome { Run, Help, Version, Error };

    // program: the name shown in the help and the messages ("kwekelo").
    CommandLine(const QString& program, const QString& description);

    QCommandLineParser& parser() { return parser_; }

    // Accepts the options Qt's own window system and widget style read
    // (-platform NAME, -style NAME and the rarer ones, hidden from the help),
    // so a graphical program passes them on with qtArguments().
    void acceptQtGuiOptions();

    // args without the program name.
    Outcome parse(const QStringList& args);

    // The Dutch help text, the version line, or the message for a wrong
    // command line (with a pointer to --help), each ending in a newline.
    QString helpText() const;
    QString versionText() const;
    QString errorText(const QString& problem) const;
    // The parser's own complaint after Outcome::Error.
    QString parserError() const { return parser_.errorText(); }

    // What a program does instead of running, as its own result type
    // (Opdracht: members soort, tekst and status, with soort Tonen or Fout):
    // after parse(), the help or the version to show on stdout, or the
    // parser's complaint as a failure; nothing for Outcome::Run.
    template <class Opdracht> std::optional<Opdracht> answer(Outcome outcome) const
    {
        switch (outcome) {
        case Outcome::Help:
            return shown<Opdracht>(helpText());
        case Outcome::Version:
            return shown<Opdracht>(versionText());
        case Outcome::Error:
            return failed<Opdracht>(parserError());
        case Outcome::Run:
            break;
        }
        return std::nullopt;
    }
    // A wrong command line: errorText(problem) for stderr, exit status 2.
    template <class Opdracht> Opdracht failed(const QString& problem) const
    {
        Opdracht opdracht;
        opdracht.soort = Opdracht::Fout;
        opdracht.status = 2;
        opdracht.tekst = errorText(problem);
        return opdracht;
    }

    // The program name and Qt's own options as QApplication reads them
    // ("-platform", "offscreen"), whatever form they were given in.
    QStringList qtArguments() const;

private:
    template <class Opdracht> static Opdracht shown(const QString& text)
    {
        Opdracht opdracht;
        opdracht.soort = Opdracht::Tonen;
        opdracht.tekst = text;
        return opdracht;
    }

    QString program_;
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    std::vector<QCommandLineOption> qtOptions_;
};

// Loads Qt's own Dutch texts (context menus, standard buttons, the parser's
// messages) into the running application, whatever the user's language: the
// whole program speaks Dutch. False when the translation is not installed.
bool installDutchQtTranslations();

// Runs read() under a core application of its own that speaks Dutch (see
// installDutchQtTranslations()), so that a command line is read, and --help,
// --version and a wrong option are answered, before any display is reached.
template <class Read> auto readBeforeDisplay(const char* program, Read read)
{
    QByteArray name(program);
    char* argv[] = {name.data(), nullptr};
    int argc = 1;
    QCoreApplication core(argc, argv);
    installDutchQtTranslations();
    return read();
}
