// Launches a program and watches the X server until the program's window is
// mapped and shows its picture; prints the times from launch to both.
//
//   xstart_probe --points X,Y[;X,Y...] [--expect RRGGBB[,RRGGBB...]]
//                [--settle MS] [--timeout MS] -- PROGRAM [ARGUMENTS]
//
// The points are window-relative. With --expect the window counts as painted
// once every point shows its expected colour. Without it (calibration) the
// probe waits --settle milliseconds after the window is mapped and reports the
// colours it then sees, and those it saw when the window was first mapped.
//
// Output, one line on stdout:
//   pid=N window=0xW x=X y=Y mapped_ms=F painted_ms=F cpu_ms=F colours=C,... first=C,...
// cpu_ms is the CPU time the program had used when it was seen painted.
// The probe then stays until the program ends (the caller ends it), so the
// caller can measure the running program and the probe reaps it. On a timeout
// or an early exit of the program it kills the program and exits with 1.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct TPoint {
    int X, Y;
};

[[noreturn]] void Usage() {
    std::fprintf(stderr, "usage: xstart_probe --points X,Y[;X,Y...] [--expect RRGGBB,...] "
                         "[--settle MS] [--timeout MS] -- PROGRAM [ARGUMENTS]\n");
    std::exit(2);
}

std::vector<TPoint> ParsePoints(const char* text) {
    std::vector<TPoint> points;
    std::string rest = text;
    while (!rest.empty()) {
        const auto end = rest.find(';');
        const std::string item = rest.substr(0, end);
        TPoint p{};
        if (std::sscanf(item.c_str(), "%d,%d", &p.X, &p.Y) != 2) Usage();
        points.push_back(p);
        rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
    }
    return points;
}

std::vector<unsigned long> ParseColours(const char* text) {
    std::vector<unsigned long> colours;
    std::string rest = text;
    while (!rest.empty()) {
        const auto end = rest.find(',');
        colours.push_back(std::strtoul(rest.substr(0, end).c_str(), nullptr, 16));
        rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
    }
    return colours;
}

// A window may vanish between two requests: errors are expected and ignored.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// The managed top-level window that belongs to the process, or None.
Window FindWindow(Display* dpy, Window root, pid_t pid) {
    const Atom clientList = XInternAtom(dpy, "_NET_CLIENT_LIST", False);
    const Atom wmPid = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    Window found = None;
    if (XGetWindowProperty(dpy, root, clientList, 0, 4096, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        const auto* windows = reinterpret_cast<const Window*>(data);
        for (unsigned long i = 0; i < count && found == None; ++i) {
            unsigned char* value = nullptr;
            unsigned long n;
            if (XGetWindowProperty(dpy, windows[i], wmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                                   &n, &after, &value) == Success &&
                value) {
                if (n == 1 && *reinterpret_cast<const unsigned long*>(value) == (unsigned long)pid)
                    found = windows[i];
                XFree(value);
            }
        }
        XFree(data);
    }
    return found;
}

bool Viewable(Display* dpy, Window w) {
    XWindowAttributes attr;
    return XGetWindowAttributes(dpy, w, &attr) && attr.map_state == IsViewable;
}

// What the screen shows at each point of the window; false when it cannot tell.
bool Sample(Display* dpy, Window root, Window w, const std::vector<TPoint>& points,
            std::vector<unsigned long>& colours, int& originX, int& originY) {
    Window child;
    if (!XTranslateCoordinates(dpy, w, root, 0, 0, &originX, &originY, &child)) return false;
    colours.clear();
    for (const TPoint& p : points) {
        XImage* image =
            XGetImage(dpy, root, originX + p.X, originY + p.Y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return false;
        colours.push_back(XGetPixel(image, 0, 0) & 0xFFFFFF);
        XDestroyImage(image);
    }
    return true;
}

std::string Hex(const std::vector<unsigned long>& colours) {
    std::string s;
    char buffer[8];
    for (unsigned long c : colours) {
        std::snprintf(buffer, sizeof buffer, "%06lx", c);
        if (!s.empty()) s += ',';
        s += buffer;
    }
    return s;
}

// CPU time the process's threads have used so far, from the scheduler's
// statistics (nanoseconds, unlike the clock ticks of /proc/PID/stat).
double CpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.') continue;
            if (FILE* f = std::fopen((tasks + '/' + entry->d_name + "/schedstat").c_str(), "r")) {
                unsigned long long ns = 0;
                if (std::fscanf(f, "%llu", &ns) == 1) total += ns / 1e6;
                std::fclose(f);
            }
        }
        closedir(dir);
    }
    return total;
}

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

[[noreturn]] void Fail(pid_t pid, const char* why) {
    std::fprintf(stderr, "xstart_probe: %s\n", why);
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    std::exit(1);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<TPoint> points;
    std::vector<unsigned long> expect;
    int settleMs = 1500, timeoutMs = 10000;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") break;
        if (i + 1 >= argc) Usage();
        if (arg == "--points")
            points = ParsePoints(argv[++i]);
        else if (arg == "--expect")
            expect = ParseColours(argv[++i]);
        else if (arg == "--settle")
            settleMs = std::atoi(argv[++i]);
        else if (arg == "--timeout")
            timeoutMs = std::atoi(argv[++i]);
        else
            Usage();
    }
    if (i + 1 >= argc || points.empty() || (!expect.empty() && expect.size() != points.size()))
        Usage();
    char** program = argv + i + 1;

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) Fail(0, "cannot open the display");
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(dpy);

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    if (const int e = posix_spawn(&pid, program[0], nullptr, nullptr, program, environ); e != 0) {
        errno = e;
        std::perror(program[0]);
        return 1;
    }

    Window window = None;
    Clock::time_point mapped{}, painted{};
    std::vector<unsigned long> seen, first;
    int x = 0, y = 0;
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (Ms(start, now) > timeoutMs) Fail(pid, "timed out");
        if (waitpid(pid, nullptr, WNOHANG) == pid) Fail(0, "the program ended before painting");

        if (window == None) window = FindWindow(dpy, root, pid);
        if (window != None && mapped == Clock::time_point{} && Viewable(dpy, window)) {
            mapped = Clock::now();
            Sample(dpy, root, window, points, first, x, y);
        }
        if (mapped != Clock::time_point{}) {
            if (expect.empty()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
                if (!Sample(dpy, root, window, points, seen, x, y)) Fail(pid, "cannot read");
                break;
            }
            if (Sample(dpy, root, window, points, seen, x, y) && seen == expect) {
                painted = Clock::now();
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const double cpu = CpuMs(pid);
    XCloseDisplay(dpy);

    std::printf("pid=%d window=0x%lx x=%d y=%d mapped_ms=%.2f painted_ms=%.2f cpu_ms=%.2f "
                "colours=%s first=%s\n",
                int(pid), window, x, y, Ms(start, mapped),
                painted == Clock::time_point{} ? -1.0 : Ms(start, painted), cpu, Hex(seen).c_str(),
                Hex(first).c_str());
    std::fflush(stdout);
    waitpid(pid, nullptr, 0);
    return 0;
}
