/*
 * Turns the arguments into one Opdracht: play, show a text, or report an error. The loop reads
 * from left to right and returns at the first version or help option or the first error, so
 * whatever follows is not looked at; a mistake before --help wins over it. fout and tonen build
 * the two answers that carry a text, and nothing is printed here.
 */
#include "shell/Opdrachtregel.h"

#include <QDir>
#include <QFileInfo>

#include "KwekeloConfig.h"

namespace {

const QString kInhoud = QStringLiteral("--inhoud");

Opdracht fout(const QString& probleem)
{
    Opdracht opdracht;
    opdracht.soort = Opdracht::Fout;
    opdracht.status = 2;
    opdracht.tekst = QStringLiteral("kwekelo: ") + probleem + QStringLiteral("\nMeer uitleg: kwekelo --help\n");
    return opdracht;
}

Opdracht tonen(const QString& tekst)
{
    Opdracht opdracht;
    opdracht.soort = Opdracht::Tonen;
    opdracht.tekst = tekst;
    return opdracht;
}

QString gebruik(const QString& contentRoot)
{
    return QStringLiteral("Gebruik: kwekelo [--inhoud MAP]\n"
                          "\n"
                          "Kwekelo is een kwis voor kinderen van 4 tot 8 jaar over de namen van groenten\n"
                          "en fruit.\n"
                          "\n"
                          "  --inhoud MAP  speel met de plaatjes, vragen, uitleg en muziek in MAP, zoals een\n"
                          "                eigen kopie in je persoonlijke map; controleer die eerst met\n"
                          "                kwekelo-controle MAP\n"
                          "  --version     toon het versienummer\n"
                          "  --help        toon deze uitleg\n"
                          "\n"
                          "Zonder --inhoud leest Kwekelo de map %1\n")
        .arg(QDir::toNativeSeparators(contentRoot));
}

} // namespace

Opdracht leesOpdrachtregel(const QStringList& args, const QString& contentRoot)
{
    Opdracht opdracht;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--version"))
            return tonen(QStringLiteral("kwekelo " KWEKELO_VERSION "\n"));
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return tonen(gebruik(contentRoot));
        QString map;
        if (arg == kInhoud) {
            // Checked before i moves on, so that at() is not called past the end.
            if (i + 1 == args.size())
                return fout(QStringLiteral("na --inhoud hoort een map"));
            // Taken as a folder whatever it looks like: in --inhoud --help the second word is a
            // folder name, not an option.
            map = args.at(++i);
        } else if (arg.startsWith(kInhoud + QLatin1Char('='))) {
            // --inhoud=les gives les. With nothing after the sign map is empty, and the check
            // below rejects it.
            map = arg.mid(kInhoud.size() + 1);
        } else if (arg.startsWith(QLatin1Char('-'))) {
            return fout(QStringLiteral("onbekende optie '%1'").arg(arg));
        } else {
            return fout(QStringLiteral("onverwacht argument '%1'").arg(arg));
        }
        if (map.isEmpty())
            return fout(QStringLiteral("na --inhoud hoort een map"));
        const QFileInfo info(map);
        if (info.exists() && !info.isDir())
            return fout(QStringLiteral("'%1' is een bestand, geen map").arg(map));
        if (!info.isDir())
            return fout(QStringLiteral("de map '%1' bestaat niet").arg(map));
        // Given twice, the last folder wins, though each one must exist. A relative path is made
        // absolute from the current directory.
        opdracht.inhoud = QDir::cleanPath(info.absoluteFilePath());
    }
    return opdracht;
}
