#include "programs/program_icons.h"

#include "files/input_file.h"
#include "formats/byte_reader.h"
#include "programs/icon_group.h"
#include "programs/ne_resources.h"
#include "programs/pe_resources.h"

namespace programs {

using surface::EditorError;
namespace messages = surface::messages;

namespace {

constexpr std::int64_t kDosHeaderSize = 64;
constexpr std::int64_t kNewHeaderPointerAt = 0x3C;

IconResources readIconResources(const ByteSource& file) {
    const QByteArray dos = file.read(0, std::min(kDosHeaderSize, file.size()));
    if (dos.size() < kDosHeaderSize)
        throw file.damaged();
    const formats::ByteReader in(dos, file.damaged().message());
    const std::int64_t newHeader = in.u32le(kNewHeaderPointerAt);
    const QByteArray signature = file.readUpTo(newHeader, 4);
    if (signature.size() < 2)
        throw file.damaged();
    if (signature == QByteArrayView("PE\0\0", 4))
        return readPeIconResources(file, newHeader);
    if (signature.startsWith("NE"))
        return readNeIconResources(file, newHeader);
    // A DOS program, or a kind of program that holds no Windows icons.
    return {};
}

} // namespace

// The initialisers depend on the order in which the members are declared: the source is built on
// the device, and the list is read through the source.
ProgramIcons::ProgramIcons(std::unique_ptr<QIODevice> device, const QString& path)
    : device_(std::move(device)), source_(std::make_unique<ByteSource>(*device_, path)),
      resources_(readIconResources(*source_)) {
    if (resources_.groups.empty())
        throw EditorError(messages::noIconsIn(path));
}

ProgramIcons ProgramIcons::openFile(const QString& path) {
    files::InputFile input = files::InputFile::open(path);
    return ProgramIcons(input.takeDevice(), path);
}

const ResourceName& ProgramIcons::name(std::size_t index) const {
    return resources_.groups.at(index).name;
}

QByteArray ProgramIcons::icoFile(std::size_t index) const {
    // An index out of range makes at() throw std::out_of_range, not an EditorError.
    const std::optional<FileBlock>& block = resources_.groups.at(index).block;
    if (!block)
        throw source_->damaged();
    return icoFileOfGroup(*source_, resources_, *block);
}

} // namespace programs
