// kwekelo-controle [MAP]: checks a content folder the way the program does
// and lists every problem as file:line: what is wrong.
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include "KwekeloConfig.h"
#include "controle/InhoudControle.h"
#include "toolkit/Paths.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream uit(stdout);
    QTextStream fout(stderr);
    const QStringList args = app.arguments().mid(1);

    if (args.contains(QStringLiteral("-h")) || args.contains(QStringLiteral("--help"))) {
        uit << "Gebruik: kwekelo-controle [MAP]\n"
               "Controleert de vragenbestanden, de uitleg, de plaatjes, de geluiden en de muziek\n"
               "in MAP (standaard de map die Kwekelo zelf leest: "
            << QDir::toNativeSeparators(Paden::contentRoot())
            << ").\n"
               "Afsluitstatus: 0 alles in orde, 1 problemen gevonden, 2 de map kan niet gelezen worden.\n";
        return 0;
    }
    if (args.contains(QStringLiteral("--version"))) {
        uit << "kwekelo-controle " KWEKELO_VERSION "\n";
        return 0;
    }
    if (args.size() > 1) {
        fout << "Gebruik: kwekelo-controle [MAP]\n";
        return InhoudControle::Onleesbaar;
    }
    if (!args.isEmpty())
        Paden::setContentRoot(QDir(args.first()).absolutePath());

    const InhoudControle::Verslag verslag = InhoudControle::controleer();
    if (verslag.status() == InhoudControle::Onleesbaar) {
        fout << "kwekelo-controle: " << verslag.samenvatting() << '\n';
        return verslag.status();
    }
    for (const QString& probleem : verslag.problemen)
        uit << probleem << '\n';
    uit << verslag.samenvatting() << '\n';
    return verslag.status();
}
