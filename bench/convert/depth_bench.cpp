// The converter's full-colour families against ImageMagick's on the same pictures:
// iconedit-convert --sizes LIST --depth 32 over every picture in one process, against
// ImageMagick's mogrify -define icon:auto-resize=LIST over every picture in one process, each
// writing into a folder on the disk and into a folder in memory (tmpfs). Files per second for
// each, medians over the rounds, the order of the programs swapped every round. Then how near
// each program's images come to the picture: for every size, the mean CIEDE2000 difference from
// the picture's area average in linear light (alpha-weighted: each pixel counts as much as the
// average is opaque) and the mean difference in alpha.
//
// Usage: convert_depth_bench [--rounds N] [--sizes LIST] INPUT_FOLDER ICONEDIT_CONVERT
// IMAGEMAGICK_BIN
// The inputs are square pictures (convert_depth_make_inputs); IMAGEMAGICK_BIN is the folder
// holding mogrify (or mogrify-im6.q16).
#include "../startup/process_run.h"
#include "colour/ciede2000.h"
#include "colour/lab_color.h"
#include "formats/ico_full_colour.h"
#include "icon/icon_family.h"
#include "surface/editor_error.h"

#include <QFile>
#include <QImage>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The kernel's RUSAGE_CHILDREN figure is a running total over children that have ended and been
// waited for. A single run's cost is therefore the difference of two readings, the second taken
// after the wait.
double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Processor seconds of the latest run. Each call of timed() overwrites it, so it has to be read
// before another program is started.
double lastCpu = 0;

// Runs one program to its end and returns the seconds on the clock, leaving its processor seconds
// in lastCpu. Start-up of the process is part of both figures.
double timed(const std::vector<std::string>& argv) {
    const double cpu0 = childrenCpuSeconds();
    const double t0 = bench::nowSeconds();
    const int status = bench::finish(bench::start(argv, true));
    const double t = bench::nowSeconds() - t0;
    lastCpu = childrenCpuSeconds() - cpu0;
    // A failed run ends the whole benchmark here, so callers need no error value and no rate is
    // worked out from a broken batch.
    if (status != 0) {
        std::fprintf(stderr, "%s failed with status %d\n", argv[0].c_str(), status);
        std::exit(1);
    }
    return t;
}

// Comma-separated sides, handed as they stand to both programs and split into numbers by main for
// the comparison. Replaced by --sizes.
std::string sizes = "16,24,32,48,256";

// The whole batch goes into one command line, options first, so start-up is paid once however many
// files there are.
double ours(const std::string& program, const std::vector<std::string>& files,
            const fs::path& out) {
    std::vector<std::string> argv{program, "-d", out.string(), "--sizes", sizes, "--depth", "32"};
    argv.insert(argv.end(), files.begin(), files.end());
    return timed(argv);
}

// -path sends the results to another folder and -format ico changes their extension; without them
// mogrify would write over its inputs. The size list is the same one ours() passes, so both
// programs make the same images.
double mogrify(const std::string& program, const std::vector<std::string>& files,
               const fs::path& out) {
    std::vector<std::string> argv{
        program, "-path", out.string(), "-format", "ico", "-define", "icon:auto-resize=" + sizes};
    argv.insert(argv.end(), files.begin(), files.end());
    return timed(argv);
}

// Tries the most specific name first and returns the first that exists in the folder. With none of
// them there the program ends, so the result can be started without a further check.
std::string imageMagick(const fs::path& folder, const std::string& name) {
    for (const std::string& candidate : {name + "-im6.q16", name + "-im6", name})
        if (fs::exists(folder / candidate))
            return (folder / candidate).string();
    std::fprintf(stderr, "no %s in %s\n", name.c_str(), folder.c_str());
    std::exit(1);
}

// Counts regular files directly in the folder, not in folders below it; each test adds 0 or 1.
std::size_t filesIn(const fs::path& folder) {
    std::size_t n = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        n += entry.is_regular_file();
    return n;
}

// sRGB bytes in linear light, from the curve itself.
const std::array<double, 256>& linearTable() {
    // Built on the first call and shared afterwards. Bytes up to 10 (10 / 255 = 0.039) fall on the
    // straight part of the curve, 11 and above on the power part; byte 128 gives about 0.216, far
    // below half the light.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            t[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

// The picture's area average at side × side, worked out plainly in doubles: light weighted by
// alpha and by the share of each source pixel a target pixel covers. Per pixel: linear red,
// green, blue (not weighted) and alpha from 0 to 1.
struct Reference {
    // Row by row, side * side entries, each holding red, green, blue and alpha in that order.
    std::vector<std::array<double, 4>> pixels;
};
Reference referenceOf(const QImage& picture, int side) {
    // The rows are read below as QRgb with colours not yet multiplied by alpha, which is what this
    // format guarantees; the weighting by alpha is then done once, in the sums.
    const QImage in = picture.convertToFormat(QImage::Format_ARGB32);
    const auto& lin = linearTable();
    // The source pixels each target column and row covers, with their shares.
    auto covers = [&](int from) {
        // For 256 source pixels onto 24, target 0 spans 0 to 10.67: pixels 0 to 9 with share 1 and
        // pixel 10 with 0.67. Target 1 starts at 10.67 and takes the remaining 0.33 of pixel 10.
        // When enlarging, a share is simply less than 1. The test s < from keeps rounding at the
        // far edge from reaching past the picture.
        std::vector<std::vector<std::pair<int, double>>> c;
        c.resize(std::size_t(side));
        for (int t = 0; t < side; ++t) {
            const double a = double(t) * from / side, b = double(t + 1) * from / side;
            for (int s = int(std::floor(a)); s < from && s < b; ++s)
                c[std::size_t(t)].emplace_back(s,
                                               std::min<double>(s + 1, b) - std::max<double>(s, a));
        }
        return c;
    };
    // A pixel's share of a target is the product of its column share and its row share, so each
    // axis is worked out once instead of once per target pixel.
    const auto across = covers(in.width()), down = covers(in.height());
    Reference ref;
    ref.pixels.resize(std::size_t(side) * side);
    for (int ty = 0; ty < side; ++ty)
        for (int tx = 0; tx < side; ++tx) {
            double area = 0, alpha = 0, r = 0, g = 0, b = 0;
            for (const auto& [sy, wy] : down[std::size_t(ty)]) {
                const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(sy));
                for (const auto& [sx, wx] : across[std::size_t(tx)]) {
                    const QRgb p = row[sx];
                    // Colour is weighted by area times alpha, so see-through pixels do not tint
                    // the average, while the plain area is summed separately to give the mean
                    // alpha.
                    const double w = wx * wy, a = qAlpha(p) / 255.0;
                    area += w;
                    alpha += w * a;
                    r += w * a * lin[qRed(p)];
                    g += w * a * lin[qGreen(p)];
                    b += w * a * lin[qBlue(p)];
                }
            }
            // Dividing by the alpha sum undoes the weighting. An opaque red pixel and a clear one
            // of equal share give full red at alpha 0.5, not a darker red. A wholly clear area has
            // no colour to divide out and becomes four zeros.
            ref.pixels[std::size_t(ty) * side + tx] =
                alpha > 0 ? std::array<double, 4>{r / alpha, g / alpha, b / alpha, alpha / area}
                          : std::array<double, 4>{0, 0, 0, 0};
        }
    return ref;
}

// Summed alpha-weighted colour difference, the weights, and summed alpha difference (0 … 255).
struct Error {
    // Only sums are kept, so errors of many pictures can be added up first and divided at the end:
    // colour by weight, alpha by pixels.
    double colour = 0, weight = 0, alpha = 0;
    long pixels = 0;
    // The image must be square and of the side the reference was made for, since its width alone
    // sets the index into the reference; main checks the size before calling.
    void add(const Reference& ref, const QImage& image) {
        const int side = image.width();
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const auto& want = ref.pixels[std::size_t(y) * side + x];
                const QRgb got = image.pixel(x, y);
                // Alpha is compared at every pixel, clear ones too, so a program that leaves a
                // haze where the picture is empty is charged for it here.
                alpha += std::abs(want[3] * 255 - qAlpha(got));
                ++pixels;
                // Where the reference is clear there is no colour to compare, and its weight would
                // be 0 anyway.
                if (want[3] <= 0)
                    continue;
                const colour::Lab a =
                    colour::labOf(colour::Linear{float(want[0]), float(want[1]), float(want[2])});
                const colour::Lab b = colour::labOf(colour::linearOf(got));
                // The weight is the reference's alpha, not the image's, so both programs are
                // judged with the same weights.
                colour += want[3] * colour::ciede2000(a, b);
                weight += want[3];
            }
    }
};

// The image of the side that a program wrote with the most bits, or a null image.
QImage deepestOf(const icon::IconFamily& family, int side) {
    // The comparison is strict, so among members of equal depth the first in the family wins. The
    // pointer refers into the family's own list.
    const icon::IconMember* best = nullptr;
    for (const icon::IconMember& m : family.members)
        if (m.isSquareOf(side) && (!best || m.depth > best->depth))
            best = &m;
    // A null image has size 0 x 0, which the caller's size check turns into an error message.
    if (!best)
        return {};
    return formats::decodeIcoImagePixels(best->data);
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 3;
    int i = 1;
    // Options come in pairs of name and value. An unknown name stops the loop and stays among the
    // remaining arguments, where the count of exactly three decides.
    while (i + 1 < argc && argv[i][0] == '-') {
        if (!std::strcmp(argv[i], "--rounds"))
            rounds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--sizes"))
            sizes = argv[i + 1];
        else
            break;
        i += 2;
    }
    if (argc - i != 3 || rounds < 1) {
        std::fprintf(stderr, "usage: convert_depth_bench [--rounds N] [--sizes LIST] "
                             "INPUT_FOLDER ICONEDIT_CONVERT IMAGEMAGICK_BIN\n");
        return 2;
    }
    std::vector<int> sides;
    {
        std::stringstream list(sizes);
        for (std::string part; std::getline(list, part, ',');)
            sides.push_back(std::stoi(part));
    }
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(argv[i]))
        files.push_back(entry.path().string());
    // Directory order is unspecified; sorting gives both programs the same sequence of files in
    // every round.
    std::sort(files.begin(), files.end());
    const std::string iconedit = argv[i + 1];
    const std::string mogrifyProgram = imageMagick(argv[i + 2], "mogrify");
    // The process number keeps runs at the same time apart, which matters because fresh() deletes
    // whatever the folder holds.
    const std::string tag = "convert_depth_bench." + std::to_string(getpid());
    const std::map<std::string, fs::path> places{
        {"disk", fs::temp_directory_path() / tag},
        {"memory", fs::path("/dev/shm") / tag},
    };

    std::map<std::string, std::vector<double>> rates, cpuRates;
    // The run has already finished when this body starts, as its seconds are an argument, so
    // lastCpu still belongs to it. The file count is checked because a program that skipped inputs
    // would otherwise look faster.
    auto measure = [&](const std::string& name, double seconds, const fs::path& out) {
        if (filesIn(out) != files.size()) {
            std::fprintf(stderr, "%s wrote %zu files, not %zu\n", name.c_str(), filesIn(out),
                         files.size());
            std::exit(1);
        }
        rates[name].push_back(double(files.size()) / seconds);
        cpuRates[name].push_back(double(files.size()) / lastCpu);
    };
    // Empties the folder so that old results cannot satisfy the file count, then flushes pending
    // writes before the clock starts.
    auto fresh = [](const fs::path& out) {
        fs::remove_all(out);
        fs::create_directories(out);
        ::sync();
    };
    for (int r = 0; r < rounds; ++r) {
        for (const auto& [place, out] : places)
            for (int k = 0; k < 2; ++k) {
                fresh(out);
                // Even rounds start with iconedit-convert, odd ones with mogrify, so neither
                // always gains from files the other has just brought into the cache.
                if ((r + k) % 2 == 0)
                    measure("iconedit-convert, " + place, ours(iconedit, files, out), out);
                else
                    measure("mogrify, " + place, mogrify(mogrifyProgram, files, out), out);
            }
        std::fprintf(stderr, "round %d/%d:", r + 1, rounds);
        for (const auto& [name, v] : rates)
            std::fprintf(stderr, "  %s %.0f", name.c_str(), v.back());
        std::fprintf(stderr, " files/s\n");
    }

    // Each program's files once more, kept for the comparison with the pictures.
    const fs::path oursOut = places.at("memory").string() + ".ours";
    // Both programs name their output after the input's stem, so each needs a folder of its own.
    const fs::path theirsOut = places.at("memory").string() + ".mogrify";
    fresh(oursOut);
    fresh(theirsOut);
    ours(iconedit, files, oursOut);
    mogrify(mogrifyProgram, files, theirsOut);
    std::map<int, std::pair<Error, Error>> errors; // by side: ours, ImageMagick's
    for (const std::string& f : files) {
        const QImage picture(QString::fromStdString(f));
        const std::string name = fs::path(f).stem().string() + ".ico";
        auto familyIn = [&](const fs::path& folder) {
            QFile file(QString::fromStdString((folder / name).string()));
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "no %s\n", file.fileName().toLocal8Bit().constData());
                std::exit(1);
            }
            return icon::readIcoFamily(file.readAll());
        };
        try {
            const icon::IconFamily a = familyIn(oursOut), b = familyIn(theirsOut);
            for (const int side : sides) {
                // One reference serves both programs, so any difference between their figures
                // comes from their images.
                const Reference ref = referenceOf(picture, side);
                const QImage mine = deepestOf(a, side), theirs = deepestOf(b, side);
                // Catches a missing size as well as a wrong one, and keeps add() within the
                // reference.
                if (mine.size() != QSize(side, side) || theirs.size() != QSize(side, side)) {
                    std::fprintf(stderr, "%s: no %d x %d image\n", name.c_str(), side, side);
                    std::exit(1);
                }
                errors[side].first.add(ref, mine);
                errors[side].second.add(ref, theirs);
            }
        } catch (const surface::EditorError& e) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), qPrintable(e.message()));
            std::exit(1);
        }
    }
    for (const auto& [place, out] : places)
        fs::remove_all(out);
    fs::remove_all(oursOut);
    fs::remove_all(theirsOut);

    std::printf("%zu pictures (PNG with alpha, 256 to 512 square), each made into sizes %s at 32 "
                "bits, median of %d interleaved rounds\n",
                files.size(), sizes.c_str(), rounds);
    std::printf("%-18s %22s %22s %8s\n", "output to", "iconedit-convert", "ImageMagick mogrify",
                "ratio");
    // The keys must be spelt as in the rounds above, or at() throws. A ratio above 1 means
    // iconedit-convert handled more files per unit of time.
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
    std::printf("The same runs per second of processor time (user and system):\n");
    row(cpuRates, "files/cpu-s");
    std::printf("iconedit-convert makes every output durable (on the disk when it exits); "
                "mogrify does not sync.\n\n");
    std::printf("Against the pictures' area average in linear light, per size:\n");
    std::printf("%6s %18s %18s %16s %16s\n", "size", "dE2000 iconedit", "dE2000 mogrify",
                "alpha iconedit", "alpha mogrify");
    // The totals pool pixels rather than averaging the rows: a 256 x 256 image has 65536 pixels
    // against 256 for 16 x 16, so the largest size dominates the last line.
    Error allOurs, allTheirs;
    for (const auto& [side, pair] : errors) {
        const auto& [a, b] = pair;
        std::printf("%6d %18.3f %18.3f %16.3f %16.3f\n", side, a.colour / a.weight,
                    b.colour / b.weight, a.alpha / double(a.pixels), b.alpha / double(b.pixels));
        // The pairs hold pointers, so although each pair is copied by the loop the sums still land
        // in allOurs and allTheirs.
        for (auto [from, into] : {std::pair{&a, &allOurs}, std::pair{&b, &allTheirs}}) {
            into->colour += from->colour;
            into->weight += from->weight;
            into->alpha += from->alpha;
            into->pixels += from->pixels;
        }
    }
    std::printf("%6s %18.3f %18.3f %16.3f %16.3f\n", "all", allOurs.colour / allOurs.weight,
                allTheirs.colour / allTheirs.weight, allOurs.alpha / double(allOurs.pixels),
                allTheirs.alpha / double(allTheirs.pixels));
    std::printf(
        "(mean CIEDE2000 per pixel, alpha-weighted; mean alpha difference from 0 to 255)\n");
    return 0;
}
