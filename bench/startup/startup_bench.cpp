// Start-up of the editor against a bare Qt window (the floor), in one X server without a window
// manager: the time from starting a program to its window being mapped, and its resident memory
// a while later. The programs are started in turn, the order rotated every round. Any programs
// after the first two are further references, reported against the floor as well.
//
// Usage: startup_bench [--runs N] [--settle-ms MS] FLOOR EDITOR [OTHER...]
// Needs DISPLAY; scripts/bench-startup.sh gives it its own Xvfb.
#include "process_run.h"

#include <X11/Xlib.h>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <string>
#include <thread>

namespace {

struct Sample {
    double mapSeconds;
    double rssMiB;
};

double rssMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Without a window manager a top-level window is a child of the root window, so its mapping
// arrives as MapNotify on the root's substructure. Menus and tool tips (override-redirect) are
// not the window.
bool waitForMap(Display* display, double deadline) {
    const int fd = ConnectionNumber(display);
    while (bench::nowSeconds() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return true;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 50);
    }
    return false;
}

Sample measure(Display* display, const std::vector<std::string>& argv, int settleMs) {
    XSync(display, True); // drop what earlier programs left
    const double t0 = bench::nowSeconds();
    const pid_t pid = bench::start(argv, true);
    if (!waitForMap(display, t0 + 30)) {
        std::fprintf(stderr, "%s: no window within 30 s\n", argv[0].c_str());
        std::exit(1);
    }
    const double mapped = bench::nowSeconds() - t0;
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const double rss = rssMiB(pid);
    kill(pid, SIGTERM);
    bench::finish(pid);
    return {mapped, rss};
}

} // namespace

int main(int argc, char** argv) {
    int runs = 15;
    int settleMs = 2000;
    int i = 1;
    for (; i + 1 < argc && argv[i][0] == '-'; i += 2) {
        if (!std::strcmp(argv[i], "--runs"))
            runs = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--settle-ms"))
            settleMs = std::atoi(argv[i + 1]);
        else
            break;
    }
    if (argc - i < 2 || runs < 1) {
        std::fprintf(stderr,
                     "usage: startup_bench [--runs N] [--settle-ms MS] FLOOR EDITOR [OTHER...]\n");
        return 2;
    }
    const std::vector<std::string> programs(argv + i, argv + argc);
    const std::size_t count = programs.size();

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_bench: cannot open the display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    // One unmeasured start of each fills the file cache, as on any desktop after the first.
    for (const std::string& p : programs)
        measure(display, {p}, 0);

    std::vector<std::vector<double>> ms(count), rss(count);
    for (int r = 0; r < runs; ++r) {
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t which = (r + k) % count;
            const Sample s = measure(display, {programs[which]}, settleMs);
            ms[which].push_back(s.mapSeconds * 1000);
            rss[which].push_back(s.rssMiB);
        }
        std::fprintf(stderr, "round %d/%d:", r + 1, runs);
        for (std::size_t k = 0; k < count; ++k)
            std::fprintf(stderr, " %.1f ms", ms[k].back());
        std::fprintf(stderr, "\n");
    }
    XCloseDisplay(display);

    std::printf("start to window mapped, %d rotated runs each, RSS %d ms after mapping\n", runs,
                settleMs);
    // "x paired" is the median over rounds of each round's own ratio to the floor, which
    // cancels what slows a whole round down (the machine's other work).
    std::printf("%-28s %10s %8s %8s %9s %9s %9s %10s\n", "program", "median ms", "min", "max",
                "x floor", "x paired", "RSS MiB", "RSS-floor");
    const double floorMs = bench::median(ms[0]);
    const double floorRss = bench::median(rss[0]);
    for (std::size_t k = 0; k < count; ++k) {
        std::vector<double> sorted = ms[k];
        std::sort(sorted.begin(), sorted.end());
        const std::string name = programs[k].substr(programs[k].rfind('/') + 1);
        std::vector<double> paired;
        for (int r = 0; r < runs; ++r)
            paired.push_back(ms[k][r] / ms[0][r]);
        std::printf("%-28s %10.1f %8.1f %8.1f %9.2f %9.2f %9.1f %+10.1f\n", name.c_str(),
                    bench::median(ms[k]), sorted.front(), sorted.back(),
                    bench::median(ms[k]) / floorMs, bench::median(paired), bench::median(rss[k]),
                    bench::median(rss[k]) - floorRss);
    }
    return 0;
}
