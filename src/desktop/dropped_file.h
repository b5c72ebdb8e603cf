#pragma once

#include <QString>
#include <optional>

class QMimeData;

namespace desktop {

// The local file a drag carries, when it carries exactly one and nothing else: several files,
// a folder, an address that is no local file or no address at all give nothing.
std::optional<QString> droppedFile(const QMimeData* data);

} // namespace desktop
