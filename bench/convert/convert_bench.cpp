// The converter against ImageMagick on the same batch: iconedit-convert over every file in one
// process, against ImageMagick's mogrify over every file in one process, each writing into a
// folder on the disk and into a folder in memory (tmpfs). Files per second for each, medians over
// the rounds, the order of the programs swapped every round. A second, separate line gives
// ImageMagick's convert started once per file, as a shell loop would call it, over the first
// files of the batch: that figure mostly measures its start-up.
//
// Usage: convert_bench [--rounds N] [--per-file N] [--sizes LIST] INPUT_FOLDER ICONEDIT_CONVERT
// IMAGEMAGICK_BIN
// IMAGEMAGICK_BIN is the folder holding mogrify and convert (or their -im6.q16 names).
#include "../startup/process_run.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool ok(int status, const std::string& what) {
    if (status != 0)
        std::fprintf(stderr, "%s failed with status %d\n", what.c_str(), status);
    return status == 0;
}

// Processor time (user and system) of the children waited for so far.
double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Processor seconds of the last measured run, which a busy machine does not inflate the way it
// inflates the time on the clock.
double lastCpu = 0;

// Seconds for one process over the batch, or -1 when it failed.
double timed(const std::vector<std::string>& argv) {
    const double cpu0 = childrenCpuSeconds();
    const double t0 = bench::nowSeconds();
    const int status = bench::finish(bench::start(argv, true));
    const double t = bench::nowSeconds() - t0;
    lastCpu = childrenCpuSeconds() - cpu0;
    return ok(status, argv[0]) ? t : -1;
}

// --sizes LIST: both programs make a family of those sizes of every input.
std::string sizes;

double ours(const std::string& program, const std::vector<std::string>& files,
            const fs::path& out) {
    std::vector<std::string> argv{program, "-d", out.string()};
    if (!sizes.empty())
        argv.insert(argv.end(), {"--sizes", sizes});
    argv.insert(argv.end(), files.begin(), files.end());
    return timed(argv);
}

double mogrify(const std::string& program, const std::vector<std::string>& files,
               const fs::path& out) {
    std::vector<std::string> argv{program, "-path", out.string(), "-format", "ico"};
    if (!sizes.empty())
        argv.insert(argv.end(), {"-define", "icon:auto-resize=" + sizes});
    argv.insert(argv.end(), files.begin(), files.end());
    return timed(argv);
}

double convertPerFile(const std::string& program, const std::vector<std::string>& files,
                      const fs::path& out) {
    const double cpu0 = childrenCpuSeconds();
    const double t0 = bench::nowSeconds();
    for (const std::string& f : files) {
        const std::string target = (out / fs::path(f).stem()).string() + ".ico";
        std::vector<std::string> argv{program, f};
        if (!sizes.empty())
            argv.insert(argv.end(), {"-define", "icon:auto-resize=" + sizes});
        argv.push_back(target);
        if (!ok(bench::finish(bench::start(argv, true)), program + " " + f))
            return -1;
    }
    lastCpu = childrenCpuSeconds() - cpu0;
    return bench::nowSeconds() - t0;
}

// ImageMagick 6 on Debian names its programs "mogrify-im6.q16"; others name them "mogrify".
std::string imageMagick(const fs::path& folder, const std::string& name) {
    for (const std::string& candidate : {name + "-im6.q16", name + "-im6", name})
        if (fs::exists(folder / candidate))
            return (folder / candidate).string();
    std::fprintf(stderr, "no %s in %s\n", name.c_str(), folder.c_str());
    std::exit(1);
}

std::size_t filesIn(const fs::path& folder) {
    std::size_t n = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        n += entry.is_regular_file();
    return n;
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 3;
    std::size_t perFile = 100;
    int i = 1;
    while (i + 1 < argc && argv[i][0] == '-') {
        if (!std::strcmp(argv[i], "--rounds"))
            rounds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--per-file"))
            perFile = std::size_t(std::atol(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--sizes"))
            sizes = argv[i + 1];
        else
            break;
        i += 2;
    }
    if (argc - i != 3 || rounds < 1) {
        std::fprintf(stderr, "usage: convert_bench [--rounds N] [--per-file N] [--sizes LIST] "
                             "INPUT_FOLDER ICONEDIT_CONVERT IMAGEMAGICK_BIN\n");
        return 2;
    }
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(argv[i]))
        files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    const std::string iconedit = argv[i + 1];
    const std::string mogrifyProgram = imageMagick(argv[i + 2], "mogrify");
    const std::string convertProgram = imageMagick(argv[i + 2], "convert");
    const std::string tag = "convert_bench." + std::to_string(getpid());
    const std::map<std::string, fs::path> places{
        {"disk", fs::temp_directory_path() / tag},
        {"memory", fs::path("/dev/shm") / tag},
    };

    // Rates by "program, place", on the clock and per processor second.
    std::map<std::string, std::vector<double>> rates, cpuRates;
    auto measure = [&](const std::string& name, double seconds, std::size_t count,
                       const fs::path& out) {
        if (seconds < 0)
            std::exit(1);
        if (filesIn(out) != count) {
            std::fprintf(stderr, "%s wrote %zu files, not %zu\n", name.c_str(), filesIn(out),
                         count);
            std::exit(1);
        }
        rates[name].push_back(double(count) / seconds);
        cpuRates[name].push_back(double(count) / lastCpu);
    };
    auto fresh = [](const fs::path& out) {
        fs::remove_all(out);
        fs::create_directories(out);
        ::sync(); // the previous run's writes do not land in this one's time
    };
    const std::vector<std::string> firstFiles(files.begin(),
                                              files.begin() + std::min(perFile, files.size()));
    for (int r = 0; r < rounds; ++r) {
        for (const auto& [place, out] : places) {
            for (int k = 0; k < 2; ++k) {
                fresh(out);
                if ((r + k) % 2 == 0)
                    measure("iconedit-convert, " + place, ours(iconedit, files, out), files.size(),
                            out);
                else
                    measure("mogrify, " + place, mogrify(mogrifyProgram, files, out), files.size(),
                            out);
            }
        }
        if (!firstFiles.empty()) {
            fresh(places.at("disk"));
            measure("convert per file",
                    convertPerFile(convertProgram, firstFiles, places.at("disk")),
                    firstFiles.size(), places.at("disk"));
        }
        std::fprintf(stderr, "round %d/%d:", r + 1, rounds);
        for (const auto& [name, v] : rates)
            std::fprintf(stderr, "  %s %.0f", name.c_str(), v.back());
        std::fprintf(stderr, " files/s\n");
    }
    for (const auto& [place, out] : places)
        fs::remove_all(out);

    std::printf("%zu files (.bmp and .ico, 32 x 32), median of %d interleaved rounds%s%s\n",
                files.size(), rounds, sizes.empty() ? "" : ", each made into sizes ",
                sizes.c_str());
    std::printf("Like with like: one process over the whole batch each.\n");
    std::printf("%-18s %22s %22s %8s\n", "output to", "iconedit-convert", "ImageMagick mogrify",
                "ratio");
    auto row = [&](const std::map<std::string, std::vector<double>>& from, const char* unit) {
        for (const auto& [place, out] : places) {
            const double a = bench::median(from.at("iconedit-convert, " + place));
            const double b = bench::median(from.at("mogrify, " + place));
            const std::string where = place + " " + out.parent_path().string();
            std::printf("%-18s %10.0f %-11s %10.0f %-11s %7.2fx\n", where.c_str(), a, unit, b, unit,
                        a / b);
        }
    };
    row(rates, "files/s");
    std::printf("The same runs per second of processor time (user and system), which a busy "
                "machine\ndoes not inflate:\n");
    row(cpuRates, "files/cpu-s");
    if (!firstFiles.empty())
        std::printf("Not like with like: ImageMagick convert started once per file (%zu files, "
                    "to the disk): %.1f files/s\n",
                    firstFiles.size(), bench::median(rates["convert per file"]));
    std::printf("iconedit-convert makes every output durable (on the disk when it exits); "
                "mogrify does not sync.\n");
    return 0;
}
