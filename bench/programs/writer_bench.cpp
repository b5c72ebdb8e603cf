// What putting an icon into a program costs: the main icon of a 100 MB program (mostly data
// after its sections, as an installer's) against copying the file as durably, and of a 1 MB
// program against extracting its icon once with wrestool.
#include "files/file_write.h"
#include "programs/program_writer.h"
#include "ratio_reporter.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Stops the whole run when the file can't be opened, so a missing fixture is never timed as an
// empty program.
QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return f.readAll();
}

// Made on the first call and removed with its contents at normal exit. Sources and outputs share
// it, so the copies and the rewrites meet the same file system.
QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// The 64-bit fixture program with `size` bytes in all: its sections, then data.
QString programOf(qint64 size) {
    const QString path = folder().filePath(QStringLiteral("program-%1.exe").arg(size));
    // The size is in the name, so the benchmarks of one size share a single file, built by
    // whichever runs first.
    if (QFile::exists(path))
        return path;
    QByteArray bytes = readAll(QStringLiteral(PROGRAM_FIXTURES_DIR "/pe32plus.exe"));
    // The size asked for must be at least the fixture's own, since the payload only fills the
    // difference.
    QByteArray payload(qsizetype(size - bytes.size()), '\0');
    // Marks the start of each 4096-byte block with the low byte of its number: offset 4096 gets 1,
    // 8192 gets 2, and at 1048576 (block 256) it is 0 again.
    for (qsizetype i = 0; i < payload.size(); i += 4096)
        payload[i] = char(i >> 12);
    QFile f(path);
    // Comparing with the full size catches a short write too, so no truncated program is left for
    // a later benchmark to reuse.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes + payload) != size)
        qFatal("cannot write the program");
    return path;
}

// An icon that fits in the program's resource section: the data after it never moves.
const QByteArray& icon() {
    static const QByteArray ico = readAll(QStringLiteral(ICON_FIXTURES_DIR "/ico_1bit.ico"));
    return ico;
}

constexpr qint64 kLarge = 100 * 1024 * 1024;
constexpr qint64 kSmall = 1024 * 1024;

void BM_Floor_CopyLargeDurably(benchmark::State& state) {
    // Built before the loop, so making the program is not timed.
    const QString from = programOf(kLarge);
    for (auto _ : state)
        files::writeFileReplacing(folder().filePath(QStringLiteral("copy.exe")), readAll(from));
}
// Wall-clock time, because waiting for the disk hardly shows in CPU time; the reporter's ratios
// use real time as well.
BENCHMARK(BM_Floor_CopyLargeDurably)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Floor_PlainCopyLarge(benchmark::State& state) {
    const QString from = programOf(kLarge);
    const QString to = folder().filePath(QStringLiteral("plain.exe"));
    for (auto _ : state) {
        // QFile::copy does not overwrite: without this, every pass after the first would fail at
        // once and time nothing.
        QFile::remove(to);
        QFile::copy(from, to);
    }
}
BENCHMARK(BM_Floor_PlainCopyLarge)->Unit(benchmark::kMillisecond)->UseRealTime();

// The result goes to another file than the source, so each pass starts from the same unchanged
// program.
void BM_ReplaceIconLarge(benchmark::State& state) {
    const QString from = programOf(kLarge);
    for (auto _ : state)
        programs::writeIconIntoProgram(from, icon(), {std::size_t(0), std::nullopt},
                                       programs::Signature::Refuse,
                                       folder().filePath(QStringLiteral("new.exe")));
}
BENCHMARK(BM_ReplaceIconLarge)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Floor_WrestoolSmall(benchmark::State& state) {
    if (QStandardPaths::findExecutable(QStringLiteral("wrestool")).isEmpty()) {
        state.SkipWithError("wrestool is not installed");
        // SkipWithError does not leave the function by itself.
        return;
    }
    const QString from = programOf(kSmall);
    for (auto _ : state) {
        QProcess p;
        p.start(QStringLiteral("wrestool"), {QStringLiteral("-x"), QStringLiteral("--type=14"),
                                             QStringLiteral("--name=APPLE"), from});
        // Blocks until the child ends (30 s at most by default), so its start-up and its work both
        // count.
        p.waitForFinished();
        benchmark::DoNotOptimize(p.readAllStandardOutput());
    }
}
BENCHMARK(BM_Floor_WrestoolSmall)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReplaceIconSmall(benchmark::State& state) {
    const QString from = programOf(kSmall);
    for (auto _ : state)
        programs::writeIconIntoProgram(from, icon(), {std::size_t(0), std::nullopt},
                                       programs::Signature::Refuse,
                                       folder().filePath(QStringLiteral("small.exe")));
}
BENCHMARK(BM_ReplaceIconSmall)->Unit(benchmark::kMillisecond)->UseRealTime();

// The rewrite alone, in memory: what the writer itself adds to reading and writing.
void BM_RewriteLargeInMemory(benchmark::State& state) {
    // Read once outside the loop, which keeps the disk out of the figure.
    const QByteArray program = readAll(programOf(kLarge));
    for (auto _ : state)
        benchmark::DoNotOptimize(programs::programWithIcon(program, QStringLiteral("x.exe"), icon(),
                                                           {std::size_t(0), std::nullopt},
                                                           programs::Signature::Refuse));
}
BENCHMARK(BM_RewriteLargeInMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Operation to floor. UseRealTime adds "/real_time" to the registered names, but the reporter
    // cuts at the slash, so plain names match. A pair whose floor was filtered out of the run gets
    // no ratio line.
    RatioReporter reporter({{"BM_ReplaceIconLarge", "BM_Floor_CopyLargeDurably"},
                            {"BM_RewriteLargeInMemory", "BM_Floor_CopyLargeDurably"},
                            {"BM_Floor_PlainCopyLarge", "BM_Floor_CopyLargeDurably"},
                            {"BM_ReplaceIconSmall", "BM_Floor_WrestoolSmall"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
