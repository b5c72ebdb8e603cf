// Feeds raw bytes to the program and icon library reader as a file it opened, makes every icon's
// .ico file and opens each as opening a file does. Any crash, leak, hang or undefined behaviour
// is a finding; the readers' own errors are the expected answer to bad bytes.
#include "grid/geometry.h"
#include "icon/opened_picture.h"
#include "icon/transfer.h"
#include "programs/program_icons.h"
#include "surface/editor_error.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto device = std::make_unique<QBuffer>();
    device->setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    device->open(QIODevice::ReadOnly);
    try {
        const programs::ProgramIcons icons(std::move(device), QStringLiteral("fuzz.exe"));
        for (std::size_t i = 0; i < icons.count(); ++i) {
            (void)icons.name(i).display();
            try {
                const icon::OpenedPicture picture = icon::openedIcon(icons.icoFile(i));
                surface::Raster imTrans(32, 32), image1(grid::kSize, grid::kSize);
                icon::placeOnTransfer(picture, imTrans, surface::clWhite);
                icon::transferToCells(imTrans, image1);
            } catch (const surface::EditorError&) {
            }
        }
    } catch (const surface::EditorError&) {
    }
    return 0;
}
