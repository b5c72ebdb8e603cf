#pragma once

// Windows programs built by the tests from fixtures/writer with mingw-w64, and the tools that
// look at them from outside: wrestool, Debian's python3-pefile, osslsigncode and wine. Each
// tool's absence is a reason to skip, never a failure.
#include "programs_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>

namespace programs_test {

// The sources of the fixture programs; the tests of other folders name where they lie.
inline QString writerFixturePath(const QString& name) {
#ifdef PROGRAM_FIXTURES_DIR
    return QStringLiteral(PROGRAM_FIXTURES_DIR "/writer/") + name;
#else
    return QStringLiteral(FIXTURES_DIR "/writer/") + name;
#endif
}

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline ToolRun
runTool(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
        int timeoutMs = 120000) {
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(program, arguments);
    ToolRun r;
    if (!p.waitForStarted(timeoutMs) || !p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.err = "did not finish: " + p.errorString().toUtf8();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// The first of `tools` that is not installed, or an empty string.
inline QString missingTool(const QStringList& tools) {
    for (const QString& tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return tool;
    return {};
}

// Debian's python3 with its pefile (another python3 first on the path may lack it), or empty.
inline QString pythonWithPefile() {
    static const QString found = [] {
        for (const QString& python :
             {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")})
            if (runTool(python, {"-c", "import pefile"}).exitCode == 0)
                return python;
        return QString();
    }();
    return found;
}

// How a fixture program is built.
struct Build {
    const char* name;
    const char* target; // "x86_64" or "i686"
    bool relocations = true;
    bool noChecksum = false; // the linker's checksum set to 0 after linking
    qsizetype appendedBytes = 0;
    bool resources = true; // false: linked without any resource
};

// The bytes appended after a fixture's last section: a recognisable payload.
inline QByteArray payload(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

// Builds fixtures once per test program, each into a folder of its own.
class FixtureBuilder {
  public:
    static FixtureBuilder& instance() {
        static FixtureBuilder builder;
        return builder;
    }

    // Why fixtures cannot be built here, or an empty string.
    QString unavailable(const Build& build) const {
        const QString target = QString::fromLatin1(build.target);
        const QString tool =
            missingTool({target + "-w64-mingw32-gcc", target + "-w64-mingw32-windres", "wrestool"});
        if (!tool.isEmpty())
            return tool + " is not installed (scripts/deps.sh installs mingw-w64 and icoutils)";
        return {};
    }

    static bool hasPefile() { return !pythonWithPefile().isEmpty(); }

    // The built program's path; fails the test and returns an empty string when a step fails.
    QString program(const Build& build) {
        const QString key = QString::fromLatin1(build.name);
        if (const auto found = built_.find(key); found != built_.end())
            return found->second;
        const QString dir = root_.filePath(key);
        QDir().mkpath(dir);
        for (const char* file : {"fixture.c", "resources.rc", "manifest.xml"})
            QFile::copy(writerFixturePath(QString::fromLatin1(file)), dir + "/" + file);
        for (const char* icon : {"ico_multi_size.ico", "ico_4bit.ico", "ico_16_48.ico"})
            QFile::copy(iconFixturePath(QString::fromLatin1(icon)), dir + "/" + icon);
        const QString target = QString::fromLatin1(build.target);
        const QString object = dir + "/resources.o";
        const QString exe = dir + "/" + key + ".exe";
        ToolRun rc;
        rc.exitCode = 0;
        if (build.resources) {
            rc = runTool(target + "-w64-mingw32-windres",
                         {"-I", dir, dir + "/resources.rc", "-O", "coff", "-o", object});
            EXPECT_EQ(rc.exitCode, 0) << rc.err.toStdString();
        }
        QStringList gcc = {"-s", "-O1", "-o", exe, dir + "/fixture.c", "-lgdi32"};
        if (build.resources)
            gcc << object;
        if (!build.relocations)
            gcc << "-Wl,--disable-dynamicbase,--disable-reloc-section";
        const ToolRun cc = runTool(target + "-w64-mingw32-gcc", gcc);
        EXPECT_EQ(cc.exitCode, 0) << cc.err.toStdString();
        if (rc.exitCode != 0 || cc.exitCode != 0)
            return {};
        if (build.noChecksum) {
            QByteArray bytes = readAll(exe);
            const qsizetype checksumAt = u32(bytes, 0x3C) + 24 + 64;
            put32(bytes, checksumAt, 0);
            QFile f(exe);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        if (build.appendedBytes > 0) {
            QFile f(exe);
            EXPECT_TRUE(f.open(QIODevice::Append));
            f.write(payload(build.appendedBytes));
        }
        built_[key] = exe;
        return exe;
    }

    // A folder for a test's own files, kept until the test program ends.
    QString scratch(const QString& name) {
        const QString dir = root_.filePath("scratch-" + name);
        QDir().mkpath(dir);
        return dir;
    }

  private:
    QTemporaryDir root_;
    std::map<QString, QString> built_;
};

// What pefile says of a program: "checksum ok" or "checksum wrong", then its warnings, one a
// line; the headers hold together when no warning follows.
inline ToolRun pefileReport(const QString& path) {
    return runTool(pythonWithPefile(),
                   {"-c",
                    "import pefile, sys\n"
                    "pe = pefile.PE(sys.argv[1])\n"
                    "print('checksum ok' if pe.verify_checksum() else 'checksum wrong')\n"
                    "last = max(pe.sections, key=lambda s: s.VirtualAddress)\n"
                    "a = pe.OPTIONAL_HEADER.SectionAlignment\n"
                    "end = (last.VirtualAddress + last.Misc_VirtualSize + a - 1) // a * a\n"
                    "if end != pe.OPTIONAL_HEADER.SizeOfImage: print('size of image')\n"
                    "for w in pe.get_warnings(): print(w)\n",
                    path});
}

// Runs Windows programs under wine in a prefix of this test program's own.
class Wine {
  public:
    static Wine& instance() {
        static Wine wine;
        return wine;
    }
    // Why wine cannot run programs here, or an empty string.
    QString unavailable() const {
        if (!missingTool({"wine"}).isEmpty())
            return "wine is not installed (scripts/deps.sh installs wine64)";
        return {};
    }
    ToolRun run(const QString& exe, const QStringList& arguments = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("WINEPREFIX", prefix_.path());
        env.insert("WINEDEBUG", "-all");
        env.insert("WINEDLLOVERRIDES", "mscoree,mshtml=");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        return runTool("wine", QStringList{exe} + arguments, env, 240000);
    }

    ~Wine() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("WINEPREFIX", prefix_.path());
        if (unavailable().isEmpty())
            runTool("wineserver", {"-k"}, env, 30000);
    }

  private:
    QTemporaryDir prefix_;
};

} // namespace programs_test
