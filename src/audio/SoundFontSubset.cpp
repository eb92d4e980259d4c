#include "audio/SoundFontSubset.h"

#include "audio/AudioLibraries.h"
#include "audio/MidiImage.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

// The largest preset lists read into memory; Debian's largest General MIDI
// font has 0.6 MB of them.
constexpr qint64 kMaxPresetLists = 32 << 20;

quint16 le16(const QByteArray& data, qsizetype at)
{
    return quint16(quint8(data[at]) | quint8(data[at + 1]) << 8);
}

quint32 le32(const char* bytes)
{
    return quint32(quint8(bytes[0])) | quint32(quint8(bytes[1])) << 8 | quint32(quint8(bytes[2])) << 16 |
           quint32(quint8(bytes[3])) << 24;
}

void put16(QByteArray& data, qsizetype at, quint16 value)
{
    data[at] = char(value & 0xFF);
    data[at + 1] = char(value >> 8);
}

QByteArray bytes32(quint32 value)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char((value >> (8 * i)) & 0xFF);
    return out;
}

// One of the nine lists of the preset data: records of a fixed size, the
// last one a terminal record.
struct List {
    const char* id;
    int record;
    QByteArray data;
    int count() const { return int(data.size() / record); }
    QByteArray at(int i) const { return data.mid(qsizetype(i) * record, record); }
    quint16 field(int i, int offset) const { return le16(data, qsizetype(i) * record + offset); }
};

enum { Phdr, Pbag, Pmod, Pgen, Inst, Ibag, Imod, Igen, Shdr, ListCount };

constexpr int kInstrumentGenerator = 41;
constexpr int kPresetBag = 24;     // in a preset header
constexpr int kPresetProgram = 20; // in a preset header
constexpr int kPresetBank = 22;    // in a preset header
constexpr int kDrumBank = 128;     // where FluidSynth looks for the drum channel's kits
constexpr int kInstrumentBag = 20; // in an instrument header

using Lists = std::array<List, ListCount>;

// The zones [first, end) of one preset or instrument with their generators
// and modulators, appended to the new lists with indices into them. The
// level is Phdr or Inst: its bags, modulators and generators follow it.
// `instruments` renumbers a preset zone's instrument (null for an
// instrument's own zones). False when an index lies outside its list.
bool copyZones(const Lists& in, int level, int first, int end, Lists& out, QHash<quint16, quint16>* instruments)
{
    const List& bags = in[level + 1];
    const List& mods = in[level + 2];
    const List& gens = in[level + 3];
    if (first > end || end >= bags.count())
        return false;
    for (int bag = first; bag < end; ++bag) {
        const int gen0 = bags.field(bag, 0), gen1 = bags.field(bag + 1, 0);
        const int mod0 = bags.field(bag, 2), mod1 = bags.field(bag + 1, 2);
        if (gen0 > gen1 || gen1 >= gens.count() || mod0 > mod1 || mod1 >= mods.count())
            return false;
        QByteArray record(4, '\0');
        put16(record, 0, quint16(out[level + 3].count()));
        put16(record, 2, quint16(out[level + 2].count()));
        out[level + 1].data += record;
        for (int gen = gen0; gen < gen1; ++gen) {
            QByteArray generator = gens.at(gen);
            if (instruments && le16(generator, 0) == kInstrumentGenerator) {
                const quint16 old = le16(generator, 2);
                if (old + 1 >= in[Inst].count())
                    return false;
                const auto it = instruments->constFind(old);
                const quint16 renumbered = it != instruments->constEnd() ? *it : quint16(instruments->size());
                if (it == instruments->constEnd())
                    instruments->insert(old, renumbered);
                put16(generator, 2, renumbered);
            }
            out[level + 3].data += generator;
        }
        out[level + 2].data += mods.data.mid(qsizetype(mod0) * mods.record, qsizetype(mod1 - mod0) * mods.record);
    }
    return true;
}

// One level of the lists, the presets (Phdr) or the instruments (Inst): the
// headers `kept`, in that order, with their zones, then the terminal records
// that close the level's four lists. `bagField` is where a header holds its
// first zone.
bool copyLevel(const Lists& in, int level, int bagField, const std::vector<int>& kept, Lists& out,
               QHash<quint16, quint16>* instruments)
{
    const List& headers = in[level];
    for (const int h : kept) {
        QByteArray header = headers.at(h);
        put16(header, bagField, quint16(out[level + 1].count()));
        out[level].data += header;
        if (!copyZones(in, level, headers.field(h, bagField), headers.field(h + 1, bagField), out, instruments))
            return false;
    }
    QByteArray terminal = headers.at(headers.count() - 1);
    put16(terminal, bagField, quint16(out[level + 1].count()));
    out[level].data += terminal;
    QByteArray bag(4, '\0');
    put16(bag, 0, quint16(out[level + 3].count()));
    put16(bag, 2, quint16(out[level + 2].count()));
    out[level + 1].data += bag;
    out[level + 2].data += in[level + 2].at(in[level + 2].count() - 1);
    out[level + 3].data += in[level + 3].at(in[level + 3].count() - 1);
    return true;
}

// The nine lists inside the chunk of the preset data.
std::optional<Lists> readLists(const QByteArray& chunk)
{
    Lists lists{{{"phdr", 38, {}},
                 {"pbag", 4, {}},
                 {"pmod", 10, {}},
                 {"pgen", 4, {}},
                 {"inst", 22, {}},
                 {"ibag", 4, {}},
                 {"imod", 10, {}},
                 {"igen", 4, {}},
                 {"shdr", 46, {}}}};
    std::array<bool, ListCount> found{};
    qsizetype at = 12; // "LIST", its size, "pdta"
    while (at + 8 <= chunk.size()) {
        const qint64 size = le32(chunk.constData() + at + 4);
        if (size > chunk.size() - at - 8)
            return std::nullopt;
        for (int i = 0; i < ListCount; ++i) {
            if (std::memcmp(chunk.constData() + at, lists[i].id, 4) == 0) {
                if (found[i] || size % lists[i].record != 0 || size == 0)
                    return std::nullopt;
                found[i] = true;
                lists[i].data = chunk.mid(at + 8, qsizetype(size));
            }
        }
        at += 8 + qsizetype(size);
    }
    if (std::find(found.begin(), found.end(), false) != found.end())
        return std::nullopt;
    return lists;
}

// FluidSynth reads SoundFonts through these, on the loading thread and, for
// the samples of an instrument chosen later, on the audio thread. A name
// that registerForFluidSynth() gave reads as that subset; any other as the
// file it names.
std::mutex subsetsMutex;
std::map<std::string, std::shared_ptr<const SoundFontSubset>> subsets;

struct OpenSoundFont {
    std::FILE* file;
    std::shared_ptr<const SoundFontSubset> subset; // null: the file as it is
    qint64 position = 0;
};

void* openSoundFont(const char* name)
{
    std::shared_ptr<const SoundFontSubset> subset;
    {
        std::lock_guard guard(subsetsMutex);
        if (const auto it = subsets.find(name); it != subsets.end())
            subset = it->second;
    }
    std::FILE* file = std::fopen(subset ? QFile::encodeName(subset->path()).constData() : name, "rb");
    if (!file)
        return nullptr;
    return new OpenSoundFont{file, std::move(subset)};
}

int readSoundFont(void* into, fluid_long_long_t count, void* handle)
{
    auto* open = static_cast<OpenSoundFont*>(handle);
    if (!open->subset)
        return std::fread(into, 1, std::size_t(count), open->file) == std::size_t(count) ? FLUID_OK : FLUID_FAILED;
    if (open->subset->read(open->file, open->position, static_cast<char*>(into), count) != count)
        return FLUID_FAILED;
    open->position += count;
    return FLUID_OK;
}

int seekSoundFont(void* handle, fluid_long_long_t offset, int origin)
{
    auto* open = static_cast<OpenSoundFont*>(handle);
    if (!open->subset)
        return fseeko(open->file, off_t(offset), origin) == 0 ? FLUID_OK : FLUID_FAILED;
    const qint64 from = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? open->position : open->subset->size();
    if (from + offset < 0)
        return FLUID_FAILED;
    open->position = from + offset;
    return FLUID_OK;
}

fluid_long_long_t tellSoundFont(void* handle)
{
    auto* open = static_cast<OpenSoundFont*>(handle);
    return open->subset ? open->position : ftello(open->file);
}

int closeSoundFont(void* handle)
{
    auto* open = static_cast<OpenSoundFont*>(handle);
    std::fclose(open->file);
    delete open;
    return FLUID_OK;
}

} // namespace

std::shared_ptr<const SoundFontSubset> SoundFontSubset::make(const QString& path, const MidiInstruments& sounded)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray head = file.read(12);
    if (head.size() != 12 || !head.startsWith("RIFF") || head.mid(8) != "sfbk")
        return nullptr;
    // The preset data must be the last chunk, so that the lists written anew
    // can take its place whatever their size.
    const qint64 fileSize = file.size();
    qint64 at = 12;
    qint64 presetsAt = -1, presetsSize = 0;
    while (at + 12 <= fileSize) {
        if (!file.seek(at))
            return nullptr;
        const QByteArray chunk = file.read(12);
        if (chunk.size() != 12)
            return nullptr;
        const qint64 size = le32(chunk.constData() + 4);
        if (chunk.startsWith("LIST") && chunk.mid(8) == "pdta") {
            presetsAt = at;
            presetsSize = size;
        }
        at += 8 + size + (size & 1);
    }
    if (presetsAt < 0 || presetsAt + 8 + presetsSize > fileSize || presetsAt + 8 + presetsSize + 1 < fileSize ||
        presetsSize > kMaxPresetLists || !file.seek(presetsAt))
        return nullptr;
    const QByteArray chunk = file.read(8 + presetsSize);
    if (chunk.size() != 8 + presetsSize)
        return nullptr;
    const std::optional<Lists> lists = readLists(chunk);
    if (!lists)
        return nullptr;
    const List& presets = (*lists)[Phdr];
    const List& instruments = (*lists)[Inst];
    if (presets.count() < 2 || instruments.count() < 1)
        return nullptr;

    Lists out = *lists;
    for (int i = 0; i < Shdr; ++i)
        out[i].data.clear();
    std::vector<int> keptPresets;
    for (int p = 0; p + 1 < presets.count(); ++p) {
        if (presets.field(p, kPresetBank) == kDrumBank && !sounded.percussion)
            continue;
        const int program = presets.field(p, kPresetProgram);
        if (program == 0 || (program < 128 && sounded.programs.test(std::size_t(program))))
            keptPresets.push_back(p);
    }
    QHash<quint16, quint16> kept; // old instrument number -> new, in the order the presets name them
    if (!copyLevel(*lists, Phdr, kPresetBag, keptPresets, out, &kept))
        return nullptr;
    std::vector<int> keptInstruments(std::size_t(kept.size()));
    for (auto it = kept.constBegin(); it != kept.constEnd(); ++it)
        keptInstruments[it.value()] = it.key();
    if (!copyLevel(*lists, Inst, kInstrumentBag, keptInstruments, out, nullptr))
        return nullptr;

    QByteArray body = "pdta";
    for (const List& list : out)
        body += QByteArray(list.id, 4) + bytes32(quint32(list.data.size())) + list.data;
    auto subset = std::make_shared<SoundFontSubset>();
    subset->path_ = path;
    subset->presetsAt_ = presetsAt;
    subset->presets_ = "LIST" + bytes32(quint32(body.size())) + body;
    subset->presetCount_ = int(keptPresets.size());
    return subset;
}

qint64 SoundFontSubset::read(std::FILE* file, qint64 at, char* into, qint64 length) const
{
    if (at < 0 || length < 0)
        return -1;
    qint64 done = 0;
    if (at < presetsAt_) {
        const qint64 n = std::min(length, presetsAt_ - at);
        if (fseeko(file, off_t(at), SEEK_SET) != 0 || std::fread(into, 1, std::size_t(n), file) != std::size_t(n))
            return -1;
        // The file's size in its RIFF header is the subset's.
        const QByteArray size = bytes32(quint32(this->size() - 8));
        for (qint64 i = std::max<qint64>(at, 4); i < std::min<qint64>(at + n, 8); ++i)
            into[i - at] = size[i - 4];
        done = n;
    }
    const qint64 inPresets = at + done - presetsAt_;
    if (done < length && inPresets < presets_.size()) {
        const qint64 n = std::min(length - done, presets_.size() - inPresets);
        std::memcpy(into + done, presets_.constData() + inPresets, std::size_t(n));
        done += n;
    }
    return done;
}

std::string SoundFontSubset::registerForFluidSynth(std::shared_ptr<const SoundFontSubset> subset)
{
    static std::atomic<int> made{0};
    const std::string name = "kwekelo-subset:" + std::to_string(++made);
    std::lock_guard guard(subsetsMutex);
    subsets.emplace(name, std::move(subset));
    return name;
}

void SoundFontSubset::unregister(const std::string& name)
{
    std::lock_guard guard(subsetsMutex);
    subsets.erase(name);
}

void SoundFontSubset::readThrough(const FluidFunctions& fluid, fluid_sfloader_t* loader)
{
    fluid.fluid_sfloader_set_callbacks(loader, &openSoundFont, &readSoundFont, &seekSoundFont, &tellSoundFont,
                                       &closeSoundFont);
}
