#include "shell/Opdrachtregel.h"

#include <QDir>
#include <QFileInfo>

#include "toolkit/CommandLine.h"

namespace {

Opdracht tonen(const QString& tekst)
{
    Opdracht opdracht;
    opdracht.soort = Opdracht::Tonen;
    opdracht.tekst = tekst;
    return opdracht;
}

Opdracht fout(const QString& tekst)
{
    Opdracht opdracht;
    opdracht.soort = Opdracht::Fout;
    opdracht.status = 2;
    opdracht.tekst = tekst;
    return opdracht;
}

} // namespace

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
    regel.parser().addOption(inhoud);
    regel.acceptQtGuiOptions();

    switch (regel.parse(args)) {
    case CommandLine::Outcome::Help:
        return tonen(regel.helpText());
    case CommandLine::Outcome::Version:
        return tonen(regel.versionText());
    case CommandLine::Outcome::Error:
        return fout(regel.errorText(regel.parserError()));
    case CommandLine::Outcome::Run:
        break;
    }
    const QStringList losse = regel.parser().positionalArguments();
    if (!losse.isEmpty())
        return fout(regel.errorText(QStringLiteral("onverwacht argument '%1'").arg(losse.constFirst())));

    Opdracht opdracht;
    opdracht.qtArgumenten = regel.qtArguments();
    opdracht.stijl = regel.parser().value(QStringLiteral("style"));
    if (regel.parser().isSet(inhoud)) {
        const QStringList mappen = regel.parser().values(inhoud);
        if (mappen.size() > 1)
            return fout(regel.errorText(QStringLiteral("geef --inhoud maar één keer")));
        const QString& map = mappen.constFirst();
        if (map.isEmpty())
            return fout(regel.errorText(QStringLiteral("na --inhoud hoort een map")));
        const QFileInfo info(map);
        if (info.exists() && !info.isDir())
            return fout(regel.errorText(QStringLiteral("'%1' is een bestand, geen map").arg(map)));
        if (!info.isDir())
            return fout(regel.errorText(QStringLiteral("de map '%1' bestaat niet").arg(map)));
        opdracht.inhoud = QDir::cleanPath(info.absoluteFilePath());
    }
    return opdracht;
}
