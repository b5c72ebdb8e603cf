#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <vector>

namespace files {

// The calls through which written files reach the disk and their names: the system's, or a
// test's stand-ins that watch in which order they come. Each returns 0 or -1 with errno set.
struct DiskCalls {
    std::function<int(int fd)> syncFile;       // one file's data, or a folder's names
    std::function<int(int fd)> syncFileSystem; // everything on the file system holding fd
    std::function<int(const QByteArray& from, const QByteArray& to)> rename;
};
DiskCalls systemDiskCalls();

// Makes `path` hold exactly `bytes` without ever damaging the file that was there: the bytes go
// to a temporary file in the same folder, which is put on the disk, renamed over the target only
// once complete and removed on any failure; then the folder is put on the disk, so the new file
// survives a power cut once this returns.
// A target that exists and is neither a file nor a folder (a device, a named pipe) is written in
// place and never replaced, and a named pipe only when a reader has it open already: a save
// never waits; a symbolic link is followed and kept.
// Throws "Cannot create file <path>" when the file cannot be made (missing or read-only folder,
// a target that is a folder, a read-only file or a socket) and "Stream write error" when writing
// fails part way (a full disk, a file size limit, a device that refuses the bytes); the error
// carries the system's reason.
void writeFileReplacing(const QString& path, const QByteArray& bytes,
                        const DiskCalls& calls = systemDiskCalls());
// The same for a file whose bytes are `pieces` one after the other: a large file made of a few
// changed bytes and much that is kept is written without being copied whole in memory first.
void writeFileReplacing(const QString& path, std::span<const QByteArrayView> pieces,
                        const DiskCalls& calls = systemDiskCalls());

// Several files written as writeFileReplacing writes one, with the cost of reaching the disk paid
// once for all: each file's bytes go to its temporary file at once; commit() then puts every
// temporary file on the disk in one pass per file system, renames each over its target and puts
// each folder on the disk once. Until commit() no target has changed; a batch dropped without
// commit() removes its temporary files. Targets written in place (devices, pipes) are written by
// add() at once.
class FileBatch {
  public:
    // A named pipe among the targets is waited on until a reader comes when `waitForReader`
    // says so (a command in a pipeline); otherwise one without a reader cannot be created.
    explicit FileBatch(DiskCalls calls = systemDiskCalls(), bool waitForReader = true);
    ~FileBatch();
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;

    // Checks the target and writes the bytes; throws as writeFileReplacing does, leaving the
    // target and the batch's other files as they were.
    void add(const QString& path, const QByteArray& bytes);
    // The same for the bytes of `pieces`, one after the other.
    void add(const QString& path, std::span<const QByteArrayView> pieces);

    // A file of the batch that commit() could not put in place, with the message for it (as
    // writeFileReplacing would throw it); its target was left as it was, or, when only its
    // folder could not be put on the disk, holds the new bytes without the promise of surviving
    // a power cut.
    struct Failure {
        QString path;
        QString message;
        QString reason; // the system's, where it gave one
    };
    // Every file added since the last commit put on the disk and in place; the failures, in the
    // order the files were added.
    std::vector<Failure> commit();

  private:
    struct Staged;
    DiskCalls calls_;
    bool waitForReader_ = true;
    std::vector<std::unique_ptr<Staged>> staged_;
    std::set<quint64> fileSystems_; // those with a staged file kept open, to be synced through
    QHash<QString, quint64> folderFileSystems_;
};

} // namespace files
