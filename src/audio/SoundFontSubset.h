#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <memory>
#include <string>

struct FluidFunctions;
struct MidiInstruments;
typedef struct _fluid_sfloader_t fluid_sfloader_t;

// A SoundFont 2 (or 3) file as it reads with only the presets of some
// programs, in every bank. FluidSynth keeps the zones and generators of every
// preset and instrument it loads, all of them before a note is played: 4 MiB
// for Debian's small General MIDI font, of which our tunes use a tenth. The
// samples stay where they are in the file; only the lists of presets and
// instruments are written anew, in memory, with their zones as they were, so
// a tune sounds exactly as with the whole file.
class SoundFontSubset {
public:
    // Programs 0 are always kept: a channel starts on them, and a program a
    // bank lacks falls back to them. The drum kits only with percussion: the
    // drum channel starts on the standard kit, and FluidSynth loads its
    // samples then, 1.5 MiB of Debian's small font. Null when the file is not
    // a SoundFont that can be read this way (it is then loaded whole).
    static std::shared_ptr<const SoundFontSubset> make(const QString& path, const MidiInstruments& sounded);

    const QString& path() const { return path_; }
    qint64 size() const { return presetsAt_ + presets_.size(); }
    int presetCount() const { return presetCount_; }

    // The name FluidSynth loads the subset by, with a loader given
    // readThrough(); the name reads as the subset until unregistered.
    static std::string registerForFluidSynth(std::shared_ptr<const SoundFontSubset> subset);
    static void unregister(const std::string& name);
    // The loader reads registered subsets by their names, other names as the
    // files they name.
    static void readThrough(const FluidFunctions& fluid, fluid_sfloader_t* loader);

    // Bytes as the subset's file would hold them at `at`, read from the file
    // (its head, up to the preset lists) or from memory; -1 on a read error.
    qint64 read(std::FILE* file, qint64 at, char* into, qint64 length) const;

private:
    QString path_;
    qint64 presetsAt_ = 0; // where the preset lists' chunk begins, in both
    QByteArray presets_;   // the new preset lists' chunk, header included
    int presetCount_ = 0;
};
