/*
 * Wraps Qt's command line parser so that a program gets one outcome to act on and ready texts to
 * print. The constructor registers help and version; a graphical program must call
 * acceptQtGuiOptions() before parse(), since the parser knows only the options added by then. The
 * parser keeps the values, from which qtArguments() later rebuilds a list for QApplication. Qt's
 * own Dutch texts come from a separately installed translator, which needs the application object
 * to exist first.
 */
#include "toolkit/CommandLine.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "KwekeloConfig.h"

namespace {

struct QtOption {
    const char* name;
    bool takesValue;
    const char* valueName;
    const char* description; // shown in the help; nullptr: hidden
};

// What QGuiApplication and QApplication read from their command line.
constexpr QtOption kQtGuiOptions[] = {
    {"platform", true, "naam", "het vensterplatform van Qt: xcb, wayland, offscreen, ..."},
    {"style", true, "naam", "de stijl van de knoppen en vensters: Fusion, Windows, ..."},
    {"platformtheme", true, "naam", nullptr},
    {"platformpluginpath", true, "map", nullptr},
    {"plugin", true, "naam", nullptr},
    {"qwindowgeometry", true, "geometrie", nullptr},
    {"geometry", true, "geometrie", nullptr},
    {"qwindowtitle", true, "titel", nullptr},
    {"title", true, "titel", nullptr},
    {"qwindowicon", true, "bestand", nullptr},
    {"icon", true, "bestand", nullptr},
    {"display", true, "scherm", nullptr},
    {"name", true, "naam", nullptr},
    {"session", true, "sessie", nullptr},
    {"stylesheet", true, "bestand", nullptr},
    {"reverse", false, "", nullptr},
    {"widgetcount", false, "", nullptr},
    {"nograb", false, "", nullptr},
    {"dograb", false, "", nullptr},
    {"sync", false, "", nullptr},
};

} // namespace

CommandLine::CommandLine(const QString& program, const QString& description)
    : program_(program),
      help_({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("toon deze uitleg")),
      version_({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("toon het versienummer"))
{
    // Single-dash words are whole options, as Qt's own -platform and -style.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.setApplicationDescription(description);
    parser_.addOption(help_);
    parser_.addOption(version_);
}

void CommandLine::acceptQtGuiOptions()
{
    for (const QtOption& qt : kQtGuiOptions) {
        const QString name = QString::fromLatin1(qt.name);
        QCommandLineOption option(name, qt.description ? QString::fromUtf8(qt.description) : QString());
        // Without a value name an option is a flag to the parser: "-reverse" stands alone, while
        // "-platform" takes the next argument. qtArguments() tells the two kinds apart by the same
        // name.
        if (qt.takesValue)
            option.setValueName(QString::fromUtf8(qt.valueName));
        if (!qt.description)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(option);
        // Kept apart from the program's own options, so that qtArguments() passes on only these.
        qtOptions_.push_back(option);
    }
}

CommandLine::Outcome CommandLine::parse(const QStringList& args)
{
    // The parser skips the first element as the program name, so it is put back in front. Unlike
    // process(), parse() neither prints nor exits. A wrong option wins over help, and help over
    // version.
    if (!parser_.parse(QStringList{program_} + args))
        return Outcome::Error;
    if (parser_.isSet(help_))
        return Outcome::Help;
    if (parser_.isSet(version_))
        return Outcome::Version;
    return Outcome::Run;
}

QString CommandLine::helpText() const
{
    // Qt names the program as it was started; the help names it as typed.
    QString text = parser_.helpText();
    // For "Usage: ./bin/kwekelo [options]" the blanks are at 6 and 20, so the 13 characters from 7
    // on are replaced. Without two blanks in the first line the text stays as it is.
    const qsizetype endOfFirstLine = text.indexOf(QLatin1Char('\n'));
    const QString usage = text.left(endOfFirstLine);
    const qsizetype programStart = usage.indexOf(QLatin1Char(' '));
    const qsizetype programEnd = usage.indexOf(QLatin1Char(' '), programStart + 1);
    if (programStart >= 0 && programEnd > programStart)
        text.replace(programStart + 1, programEnd - programStart - 1, program_);
    return text;
}

QString CommandLine::versionText() const
{
    // The compiler joins the pieces, so KWEKELO_VERSION has to be a string literal.
    return program_ + QStringLiteral(" " KWEKELO_VERSION "\n");
}

QString CommandLine::errorText(const QString& problem) const
{
    return program_ + QStringLiteral(": ") + problem + QStringLiteral("\nMeer uitleg: ") + program_ +
           QStringLiteral(" --help\n");
}

QStringList CommandLine::qtArguments() const
{
    // The options follow in the order of the table, not as typed: "--platform=offscreen" becomes
    // "-platform", "offscreen". An option given twice is passed on twice, with its values in the
    // order given.
    QStringList args{program_};
    for (const QCommandLineOption& option : qtOptions_) {
        if (!parser_.isSet(option))
            continue;
        const QString name = QLatin1Char('-') + option.names().constFirst();
        if (option.valueName().isEmpty()) {
            args << name;
            continue;
        }
        for (const QString& value : parser_.values(option))
            args << name << value;
    }
    return args;
}

bool installDutchQtTranslations()
{
    // Installing does not hand over ownership, so the application becomes the parent and keeps the
    // translator alive as long as its texts are needed.
    auto* translator = new QTranslator(QCoreApplication::instance());
    // qt_nl brings qtbase_nl and the other modules' Dutch texts.
    if (!translator->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
