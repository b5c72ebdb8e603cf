// What the icon chooser costs: listing and drawing every icon of a library of 200 icons (about
// 14 MB), and opening one of them, each against reading the whole file once.
#include "icon/transfer.h"
#include "icon_library.h"
#include "programs/file_icons.h"
#include "programs/program_icons.h"
#include "ratio_reporter.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString libraryPath() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("library.icl"));
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write(makeIconLibrary(200)) < 0)
            qFatal("cannot write the library");
        return p;
    }();
    return path;
}

void BM_Floor_ReadFile(benchmark::State& state) {
    for (auto _ : state) {
        QFile f(libraryPath());
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
}
BENCHMARK(BM_Floor_ReadFile)->Unit(benchmark::kMillisecond);

// Every icon read, decoded and drawn as the chooser shows it.
void BM_ListAndDrawAll(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<programs::FileIcon> icons = programs::readFileIcons(libraryPath());
        if (icons.size() != 200)
            state.SkipWithError("not 200 icons");
        for (const programs::FileIcon& icon : icons)
            benchmark::DoNotOptimize(icon::cellsPictureOf(icon.picture, surface::clWhite));
    }
}
BENCHMARK(BM_ListAndDrawAll)->Unit(benchmark::kMillisecond);

void BM_OpenOneIcon(benchmark::State& state) {
    for (auto _ : state) {
        const programs::ProgramIcons icons = programs::ProgramIcons::openFile(libraryPath());
        benchmark::DoNotOptimize(icon::openedIcon(icons.icoFile(150)));
    }
}
BENCHMARK(BM_OpenOneIcon)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(
        {{"BM_ListAndDrawAll", "BM_Floor_ReadFile"}, {"BM_OpenOneIcon", "BM_Floor_ReadFile"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
