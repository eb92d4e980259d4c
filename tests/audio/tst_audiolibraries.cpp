#include "audio/AudioLibraries.h"

#include <QTest>

#include <array>
#include <cstring>

namespace {

// Every slot of a table of function pointers, as raw addresses.
template <typename Table>
std::array<void*, sizeof(Table) / sizeof(void*)> slotsOf(const Table& table)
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
};

QTEST_GUILESS_MAIN(TestAudioLibraries)
#include "tst_audiolibraries.moc"
