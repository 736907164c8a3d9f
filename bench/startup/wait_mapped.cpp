// Starts a program, waits for its window (a top-level window whose title
// holds the given text) to be mapped on the X display, and prints the
// milliseconds from the start to the map and the program's peak resident
// memory in KiB, read a settle time after the map. Then ends the program.
//   startup_wait_mapped <title text> <settle ms> <program> [arguments...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

bool TitleHolds(Display* d, Window w, const char* text) {
    char* name = nullptr;
    bool holds = false;
    if (XFetchName(d, w, &name) && name) {
        holds = std::strstr(name, text) != nullptr;
        XFree(name);
    }
    return holds;
}

long PeakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <title text> <settle ms> <program> [args...]\n", argv[0]);
        return 2;
    }
    const char* title = argv[1];
    const int settleMs = std::atoi(argv[2]);
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[3], argv + 3);
        std::perror("exec");
        _exit(127);
    }
    double mapped = -1;
    // Ten seconds at most; a program that never shows its window fails.
    while (mapped < 0 && NowMs() - start < 10000) {
        if (!XPending(d)) {
            int status;
            if (waitpid(pid, &status, WNOHANG) == pid) break;
            usleep(200);
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && TitleHolds(d, e.xmap.window, title)) mapped = NowMs() - start;
    }
    if (mapped >= 0) usleep(static_cast<useconds_t>(settleMs) * 1000);
    const long peak = PeakResidentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(d);
    if (mapped < 0) {
        std::fprintf(stderr, "the window \"%s\" was never mapped\n", title);
        return 1;
    }
    std::printf("%.1f %ld\n", mapped, peak);
    return 0;
}
