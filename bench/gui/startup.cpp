// Measures how long programs take from process start until their main window is mapped
// on the X display, and their peak resident memory a moment later (VmHWM). Runs the
// programs in turn, several times, and prints the medians and their ratios.
//
//   bench_startup <runs> <title> <program> <reference title> <reference program>
//
// The first program's figures are divided by the reference's. Linux and X11 only: this
// is a measuring tool, not part of the calculator.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "benchtiming.h"
#include "x11title.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

long PeakRssKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

struct Sample {
    double startupMs = -1;
    long peakKiB = -1;
};

// Starts the program and waits (at most 30 s) for a window with the title to be mapped.
Sample RunOnce(const std::string& program, const std::string& title) {
    Sample sample;
    // The server may still be busy with the previous, killed program: try for a while.
    Display* display = XOpenDisplay(nullptr);
    for (int attempt = 0; display == nullptr && attempt < 100; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        display = XOpenDisplay(nullptr);
    }
    if (display == nullptr) {
        std::fprintf(stderr, "bench_startup: cannot open display\n");
        std::exit(2);
    }
    XSetErrorHandler(IgnoreXError);
    // Without a window manager top-level windows are children of the root window, so
    // their MapNotify events arrive here.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const BenchClock::time_point start = BenchClock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const BenchClock::time_point deadline = start + std::chrono::seconds(30);
    bool mapped = false;
    while (!mapped && BenchClock::now() < deadline) {
        while (!mapped && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && WindowTitle(display, event.xmap.window) == title) {
                sample.startupMs =
                    std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
                mapped = true;
            }
        }
        if (!mapped) {
            pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
            poll(&descriptor, 1, 50);
        }
    }
    if (mapped) {
        // Let the first paint and whatever follows the showing settle, then read the peak.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        sample.peakKiB = PeakRssKiB(pid);
    } else {
        std::fprintf(stderr, "bench_startup: no window \"%s\" from %s\n", title.c_str(),
                     program.c_str());
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    return sample;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: bench_startup <runs> <title> <program> <reference title> "
                             "<reference program>\n");
        return 2;
    }
    const int runs = static_cast<int>(std::clamp(std::strtol(argv[1], nullptr, 10), 1L, 1000L));
    const std::string titles[2] = {argv[2], argv[4]};
    const std::string programs[2] = {argv[3], argv[5]};

    // One unmeasured start of each, so that both find the libraries in the page cache.
    for (int p = 0; p < 2; ++p) {
        RunOnce(programs[p], titles[p]);
    }
    std::vector<double> startupMs[2];
    std::vector<long> peakKiB[2];
    for (int run = 0; run < runs; ++run) {
        for (int p = 0; p < 2; ++p) {
            const Sample sample = RunOnce(programs[p], titles[p]);
            if (sample.startupMs < 0 || sample.peakKiB < 0) {
                return 1;
            }
            startupMs[p].push_back(sample.startupMs);
            peakKiB[p].push_back(sample.peakKiB);
        }
    }
    for (int p = 0; p < 2; ++p) {
        std::printf("%-40s start-up to window mapped: median %7.1f ms (min %7.1f, max %7.1f); "
                    "peak RSS median %ld KiB\n",
                    programs[p].c_str(), Median(startupMs[p]),
                    *std::min_element(startupMs[p].begin(), startupMs[p].end()),
                    *std::max_element(startupMs[p].begin(), startupMs[p].end()),
                    Median(peakKiB[p]));
    }
    std::printf("ratio start-up time (program / bare frame): %.2f\n",
                Median(startupMs[0]) / Median(startupMs[1]));
    std::printf("ratio peak RSS (program / bare frame): %.2f\n",
                static_cast<double>(Median(peakKiB[0])) / static_cast<double>(Median(peakKiB[1])));
    return 0;
}
