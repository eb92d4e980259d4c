// Unpacking a shared lesson from any bytes: whatever the archive says, only
// plain files and folders inside the folder it was given, each within the
// quiz's limits; a refusal says why.
#include "FuzzSteun.h"

#include <QDirIterator>
#include <QFileInfo>

#include "lesmaker/LesArchief.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString bestand = schrijfKlad(QStringLiteral("Data/les.kwekeles"), data, size);
    const QString plek = kladMap() + QStringLiteral("/uitpakken");
    QDir(plek).removeRecursively();
    FUZZ_EIS(QDir().mkpath(plek + QStringLiteral("/hier")));
    const QString hier = plek + QStringLiteral("/hier");

    const LesArchief::Uitgepakt uit = LesArchief::pakUit(bestand, hier);
    FUZZ_EIS(uit.ok() == uit.reden.isEmpty());
    FUZZ_EIS(!uit.ok() || QFileInfo(uit.les).isDir());
    // Nothing beside the folder it was given.
    FUZZ_EIS(QDir(plek).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) ==
             QStringList{QStringLiteral("hier")});
    qint64 totaal = 0;
    QDirIterator it(hier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        FUZZ_EIS(!info.isSymLink() && (info.isFile() || info.isDir()));
        totaal += info.isFile() ? info.size() : 0;
    }
    FUZZ_EIS(totaal <= LesArchief::kMaxUitgepakt);
    return 0;
}
