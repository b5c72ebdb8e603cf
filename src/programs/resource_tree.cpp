#include "programs/resource_tree.h"

#include "formats/byte_reader.h"
#include "programs/writer_messages.h"
#include "surface/editor_error.h"

#include <QtEndian>
#include <algorithm>
#include <deque>

namespace programs {

namespace {

constexpr std::int64_t kTableSize = 16;
constexpr std::int64_t kEntrySize = 8;
constexpr std::int64_t kDataEntrySize = 16;
constexpr std::uint32_t kHighBit = 0x80000000u;
constexpr int kLevels = 3;

class TreeReader {
  public:
    TreeReader(const QByteArray& file, const PeSection& section, const QString& path)
        : section_(section), path_(path), damaged_(surface::messages::programNotValid(path)),
          in_(QByteArrayView(file).sliced(
                  qsizetype(std::min<std::int64_t>(section.rawOffset, file.size())),
                  qsizetype(std::clamp<std::int64_t>(file.size() - std::int64_t(section.rawOffset),
                                                     0, section.rawSize))),
              damaged_),
          // Shared tables could multiply entries without end: a directory holds no more than
          // its section has room for, and no more bytes.
          entriesLeft_(in_.size() / kEntrySize + 1), bytesLeft_(std::int64_t(in_.size()) + 1) {}

    ResourceTable table(std::uint32_t offset, int level) {
        ResourceTable t;
        t.characteristics = in_.u32le(offset);
        t.timeDateStamp = in_.u32le(std::int64_t(offset) + 4);
        t.majorVersion = in_.u16le(std::int64_t(offset) + 8);
        t.minorVersion = in_.u16le(std::int64_t(offset) + 10);
        const std::int64_t count = std::int64_t(in_.u16le(std::int64_t(offset) + 12)) +
                                   in_.u16le(std::int64_t(offset) + 14);
        entriesLeft_ -= count;
        if (entriesLeft_ < 0 || !in_.has(std::int64_t(offset) + kTableSize, count * kEntrySize))
            throw surface::EditorError(damaged_);
        t.entries.reserve(std::size_t(count));
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t at = std::int64_t(offset) + kTableSize + i * kEntrySize;
            const std::uint32_t name = in_.u32le(at);
            const std::uint32_t target = in_.u32le(at + 4);
            ResourceEntry e;
            if (name & kHighBit)
                e.name = nameAt(name & ~kHighBit);
            else
                e.name.number = std::uint16_t(name);
            e.isTable = target & kHighBit;
            // The language level holds data, the levels above it tables.
            if (e.isTable != (level < kLevels))
                throw surface::EditorError(damaged_);
            if (e.isTable)
                e.table = table(target & ~kHighBit, level + 1);
            else
                readData(target, e);
            t.entries.push_back(std::move(e));
        }
        return t;
    }

  private:
    ResourceName nameAt(std::uint32_t offset) {
        const std::int64_t units = in_.u16le(offset);
        const QByteArrayView text = in_.slice(std::int64_t(offset) + 2, 2 * units);
        ResourceName name;
        name.text.reserve(qsizetype(units));
        for (std::int64_t i = 0; i < units; ++i)
            name.text.append(QChar(qFromLittleEndian<std::uint16_t>(text.data() + 2 * i)));
        return name;
    }

    void readData(std::uint32_t offset, ResourceEntry& e) {
        const std::uint32_t address = in_.u32le(offset);
        const std::uint32_t size = in_.u32le(std::int64_t(offset) + 4);
        e.codePage = in_.u32le(std::int64_t(offset) + 8);
        e.reserved = in_.u32le(std::int64_t(offset) + 12);
        // Resources kept in another section are a packer's work: rebuilding this section
        // would leave them behind.
        const std::int64_t into = std::int64_t(address) - section_.virtualAddress;
        if (into < 0 || into >= std::int64_t(std::max(section_.virtualSize, section_.rawSize)))
            throw surface::EditorError(writer_messages::resourcesOutsideSection(path_));
        bytesLeft_ -= size;
        if (bytesLeft_ < 0 || !in_.has(into, size))
            throw surface::EditorError(damaged_);
        e.data = in_.slice(into, size).toByteArray();
    }

    const PeSection& section_;
    const QString& path_;
    QString damaged_;
    formats::ByteReader in_;
    std::int64_t entriesLeft_;
    std::int64_t bytesLeft_;
};

void append16(QByteArray& out, std::uint16_t v) {
    const std::uint16_t le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 2);
}
void append32(QByteArray& out, std::uint32_t v) {
    const std::uint32_t le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}
void alignTo(QByteArray& out, qsizetype boundary) {
    while (out.size() % boundary != 0)
        out.append('\0');
}

// A key by which named entries sort as the system compares them: upper case, unit by unit.
QString sortKey(const ResourceName& name) {
    return name.text.toUpper();
}

bool comesBefore(const ResourceName& a, const ResourceName& b) {
    if (a.number.has_value() != b.number.has_value())
        return !a.number.has_value();
    if (a.number)
        return *a.number < *b.number;
    return sortKey(a) < sortKey(b);
}

} // namespace

ResourceTable readResourceTree(const QByteArray& file, const PeHeaders& headers,
                               const PeSection& section, const QString& path) {
    (void)headers;
    TreeReader reader(file, section, path);
    const std::uint32_t root = headers.directory(kResourceDirectory).address;
    return reader.table(root - section.virtualAddress, 1);
}

QByteArray buildResourceSection(const ResourceTable& tree, std::uint32_t sectionAddress) {
    // First pass: where every table, data entry and name goes.
    std::vector<const ResourceTable*> tables;
    std::vector<const ResourceEntry*> leaves;
    std::vector<const ResourceName*> names;
    std::deque<const ResourceTable*> queue{&tree};
    while (!queue.empty()) {
        const ResourceTable* t = queue.front();
        queue.pop_front();
        tables.push_back(t);
        for (const ResourceEntry& e : t->entries) {
            if (!e.name.number)
                names.push_back(&e.name);
            if (e.isTable)
                queue.push_back(&e.table);
            else
                leaves.push_back(&e);
        }
    }
    std::vector<std::int64_t> tableAt, leafAt, nameAt;
    std::int64_t at = 0;
    for (const ResourceTable* t : tables) {
        tableAt.push_back(at);
        at += kTableSize + kEntrySize * std::int64_t(t->entries.size());
    }
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        leafAt.push_back(at);
        at += kDataEntrySize;
    }
    for (const ResourceName* n : names) {
        nameAt.push_back(at);
        at += 2 + 2 * std::int64_t(n->text.size());
    }
    at = (at + 7) / 8 * 8;
    std::vector<std::int64_t> dataAt;
    for (const ResourceEntry* e : leaves) {
        dataAt.push_back(at);
        at += (std::int64_t(e->data.size()) + 7) / 8 * 8;
    }

    // Second pass: the bytes, in the same order.
    QByteArray out;
    out.reserve(qsizetype(at));
    std::size_t nextTable = 1, nextLeaf = 0, nextName = 0;
    for (const ResourceTable* t : tables) {
        append32(out, t->characteristics);
        append32(out, t->timeDateStamp);
        append16(out, t->majorVersion);
        append16(out, t->minorVersion);
        const auto named = std::count_if(t->entries.begin(), t->entries.end(),
                                         [](const ResourceEntry& e) { return !e.name.number; });
        append16(out, std::uint16_t(named));
        append16(out, std::uint16_t(t->entries.size() - std::size_t(named)));
        for (const ResourceEntry& e : t->entries) {
            if (e.name.number)
                append32(out, *e.name.number);
            else
                append32(out, std::uint32_t(nameAt[nextName++]) | kHighBit);
            if (e.isTable)
                append32(out, std::uint32_t(tableAt[nextTable++]) | kHighBit);
            else
                append32(out, std::uint32_t(leafAt[nextLeaf++]));
        }
    }
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        append32(out, sectionAddress + std::uint32_t(dataAt[i]));
        append32(out, std::uint32_t(leaves[i]->data.size()));
        append32(out, leaves[i]->codePage);
        append32(out, leaves[i]->reserved);
    }
    for (const ResourceName* n : names) {
        append16(out, std::uint16_t(n->text.size()));
        for (QChar c : n->text)
            append16(out, c.unicode());
    }
    for (const ResourceEntry* e : leaves) {
        alignTo(out, 8);
        out.append(e->data);
    }
    alignTo(out, 8);
    return out;
}

std::size_t insertionPlace(const std::vector<ResourceEntry>& entries, const ResourceName& name) {
    std::size_t place = 0;
    while (place < entries.size() && comesBefore(entries[place].name, name))
        ++place;
    return place;
}

ResourceEntry* findEntry(std::vector<ResourceEntry>& entries, const ResourceName& name) {
    for (ResourceEntry& e : entries)
        if (e.name.number ? e.name.number == name.number
                          : !name.number && sortKey(e.name) == sortKey(name))
            return &e;
    return nullptr;
}

} // namespace programs
