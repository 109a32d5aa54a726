// Times one start of a program as a whole process on the X display in DISPLAY: from just before
// it is started until a top-level window with the given title is mapped, its resident memory
// then, and again once it has gone idle (no processor time used for 300 ms). The program is then
// ended. Prints one line of JSON:
//
//     StartTimer "Hestwick Kelvoran - Main Menu" build/bin/hestwick
//     {"mapped_ms": 143.2, "rss_mapped_kb": 41236, "idle_ms": 171.0, "rss_idle_kb": 41312}

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1.0e6;
}

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// User and system time of the process, in clock ticks.
long processorTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::strtol(field.c_str(), nullptr, 10);
        if (i == 15) {
            stime = std::strtol(field.c_str(), nullptr, 10);
            break;
        }
    }
    return utime + stime;
}

bool hasTitle(Display *display, Window window, const char *title)
{
    char *name = nullptr;
    bool same = false;
    if (XFetchName(display, window, &name) && name) {
        same = std::strcmp(name, title) == 0;
        XFree(name);
    }
    return same;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: StartTimer <window title> <program> [arguments...]\n");
        return 2;
    }
    const char *title = argv[1];
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "StartTimer: cannot open the display named by DISPLAY\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    const double started = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        std::perror("StartTimer: exec");
        _exit(127);
    }

    double mapped = -1;
    const int fd = ConnectionNumber(display);
    while (mapped < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && hasTitle(display, event.xmap.window, title)) {
                mapped = nowMs() - started;
                break;
            }
        }
        if (mapped >= 0)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "StartTimer: the program ended before its window was mapped\n");
            return 1;
        }
        if (nowMs() - started > 60000) {
            std::fprintf(stderr, "StartTimer: no window \"%s\" within a minute\n", title);
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return 1;
        }
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, 20);
    }
    const long rssMapped = residentKb(child);

    // Idle: the processor time stops moving for 300 ms (at most 10 s after the map).
    long ticks = processorTicks(child);
    double lastBusy = nowMs();
    while (nowMs() - lastBusy < 300 && nowMs() - started < mapped + 10000) {
        usleep(10000);
        const long now = processorTicks(child);
        if (now != ticks) {
            ticks = now;
            lastBusy = nowMs();
        }
    }
    const double idle = lastBusy - started;
    const long rssIdle = residentKb(child);

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    std::printf("{\"mapped_ms\": %.1f, \"rss_mapped_kb\": %ld, \"idle_ms\": %.1f, \"rss_idle_kb\": %ld}\n", mapped,
                rssMapped, idle, rssIdle);
    return 0;
}
