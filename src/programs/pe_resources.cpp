#include "programs/pe_resources.h"

#include "formats/byte_reader.h"
#include "programs/pe_format.h"
#include "programs/resource_directory.h"

#include <optional>

namespace programs {

namespace {

constexpr std::int64_t kSignatureSize = 4;
constexpr std::uint32_t kResourceTableIndex = 2;

// Where a section's bytes lie in memory and in the file.
struct Section {
    std::int64_t address = 0;
    std::int64_t rawOffset = 0;
    std::int64_t rawSize = 0;
};

class PeImage {
  public:
    PeImage(const ByteSource& file, std::int64_t peOffset) : file_(file) {
        const QByteArray coff = file.read(peOffset + kSignatureSize, kCoffHeaderSize);
        const formats::ByteReader coffIn(coff, file.damaged().message());
        const int sectionCount = coffIn.u16le(2);
        const std::int64_t optionalSize = coffIn.u16le(16);
        const std::int64_t optionalAt = peOffset + kSignatureSize + kCoffHeaderSize;

        const QByteArray optional = file.read(optionalAt, optionalSize);
        const formats::ByteReader in(optional, file.damaged().message());
        // Where the count of data directories and the directories lie differs by the magic.
        const std::uint16_t magic = in.u16le(0);
        std::int64_t countAt = 0;
        if (magic == kPe32Magic)
            countAt = 92;
        else if (magic == kPe32PlusMagic)
            countAt = 108;
        else
            throw file.damaged();
        const std::int64_t entryAt = countAt + 4 + 8 * std::int64_t(kResourceTableIndex);
        if (in.u32le(countAt) > kResourceTableIndex && in.has(entryAt, 8)) {
            resourceAddress_ = in.u32le(entryAt);
        }

        const QByteArray table =
            file.read(optionalAt + optionalSize, sectionCount * kSectionHeaderSize);
        const formats::ByteReader sections(table, file.damaged().message());
        for (int i = 0; i < sectionCount; ++i) {
            const std::int64_t at = i * kSectionHeaderSize;
            sections_.push_back(
                {sections.u32le(at + 12), sections.u32le(at + 20), sections.u32le(at + 16)});
        }
    }

    // The file offset of the resource directory's root, if the image has one.
    std::optional<std::int64_t> resourceRoot() const {
        if (resourceAddress_ == 0)
            return std::nullopt;
        return offsetOf(resourceAddress_, 0);
    }
    // Where the section's data that holds `fileOffset` ends in the file.
    std::int64_t sectionEnd(std::int64_t fileOffset) const {
        for (const Section& s : sections_)
            if (fileOffset >= s.rawOffset && fileOffset - s.rawOffset < s.rawSize)
                return std::min(s.rawOffset + s.rawSize, file_.size());
        throw file_.damaged();
    }
    // The bytes at `address` in memory, `size` long, as they lie in the file: inside the data
    // one section holds in the file.
    FileBlock block(std::int64_t address, std::int64_t size) const {
        const std::int64_t at = offsetOf(address, size);
        if (!file_.has(at, size))
            throw file_.damaged();
        return {at, size};
    }

  private:
    std::int64_t offsetOf(std::int64_t address, std::int64_t size) const {
        for (const Section& s : sections_) {
            const std::int64_t into = address - s.address;
            if (into >= 0 && into < s.rawSize && size <= s.rawSize - into)
                return s.rawOffset + into;
        }
        throw file_.damaged();
    }

    const ByteSource& file_;
    std::vector<Section> sections_;
    std::int64_t resourceAddress_ = 0;
};

// The first number entry of the root with `type` that leads to a directory.
std::optional<std::uint32_t> typeDirectory(const std::vector<ResourceDirectory::Entry>& root,
                                           std::uint16_t type) {
    for (const ResourceDirectory::Entry& e : root)
        if (e.name.number == type && e.isDirectory)
            return e.offset;
    return std::nullopt;
}

// Each name of a type with where the data of its first language lies in the file, in the
// directory's order; no block when the name's branch is damaged, which costs only that name. A
// name without languages holds nothing and is passed over.
std::vector<IconGroupResource> firstLanguages(const ResourceDirectory& directory,
                                              const PeImage& image, const ByteSource& file,
                                              const std::vector<ResourceDirectory::Entry>& names) {
    std::vector<IconGroupResource> result;
    result.reserve(names.size());
    for (const ResourceDirectory::Entry& name : names) {
        std::optional<std::vector<ResourceDirectory::Entry>> languages;
        if (name.isDirectory)
            languages = file.unlessDamaged([&] { return directory.entries(name.offset); });
        if (languages && languages->empty())
            continue;
        std::optional<FileBlock> block;
        // The third level holds data: a deeper directory is no resource.
        if (languages && !name.nameDamaged && !languages->front().isDirectory)
            block = file.unlessDamaged([&] {
                const auto [address, size] = directory.data(languages->front().offset);
                return image.block(address, size);
            });
        result.push_back({name.name, block});
    }
    return result;
}

} // namespace

IconResources readPeIconResources(const ByteSource& file, std::int64_t peOffset) {
    const PeImage image(file, peOffset);
    IconResources resources;
    const std::optional<std::int64_t> root = image.resourceRoot();
    if (!root)
        return resources;
    const ResourceDirectory directory(file, *root, image.sectionEnd(*root));
    const std::vector<ResourceDirectory::Entry> types = directory.entries(0);

    if (const std::optional<std::uint32_t> groups = typeDirectory(types, kGroupResourceType)) {
        // Without the groups' own level no group can be found: the whole file is damaged.
        const std::vector<ResourceDirectory::Entry> names = directory.entries(*groups);
        if (names.size() > kMaxIconGroups)
            throw file.damaged();
        resources.groups = firstLanguages(directory, image, file, names);
    }
    if (resources.groups.empty())
        return resources;
    // Without the images' level every group is listed, and each says it is damaged.
    const std::optional<std::uint32_t> icons = typeDirectory(types, kIconResourceType);
    const auto names =
        icons ? file.unlessDamaged([&] { return directory.entries(*icons); }) : std::nullopt;
    if (names)
        for (const IconGroupResource& icon : firstLanguages(directory, image, file, *names))
            if (icon.name.number && icon.block)
                resources.images.emplace(*icon.name.number, *icon.block);
    return resources;
}

} // namespace programs
