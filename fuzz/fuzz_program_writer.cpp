// Feeds raw bytes to the icon writer as a program: an icon is put into it as its first group
// and as a new named one, and each program written is read back. Any crash, leak, hang or
// undefined behaviour is a finding, and so is a written program whose group does not read back
// as the icon; the writer's own refusals are the expected answer to bad bytes.
#include "programs/program_icons.h"
#include "programs/program_writer.h"
#include "surface/editor_error.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// An icon of one 1 x 1 image: the writer reads its directory, never its pixels.
QByteArray smallIcon() {
    QByteArray image(40 + 4 + 4, '\0');
    image[0] = 40;
    image[4] = 1;
    image[8] = 2;
    image[12] = 1;
    image[14] = 32;
    QByteArray ico("\0\0\1\0\1\0\1\1\0\0\1\0\x20\0", 14);
    const auto size = std::uint32_t(image.size());
    for (int i = 0; i < 4; ++i)
        ico.append(char(size >> (8 * i)));
    ico.append("\x16\0\0\0", 4);
    return ico + image;
}

void checkReadsBack(const programs::ProgramWithIcon& written, const QByteArray& ico) {
    auto device = std::make_unique<QBuffer>();
    device->setData(written.bytes);
    device->open(QIODevice::ReadOnly);
    const programs::ProgramIcons icons(std::move(device), QStringLiteral("fuzz.exe"));
    for (std::size_t i = 0; i < icons.count(); ++i)
        if (icons.name(i) == written.group) {
            if (icons.icoFile(i) != ico)
                std::abort();
            return;
        }
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QByteArray ico = smallIcon();
    const QByteArray program(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const programs::GroupChoice choices[] = {
        {std::size_t(0), std::nullopt},
        {std::nullopt, programs::ResourceName{std::nullopt, QStringLiteral("FUZZ")}},
    };
    for (const programs::GroupChoice& choice : choices) {
        try {
            checkReadsBack(programs::programWithIcon(program, QStringLiteral("fuzz.exe"), ico,
                                                     choice, programs::Signature::Remove),
                           ico);
        } catch (const surface::EditorError&) {
        }
    }
    return 0;
}
