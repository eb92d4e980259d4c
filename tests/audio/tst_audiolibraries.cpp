#include "audio/AudioLibraries.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <cstring>

namespace {

// Every slot of a table of function pointers, as raw addresses.
template <typename Table> std::array<void*, sizeof(Table) / sizeof(void*)> slotsOf(const Table& table)
{
    static_assert(sizeof(Table) % sizeof(void*) == 0);
    std::array<void*, sizeof(Table) / sizeof(void*)> slots{};
    std::memcpy(slots.data(), &table, sizeof(Table));
    return slots;
}

} // namespace

class TestAudioLibraries : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A function added to a table but not looked up would be called as null.
    void bothTablesLoadWithEveryFunction()
    {
        const SdlFunctions* sdl = sdlLibrary();
        const FluidFunctions* fluid = fluidLibrary();
        QVERIFY2(sdl, sdlLibraryName());
        QVERIFY2(fluid, fluidLibraryName());
        const auto sdlSlots = slotsOf(*sdl);
        for (std::size_t i = 0; i < sdlSlots.size(); ++i)
            QVERIFY2(sdlSlots[i], qPrintable(QStringLiteral("SDL slot %1 is empty").arg(i)));
        const auto fluidSlots = slotsOf(*fluid);
        for (std::size_t i = 0; i < fluidSlots.size(); ++i)
            QVERIFY2(fluidSlots[i], qPrintable(QStringLiteral("FluidSynth slot %1 is empty").arg(i)));
        // The same table for every caller: loaded once.
        QCOMPARE(sdlLibrary(), sdl);
        QCOMPARE(fluidLibrary(), fluid);
    }

    void programsDoNotLinkThem_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("kwekelo") << QStringLiteral("kwekelo");
        QTest::newRow("kwekelo-lesmaker") << QStringLiteral("kwekelo-lesmaker");
        QTest::newRow("kwekelo-controle") << QStringLiteral("kwekelo-controle");
    }

    // Linked, the libraries and all they pull in are mapped before main().
    void programsDoNotLinkThem()
    {
        QFETCH(QString, program);
        QProcess readelf;
        readelf.start(QStringLiteral(KWEKELO_READELF),
                      {QStringLiteral("-d"), QStringLiteral(KWEKELO_STAGE_DIR "/") + program});
        QVERIFY(readelf.waitForFinished());
        QCOMPARE(readelf.exitCode(), 0);
        const QString dynamic = QString::fromLocal8Bit(readelf.readAllStandardOutput());
        QStringList needed;
        const QRegularExpression entry(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"));
        for (auto it = entry.globalMatch(dynamic); it.hasNext();)
            needed << it.next().captured(1);
        // Qt at least: the entries were read.
        QVERIFY2(!needed.filter(QStringLiteral("libQt6Core")).isEmpty(), qPrintable(dynamic));
        QVERIFY2(needed.filter(QRegularExpression(QStringLiteral("^lib(SDL2|fluidsynth)"))).isEmpty(),
                 qPrintable(needed.join(QLatin1Char(' '))));
    }
};

QTEST_GUILESS_MAIN(TestAudioLibraries)
#include "tst_audiolibraries.moc"
