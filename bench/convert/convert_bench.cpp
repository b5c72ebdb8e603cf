// The converter against ImageMagick on the same files: iconedit-convert converts the whole list
// in one process, ImageMagick's convert runs once per file, as a script would call it. Reports
// files per second for both, medians over the rounds, the order swapped every round.
//
// Usage: convert_bench [--rounds N] INPUT_FOLDER ICONEDIT_CONVERT IMAGEMAGICK_CONVERT
#include "../startup/process_run.h"

#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

bool ok(int status, const std::string& what) {
    if (status != 0)
        std::fprintf(stderr, "%s failed with status %d\n", what.c_str(), status);
    return status == 0;
}

double ours(const std::string& program, const std::vector<std::string>& files,
            const fs::path& out) {
    std::vector<std::string> argv{program, "-d", out.string()};
    argv.insert(argv.end(), files.begin(), files.end());
    const double t0 = bench::nowSeconds();
    const int status = bench::finish(bench::start(argv));
    const double t = bench::nowSeconds() - t0;
    return ok(status, program) ? t : -1;
}

double theirs(const std::string& program, const std::vector<std::string>& files,
              const fs::path& out) {
    const double t0 = bench::nowSeconds();
    for (const std::string& f : files) {
        const std::string target = (out / fs::path(f).stem()).string() + ".ico";
        if (!ok(bench::finish(bench::start({program, f, target})), program + " " + f))
            return -1;
    }
    return bench::nowSeconds() - t0;
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 3;
    int i = 1;
    if (i + 1 < argc && !std::strcmp(argv[i], "--rounds")) {
        rounds = std::atoi(argv[i + 1]);
        i += 2;
    }
    if (argc - i != 3 || rounds < 1) {
        std::fprintf(stderr, "usage: convert_bench [--rounds N] INPUT_FOLDER ICONEDIT_CONVERT "
                             "IMAGEMAGICK_CONVERT\n");
        return 2;
    }
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(argv[i]))
        files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    const fs::path out = fs::temp_directory_path() / ("convert_bench." + std::to_string(getpid()));

    std::vector<double> oursRate, theirsRate;
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < 2; ++k) {
            const bool oursNow = (r + k) % 2 == 0;
            fs::remove_all(out);
            fs::create_directories(out);
            const double t =
                oursNow ? ours(argv[i + 1], files, out) : theirs(argv[i + 2], files, out);
            if (t < 0)
                return 1;
            (oursNow ? oursRate : theirsRate).push_back(double(files.size()) / t);
        }
        std::fprintf(stderr,
                     "round %d/%d: iconedit-convert %.0f files/s, ImageMagick %.1f files/s\n",
                     r + 1, rounds, oursRate.back(), theirsRate.back());
    }
    fs::remove_all(out);
    const double a = bench::median(oursRate);
    const double b = bench::median(theirsRate);
    std::printf("%zu files (.bmp and .ico, 32 x 32), median of %d interleaved rounds\n",
                files.size(), rounds);
    std::printf("%-44s %10.0f files/s\n", "iconedit-convert, one process for all", a);
    std::printf("%-44s %10.1f files/s\n", "ImageMagick convert, one process per file", b);
    std::printf("iconedit-convert / ImageMagick: %.0fx\n", a / b);
    return 0;
}
