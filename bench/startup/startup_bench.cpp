// Start-up of the editor against a bare Qt window (the floor) and the same window with one label,
// in one X server without a window manager. For each program started: the time from starting it
// to its window being mapped, to its first complete frame (the first time the window shows what
// it still shows when the memory is read), its resident memory a while after the start, and the
// time from asking its window to close to the process having ended.
//
// Three cases, each its own table: the empty window at 100 % and at 200 % (QT_SCALE_FACTOR=2),
// and with an icon family named at start (the references are given the same argument, which
// they ignore). The programs of a case are started in turn, the order rotated every round, and
// the cases take turns within a round, so that what slows the machine down meets them alike.
//
// Usage: startup_bench [--runs N] [--settle-ms MS] [--family FILE.ico] FLOOR LABEL EDITOR...
// Needs DISPLAY (a screen that holds the widest window whole: 2560 × 1600 does); and the MIT-SHM
// extension, through which the window is photographed. scripts/bench-startup.sh gives it its
// own Xvfb.
#include "process_run.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <thread>

namespace {

struct Sample {
    double mapMs = 0;
    double frameMs = 0; // NaN when the window still changed after the polling stopped
    double rssMiB = 0;
    double closeMs = 0;
};

struct Case {
    std::string name;
    std::vector<std::string> environment; // NAME=value added to this process's own
    std::vector<std::string> arguments;   // after the program's path
    std::vector<std::size_t> programs;    // indices into the programs given
};

double rssMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// A window that went away between two requests is no failure of ours.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// Without a window manager a top-level window is a child of the root window, so its mapping
// arrives as MapNotify on the root's substructure. Menus and tool tips (override-redirect) are
// not the window.
std::optional<Window> waitForMap(Display* display, double deadline) {
    const int fd = ConnectionNumber(display);
    while (bench::nowSeconds() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return event.xmap.window;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 50);
    }
    return std::nullopt;
}

// Photographs a window through shared memory, which costs the server one copy and no socket
// traffic: cheap enough to ask for every millisecond.
class Camera {
  public:
    Camera(Display* display, Window window) : display_(display), window_(window) {}
    ~Camera() { release(); }
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // The window's pixels now, with its size in front; empty when it cannot be read.
    std::vector<char> shoot() {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display_, window_, &attributes) ||
            attributes.map_state != IsViewable)
            return {};
        if (!image_ || image_->width != attributes.width || image_->height != attributes.height)
            allocate(attributes);
        if (!image_ || !XShmGetImage(display_, window_, image_, 0, 0, AllPlanes))
            return {};
        const std::size_t bytes = std::size_t(image_->bytes_per_line) * image_->height;
        std::vector<char> frame(2 * sizeof(int) + bytes);
        std::memcpy(frame.data(), &image_->width, sizeof(int));
        std::memcpy(frame.data() + sizeof(int), &image_->height, sizeof(int));
        std::memcpy(frame.data() + 2 * sizeof(int), image_->data, bytes);
        return frame;
    }

  private:
    void allocate(const XWindowAttributes& attributes) {
        release();
        image_ = XShmCreateImage(display_, attributes.visual, unsigned(attributes.depth), ZPixmap,
                                 nullptr, &segment_, unsigned(attributes.width),
                                 unsigned(attributes.height));
        if (!image_)
            return;
        segment_.shmid = shmget(IPC_PRIVATE, std::size_t(image_->bytes_per_line) * image_->height,
                                IPC_CREAT | 0600);
        segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = False;
        XShmAttach(display_, &segment_);
        XSync(display_, False);
        shmctl(segment_.shmid, IPC_RMID, nullptr); // gone once both sides let go
        attached_ = true;
    }

    void release() {
        if (!image_)
            return;
        if (attached_) {
            XShmDetach(display_, &segment_);
            XSync(display_, False);
            shmdt(segment_.shmaddr);
        }
        image_->data = nullptr;
        XDestroyImage(image_);
        image_ = nullptr;
        attached_ = false;
    }

    Display* display_;
    Window window_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool attached_ = false;
};

// Asks the window to close as a window manager's close button does.
void requestClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Polls for the process's end; milliseconds from now, or NaN when it was killed after 5 s.
double waitForExit(pid_t pid) {
    const double start = bench::nowSeconds();
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (bench::nowSeconds() - start > 5) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return std::nan("");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return (bench::nowSeconds() - start) * 1000;
}

Sample measure(Display* display, const std::vector<std::string>& argv,
               const std::vector<std::string>& environment, int settleMs) {
    XSync(display, True); // drop what earlier programs left
    const double t0 = bench::nowSeconds();
    const pid_t pid = bench::start(argv, true, environment);
    const std::optional<Window> window = waitForMap(display, t0 + 30);
    if (!window) {
        std::fprintf(stderr, "%s: no window within 30 s\n", argv[0].c_str());
        std::exit(1);
    }
    Sample sample;
    sample.mapMs = (bench::nowSeconds() - t0) * 1000;

    // Every distinct picture the window shows, with when it was first seen. Polling stops a
    // while after the last change (and not before a second), to leave the machine to the
    // program until the memory is read.
    Camera camera(display, *window);
    std::vector<std::pair<double, std::vector<char>>> frames;
    double lastChange = bench::nowSeconds();
    for (;;) {
        const double now = bench::nowSeconds();
        if (now - t0 > double(settleMs) / 1000 ||
            (now - t0 > 1.0 && now - lastChange > 0.4 && !frames.empty()))
            break;
        std::vector<char> frame = camera.shoot();
        if (!frame.empty() && (frames.empty() || frames.back().second != frame)) {
            frames.emplace_back((bench::nowSeconds() - t0) * 1000, std::move(frame));
            lastChange = now;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double settle = t0 + double(settleMs) / 1000;
    while (bench::nowSeconds() < settle)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    sample.rssMiB = rssMiB(pid);
    const std::vector<char> last = camera.shoot();
    sample.frameMs = std::nan("");
    for (const auto& [ms, frame] : frames)
        if (frame == last) {
            sample.frameMs = ms;
            break;
        }

    requestClose(display, *window);
    sample.closeMs = waitForExit(pid);
    return sample;
}

std::string baseName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// The median of a figure over rounds, NaNs (no figure) left out.
double medianOf(const std::vector<double>& values) {
    std::vector<double> known;
    for (double v : values)
        if (!std::isnan(v))
            known.push_back(v);
    return bench::median(known);
}

} // namespace

int main(int argc, char** argv) {
    int runs = 10;
    int settleMs = 3000;
    std::string family;
    int i = 1;
    for (; i + 1 < argc && argv[i][0] == '-'; i += 2) {
        if (!std::strcmp(argv[i], "--runs"))
            runs = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--settle-ms"))
            settleMs = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--family"))
            family = argv[i + 1];
        else
            break;
    }
    if (argc - i < 3 || runs < 1 || settleMs < 1000) {
        std::fprintf(stderr, "usage: startup_bench [--runs N] [--settle-ms MS (>= 1000)] "
                             "[--family FILE.ico] FLOOR LABEL EDITOR...\n");
        return 2;
    }
    const std::vector<std::string> programs(argv + i, argv + argc);
    constexpr std::size_t kLabel = 1;

    std::vector<Case> cases;
    std::vector<std::size_t> all;
    for (std::size_t k = 0; k < programs.size(); ++k)
        all.push_back(k);
    std::vector<std::size_t> withoutFloor(all.begin() + 1, all.end());
    cases.push_back({"empty window, 100 %", {}, {}, all});
    cases.push_back({"empty window, 200 %", {"QT_SCALE_FACTOR=2"}, {}, withoutFloor});
    if (!family.empty())
        cases.push_back({"family named at start, 100 %", {}, {family}, withoutFloor});

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_bench: cannot open the display\n");
        return 1;
    }
    if (!XShmQueryExtension(display)) {
        std::fprintf(stderr, "startup_bench: the display has no MIT-SHM\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    const auto argvOf = [&](const Case& c, std::size_t program) {
        std::vector<std::string> argv{programs[program]};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        return argv;
    };
    // One unmeasured start of each fills the file cache, as on any desktop after the first.
    for (const Case& c : cases)
        for (std::size_t program : c.programs)
            measure(display, argvOf(c, program), c.environment, 1000);

    // samples[case][program][round]
    std::vector<std::vector<std::vector<Sample>>> samples(cases.size());
    for (std::size_t c = 0; c < cases.size(); ++c)
        samples[c].resize(programs.size());
    for (int r = 0; r < runs; ++r) {
        std::fprintf(stderr, "round %d/%d, first frames:", r + 1, runs);
        for (std::size_t cc = 0; cc < cases.size(); ++cc) {
            const std::size_t c = (std::size_t(r) + cc) % cases.size();
            const Case& now = cases[c];
            const std::size_t count = now.programs.size();
            for (std::size_t k = 0; k < count; ++k) {
                const std::size_t program = now.programs[(std::size_t(r) + k) % count];
                samples[c][program].push_back(
                    measure(display, argvOf(now, program), now.environment, settleMs));
            }
        }
        for (std::size_t c = 0; c < cases.size(); ++c) {
            std::fprintf(stderr, " |");
            for (std::size_t program : cases[c].programs)
                std::fprintf(stderr, " %.1f", samples[c][program].back().frameMs);
        }
        std::fprintf(stderr, " ms\n");
    }
    XCloseDisplay(display);

    // "x label" is the median over rounds of each round's own ratio to the label window, and
    // "-label" the median of each round's own difference: both cancel what slows a whole round
    // down (the machine's other work).
    std::printf("%d rotated runs each; RSS %d ms after the start; close: from the window's close "
                "request to the process's end\n",
                runs, settleMs);
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const Case& now = cases[c];
        std::printf("\n%s\n", now.name.c_str());
        std::printf("%-28s %9s %9s %8s %9s %9s %9s %9s %9s\n", "program", "frame ms", "x label",
                    "map ms", "-label", "x label", "RSS MiB", "-label", "close ms");
        const std::vector<Sample>& label = samples[c][kLabel];
        for (std::size_t program : now.programs) {
            const std::vector<Sample>& mine = samples[c][program];
            std::vector<double> frame, map, rss, close, frameRatio, mapDiff, mapRatio, rssDiff;
            for (std::size_t r = 0; r < mine.size(); ++r) {
                frame.push_back(mine[r].frameMs);
                map.push_back(mine[r].mapMs);
                rss.push_back(mine[r].rssMiB);
                close.push_back(mine[r].closeMs);
                frameRatio.push_back(mine[r].frameMs / label[r].frameMs);
                mapDiff.push_back(mine[r].mapMs - label[r].mapMs);
                mapRatio.push_back(mine[r].mapMs / label[r].mapMs);
                rssDiff.push_back(mine[r].rssMiB - label[r].rssMiB);
            }
            std::size_t unknown = 0;
            for (double f : frame)
                unknown += std::isnan(f) ? 1 : 0;
            std::printf("%-28s %9.1f %9.2f %8.1f %+9.1f %9.2f %9.1f %+9.2f %9.1f%s\n",
                        baseName(programs[program]).c_str(), medianOf(frame), medianOf(frameRatio),
                        medianOf(map), medianOf(mapDiff), medianOf(mapRatio), medianOf(rss),
                        medianOf(rssDiff), medianOf(close),
                        unknown ? ("  (" + std::to_string(unknown) +
                                   " runs still changing after the polling stopped)")
                                      .c_str()
                                : "");
        }
    }
    return 0;
}
