#pragma once

// Targets that are not files, made for a test in its own folder: a named pipe, a device node, a
// socket. Making a device node needs a right a test may not have; the callers skip then.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace icon_test {

// A named pipe whose reading end is open (without waiting for a writer), so that a writer is
// not held up and what it writes can be read back once it is done.
class NamedPipe {
  public:
    explicit NamedPipe(const QString& path) {
        const QByteArray native = QFile::encodeName(path);
        if (::mkfifo(native.constData(), 0644) == 0)
            fd_ = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~NamedPipe() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool made() const { return fd_ >= 0; }
    // Everything written so far.
    QByteArray readAvailable() {
        QByteArray all;
        char buf[4096];
        for (ssize_t n; (n = ::read(fd_, buf, sizeof buf)) > 0;)
            all.append(buf, n);
        return all;
    }

  private:
    int fd_ = -1;
};

// The kernel's memory devices by minor number: null takes every byte, full refuses every byte
// as a full disk does.
constexpr int kNullDevice = 3;
constexpr int kFullDevice = 7;

// A character device node at `path` for one of them. False when this process may not make one,
// or may not open it where it was made (a folder mounted without devices).
inline bool makeDeviceNode(const QString& path, int minor) {
    const QByteArray native = QFile::encodeName(path);
    if (::mknod(native.constData(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        return false;
    const int fd = ::open(native.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// A listening Unix socket at `path`, for as long as this lives.
class SocketFile {
  public:
    explicit SocketFile(const QString& path) {
        const QByteArray native = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (native.size() >= static_cast<qsizetype>(sizeof address.sun_path))
            return;
        std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ >= 0 &&
            ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~SocketFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    SocketFile(const SocketFile&) = delete;
    SocketFile& operator=(const SocketFile&) = delete;
    bool made() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// What is at `path`, its links not followed.
inline std::string nodeKind(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "nothing";
    if (S_ISREG(st.st_mode))
        return "file";
    if (S_ISLNK(st.st_mode))
        return "link";
    if (S_ISFIFO(st.st_mode))
        return "pipe";
    if (S_ISCHR(st.st_mode))
        return "character device " + std::to_string(major(st.st_rdev)) + "," +
               std::to_string(minor(st.st_rdev));
    if (S_ISSOCK(st.st_mode))
        return "socket";
    if (S_ISDIR(st.st_mode))
        return "folder";
    return "other";
}

// Every byte into `fd`, then closes it; with the system's calls alone, since Qt's objects on a
// thread Qt did not start leave thread data behind that the leak checker counts.
inline void writeAllAndClose(int fd, const QByteArray& bytes) {
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + at, std::size_t(bytes.size() - at));
        if (n <= 0)
            break;
        at += n;
    }
    ::close(fd);
}

// Writes `bytes` into the named pipe at `path` from a thread of its own, once a reader opens it.
class PipeWriter {
  public:
    PipeWriter(const QString& path, QByteArray bytes)
        : thread_([native = QFile::encodeName(path), bytes = std::move(bytes)] {
              const int fd = ::open(native.constData(), O_WRONLY | O_CLOEXEC);
              if (fd >= 0)
                  writeAllAndClose(fd, bytes);
          }) {}
    ~PipeWriter() { join(); }
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;
    // Waits until every byte is written or the pipe is closed.
    void join() {
        if (thread_.joinable())
            thread_.join();
    }

  private:
    std::thread thread_;
};

} // namespace icon_test
