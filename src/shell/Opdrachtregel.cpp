/*
 * Turns the arguments into an Opdracht, or into the answer that takes the place of a start. The
 * options are declared, the parse may settle the matter at once, and then stray arguments,
 * --inhoud and --klas are checked in that order. The first objection returns, so one run names one
 * mistake. A content folder must exist, while a class folder need only be named.
 */
#include "shell/Opdrachtregel.h"

#include <QDir>
#include <QFileInfo>

#include "toolkit/CommandLine.h"

Opdracht leesOpdrachtregel(const QStringList& args, const QString& contentRoot)
{
    CommandLine regel(
        QStringLiteral("kwekelo"),
        QStringLiteral("Kwekelo is een kwis voor kinderen van 4 tot 8 jaar over de namen van groenten\n"
                       "en fruit. Zonder --inhoud speelt Kwekelo de les die met de lesmaker is klaargezet,\n"
                       "en anders de map %1")
            .arg(QDir::toNativeSeparators(contentRoot)));
    const QCommandLineOption inhoud(QStringLiteral("inhoud"),
                                    QStringLiteral("speel met de plaatjes, vragen, uitleg en muziek in MAP, zoals "
                                                   "een eigen kopie in je persoonlijke map; controleer die eerst met "
                                                   "kwekelo-controle MAP"),
                                    QStringLiteral("MAP"));
    const QCommandLineOption klas(QStringLiteral("klas"),
                                  QStringLiteral("speel met de klas in KLASMAP: elk kind kiest zijn eigen symbool, "
                                                 "oefent de woorden die het nog niet kent, en de antwoorden worden "
                                                 "in KLASMAP bewaard"),
                                  QStringLiteral("KLASMAP"));
    // Both options and Qt's own must be known before parse(), since QCommandLineParser refuses an
    // option it was not told of.
    regel.parser().addOption(inhoud);
    regel.parser().addOption(klas);
    regel.acceptQtGuiOptions();

    // A value here means the parse has already decided the outcome; only an empty optional goes on
    // to the checks below.
    if (const std::optional<Opdracht> antwoord = regel.answer<Opdracht>(regel.parse(args)))
        return *antwoord;
    const QStringList losse = regel.parser().positionalArguments();
    // The quiz takes no loose arguments: "kwekelo les" is refused with 'les' named, and of several
    // only the first is named.
    if (!losse.isEmpty())
        return regel.failed<Opdracht>(QStringLiteral("onverwacht argument '%1'").arg(losse.constFirst()));

    Opdracht opdracht;
    opdracht.qtArgumenten = regel.qtArguments();
    opdracht.stijl = regel.parser().value(QStringLiteral("style"));
    if (regel.parser().isSet(inhoud)) {
        const QStringList mappen = regel.parser().values(inhoud);
        // values() holds every occurrence, where value() would quietly give the last one; two
        // entries therefore show that the option was repeated.
        if (mappen.size() > 1)
            return regel.failed<Opdracht>(QStringLiteral("geef --inhoud maar één keer"));
        const QString& map = mappen.constFirst();
        // An empty inhoud in the result means that the option was not given, so an empty value
        // must not get through.
        if (map.isEmpty())
            return regel.failed<Opdracht>(QStringLiteral("na --inhoud hoort een map"));
        const QFileInfo info(map);
        // Comes before the next test, which a plain file would fail too and then be reported as a
        // folder that does not exist.
        if (info.exists() && !info.isDir())
            return regel.failed<Opdracht>(QStringLiteral("'%1' is een bestand, geen map").arg(map));
        if (!info.isDir())
            return regel.failed<Opdracht>(QStringLiteral("de map '%1' bestaat niet").arg(map));
        // Made absolute against the present working directory and tidied: "../les" given in
        // /home/spel becomes /home/les.
        opdracht.inhoud = QDir::cleanPath(info.absoluteFilePath());
    }
    if (regel.parser().isSet(klas)) {
        const QStringList mappen = regel.parser().values(klas);
        if (mappen.size() > 1)
            return regel.failed<Opdracht>(QStringLiteral("geef --klas maar één keer"));
        if (mappen.constFirst().isEmpty())
            return regel.failed<Opdracht>(QStringLiteral("na --klas hoort een map"));
        // A shared folder that is not there now is told to the adult at the
        // start, and the game plays without the class.
        opdracht.klas = QDir::cleanPath(QFileInfo(mappen.constFirst()).absoluteFilePath());
    }
    return opdracht;
}
