#pragma once

#include "programs/byte_source.h"
#include "programs/icon_resources.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>
#include <optional>

namespace programs {

// The icons of a Windows program or library (PE32, PE32+) or of a 16-bit program or icon
// library (NE), listed from the headers and the resource directory; each icon's bytes are read
// only when asked for.
class ProgramIcons {
  public:
    // Reads from `device` (open for reading, seekable; kept for icoFile). `path` names the file
    // in messages. Throws the damaged-file message for headers, tables or a resource directory
    // that do not hold together, "The file <path> holds no icons" when it has no icon group
    // (a DOS program among them), and "Stream read error" when reading fails.
    ProgramIcons(std::unique_ptr<QIODevice> device, const QString& path);

    // Opens the file at `path` as above, as files::InputFile::open opens it, with its errors.
    static ProgramIcons openFile(const QString& path);

    std::size_t count() const { return resources_.groups.size(); }
    // The icon's resource name or number, for lists ("Icon 3 of 184: MAINICON").
    const ResourceName& name(std::size_t index) const;
    // The .ico file that the icon's group describes (icon_group.h), with its errors.
    QByteArray icoFile(std::size_t index) const;

  private:
    std::unique_ptr<QIODevice> device_;
    std::unique_ptr<ByteSource> source_;
    IconResources resources_;
};

} // namespace programs
