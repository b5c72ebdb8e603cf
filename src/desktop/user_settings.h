#pragma once

#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

namespace desktop {

// What a start takes from the per-user store; a value absent here was not applied.
struct StoredSettings {
    std::optional<int> formtop;
    std::optional<int> formleft;
    std::optional<QString> initialDir;
};

// The per-user store, created empty on the first run. Null when it cannot be opened.
std::unique_ptr<QSettings> openUserSettings();

// Reads "formtop", "formleft" and "InitialDir" in that order and stops silently at the first
// value that is missing or of the wrong kind; a missing "InitialDir" reads as empty.
StoredSettings readUserSettings(QSettings& store);

// Writes "InitialDir", "formtop" and "formleft" in that order, each made durable before the
// next; the first that fails raises "Failed to set data for '<name>'", the earlier ones stay.
void writeUserSettings(QSettings& store, const QString& initialDir, int top, int left);
// Writes "InitialDir" alone, made durable; a failure raises as above. The stored "formtop" and
// "formleft" stay as they are.
void writeInitialDir(QSettings& store, const QString& initialDir);

// The way of reducing a picture's colours chosen last (an index, as Dialogs::chooseReduction
// counts them), stored as "Reduction"; nothing when none is stored or it is no index below
// `count`.
std::optional<std::size_t> readReduction(QSettings& store, std::size_t count);
// Stores it, made durable; a failure raises as above.
void writeReduction(QSettings& store, std::size_t index);

// Whether the second tool column was shown when last asked for ("MoreTools"); false when nothing
// is stored. Shown is stored as true, hidden by taking the value away again.
bool readMoreTools(QSettings& store);
void writeMoreTools(QSettings& store, bool shown);

} // namespace desktop
