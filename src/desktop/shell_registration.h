#pragma once

#include <QSettings>
#include <memory>

namespace desktop {

// Lets the desktop shell draw thumbnails of .ico files with its own image extractor, written
// at every start. A store that cannot be opened is skipped without a word; a value that cannot
// be written raises "Failed to set data for ''".
void registerThumbnailExtractor(QSettings& classesRoot);

// The per-machine classes store where the platform has one; null elsewhere.
std::unique_ptr<QSettings> openClassesRoot();

} // namespace desktop
