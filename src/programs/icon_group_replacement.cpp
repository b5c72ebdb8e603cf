/*
 * Replaces one icon group inside a resource tree held in memory. replaceIconGroup splits the .ico
 * file into images, finds or adds the group, gives each image a resource number, stores the images
 * under those numbers and finally rewrites the group's list. The group and its images are tied
 * together by number alone, so the numbers written into the list must be the ones the images were
 * stored under. Numbers that other groups or languages name are kept out of reach throughout,
 * since images can be shared.
 */
#include "programs/icon_group_replacement.h"

#include "formats/byte_reader.h"
#include "programs/writer_messages.h"
#include "surface/editor_error.h"

#include <QtEndian>
#include <algorithm>
#include <set>

namespace programs {

namespace {

constexpr std::int64_t kIcoHeaderSize = 6;
constexpr std::int64_t kIcoEntrySize = 16;
constexpr std::int64_t kGroupEntrySize = 14;

// `fields` is a view into the .ico file's bytes, which must therefore outlive it, while `bytes` is
// a copy that can be moved into the tree.
struct IcoImage {
    QByteArrayView fields; // width, height, colour count, reserved, planes, depth: 8 bytes
    QByteArray bytes;
};

std::vector<IcoImage> imagesOfIco(const QByteArray& ico) {
    const formats::ByteReader in(ico, surface::messages::iconNotValid());
    const std::int64_t count = in.u16le(4);
    if (in.u16le(0) != 0 || in.u16le(2) != 1 || count == 0)
        throw surface::EditorError(surface::messages::iconNotValid());
    std::vector<IcoImage> images;
    for (std::int64_t i = 0; i < count; ++i) {
        // The directory entry with index 2 starts at 6 + 2 × 16 = 38, so its size is read at 46
        // and its offset at 50.
        const std::int64_t at = kIcoHeaderSize + i * kIcoEntrySize;
        const std::uint32_t size = in.u32le(at + 8);
        const std::uint32_t offset = in.u32le(at + 12);
        if (size == 0)
            throw surface::EditorError(surface::messages::iconNotValid());
        images.push_back({in.slice(at, 8), in.slice(offset, size).toByteArray()});
    }
    return images;
}

// `ids` runs parallel to `images`. A group entry matches a file entry up to the size, then holds a
// 2-byte number in place of the 4-byte offset, which makes 14 bytes instead of 16.
QByteArray groupOf(const std::vector<IcoImage>& images, const std::vector<std::uint16_t>& ids) {
    QByteArray group;
    auto add16 = [&](std::uint16_t v) {
        const std::uint16_t le = qToLittleEndian(v);
        group.append(reinterpret_cast<const char*>(&le), 2);
    };
    add16(0);
    add16(1);
    // The count fits 16 bits because it came from a 16-bit field of the .ico header.
    add16(std::uint16_t(images.size()));
    for (std::size_t i = 0; i < images.size(); ++i) {
        group.append(images[i].fields.data(), 8);
        const std::uint32_t size = qToLittleEndian(std::uint32_t(images[i].bytes.size()));
        group.append(reinterpret_cast<const char*>(&size), 4);
        add16(ids[i]);
    }
    return group;
}

// The reference returned holds only until another entry is inserted into the same list. A new type
// goes in at insertionPlace, which keeps the order of the entries.
ResourceEntry& typeTable(ResourceTable& tree, std::uint16_t type) {
    const ResourceName name{type, {}};
    if (ResourceEntry* found = findEntry(tree.entries, name); found && found->isTable)
        return *found;
    ResourceEntry e;
    e.name = name;
    e.isTable = true;
    const auto at = tree.entries.begin() + std::ptrdiff_t(insertionPlace(tree.entries, name));
    return *tree.entries.insert(at, std::move(e));
}

ResourceEntry languageEntry(std::uint16_t language, QByteArray data, std::uint32_t codePage) {
    ResourceEntry leaf;
    leaf.name.number = language;
    leaf.data = std::move(data);
    leaf.codePage = codePage;
    return leaf;
}

} // namespace

std::vector<std::uint16_t> imagesOfGroup(const QByteArray& group) {
    // The empty message is never shown, as each read is preceded by a has() check. A list cut
    // short gives the numbers of its complete entries.
    const formats::ByteReader in(group, QString());
    std::vector<std::uint16_t> ids;
    if (!in.has(0, kIcoHeaderSize))
        return ids;
    for (std::int64_t i = 0; i < in.u16le(4); ++i) {
        const std::int64_t at = kIcoHeaderSize + i * kGroupEntrySize;
        if (!in.has(at, kGroupEntrySize))
            break;
        ids.push_back(in.u16le(at + 12));
    }
    return ids;
}

std::vector<const ResourceEntry*> listedGroups(const ResourceTable& tree) {
    std::vector<const ResourceEntry*> groups;
    for (const ResourceEntry& type : tree.entries)
        if (type.isTable && type.name.number == kGroupResourceType) {
            for (const ResourceEntry& name : type.table.entries)
                if (name.isTable && !name.table.entries.empty())
                    groups.push_back(&name);
            break;
        }
    return groups;
}

ResourceName replaceIconGroup(ResourceTable& tree, const GroupChoice& choice,
                              const QByteArray& icoFile, const QString& path) {
    const std::vector<IcoImage> images = imagesOfIco(icoFile);
    // Both types made first: adding one moves the other's entry.
    typeTable(tree, kGroupResourceType);
    typeTable(tree, kIconResourceType);
    ResourceEntry& groups = typeTable(tree, kGroupResourceType);
    ResourceEntry& icons = typeTable(tree, kIconResourceType);
    // These pointers lead into the tree's own entries, so they are good only until the group list
    // changes.
    const std::vector<const ResourceEntry*> listed = listedGroups(tree);

    // The group: found by its place or its name, or added under the name.
    ResourceEntry* group = nullptr;
    if (choice.index) {
        // Indexes count from 0 and the message from 1: index 3 with three groups is refused as
        // icon 4.
        if (*choice.index >= listed.size())
            throw surface::EditorError(writer_messages::noIconNumbered(path, *choice.index + 1));
        group = const_cast<ResourceEntry*>(listed[*choice.index]);
    } else if (choice.name) {
        group = findEntry(groups.table.entries, *choice.name);
    }
    if (group && (!group->isTable || group->table.entries.empty()))
        throw surface::EditorError(surface::messages::programNotValid(path));
    if (!group) {
        // The language is taken before the insertion below, which may move the entries that
        // `listed` points to.
        const std::uint16_t language =
            listed.empty() ? 0 : listed.front()->table.entries.front().name.number.value_or(0);
        ResourceEntry added;
        added.name = choice.name.value_or(ResourceName{std::uint16_t(1), {}});
        added.isTable = true;
        // The new language starts with empty data, so it names no former images and all its images
        // get unused numbers.
        added.table.entries.push_back(languageEntry(language, {}, 0));
        const auto at = groups.table.entries.begin() +
                        std::ptrdiff_t(insertionPlace(groups.table.entries, added.name));
        group = &*groups.table.entries.insert(at, std::move(added));
    }
    // Only the first language is rewritten. The reference stays valid to the end because nothing
    // more is inserted into the group list.
    ResourceEntry& leaf = group->table.entries.front();
    if (leaf.isTable)
        throw surface::EditorError(surface::messages::programNotValid(path));

    // The images of every other group and language stay as they are.
    std::set<std::uint16_t> usedElsewhere;
    for (const ResourceEntry& name : groups.table.entries)
        for (const ResourceEntry& language : name.table.entries)
            if (&language != &leaf && !language.isTable)
                for (std::uint16_t id : imagesOfGroup(language.data))
                    usedElsewhere.insert(id);
    // Numbers that this language alone names, in list order and without repeats: a repeated number
    // would make two new images share one resource.
    std::vector<std::uint16_t> reusable;
    for (std::uint16_t id : imagesOfGroup(leaf.data))
        if (!usedElsewhere.count(id) &&
            std::find(reusable.begin(), reusable.end(), id) == reusable.end())
            reusable.push_back(id);

    // Holds the numbers named elsewhere even if no icon resource has them, so a new image cannot
    // turn up in another group by accident.
    std::set<std::uint16_t> taken(usedElsewhere);
    for (const ResourceEntry& e : icons.table.entries)
        if (e.name.number)
            taken.insert(*e.name.number);
    std::vector<std::uint16_t> ids;
    std::uint16_t next = 1;
    // With 3 and 4 reusable and 1 to 4 taken, three images get 3, 4 and 5. The search for unused
    // numbers starts at 1 and carries on from the last one given.
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (i < reusable.size()) {
            ids.push_back(reusable[i]);
            continue;
        }
        // After 65535 the 16-bit counter wraps to 0, which serves as the sign that no number is
        // left and is never given out.
        while (next != 0 && taken.count(next))
            ++next;
        if (next == 0)
            throw surface::EditorError(writer_messages::noImageNumbers(path));
        ids.push_back(next);
        taken.insert(next++);
    }

    const auto language = leaf.name.number.value_or(0);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const ResourceName name{ids[i], {}};
        ResourceEntry* image = findEntry(icons.table.entries, name);
        if (!image) {
            ResourceEntry added;
            added.name = name;
            added.isTable = true;
            const auto at = icons.table.entries.begin() +
                            std::ptrdiff_t(insertionPlace(icons.table.entries, name));
            image = &*icons.table.entries.insert(at, std::move(added));
        }
        // A reused number loses its former contents in every language, leaving just the new image,
        // with the language and code page of the group's entry.
        image->table.entries.clear();
        image->table.entries.push_back(languageEntry(language, images[i].bytes, leaf.codePage));
    }
    // Former images no group names any longer.
    for (std::size_t i = images.size(); i < reusable.size(); ++i) {
        const ResourceName name{reusable[i], {}};
        std::erase_if(icons.table.entries, [&](const ResourceEntry& e) { return e.name == name; });
    }
    leaf.data = groupOf(images, ids);
    return group->name;
}

} // namespace programs
