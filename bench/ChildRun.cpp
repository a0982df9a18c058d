#include "ChildRun.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

namespace bench {

namespace {
// The high-water mark of a running process's resident memory, in kB (0 when it cannot be read).
double PeakKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb;
        }
        std::getline(status, key);
    }
    return 0;
}

// Reads what the child printed so far from `fd` into `text`; false at its end.
bool ReadSome(int fd, std::string& text) {
    char buffer[4096];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) text.append(buffer, size_t(n));
    return n > 0;
}
}  // namespace

bool ChildRun::Run(const std::string& program, const std::vector<std::string>& args, const std::string& mark) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // A pipe that closes when the child starts the game, so its memory is read only from then on.
    int startedPipe[2];
    if (pipe2(startedPipe, O_CLOEXEC) != 0) return false;
    // The child's standard output, when the mark is looked for in it.
    int outputPipe[2] = {-1, -1};
    if (!mark.empty() && pipe2(outputPipe, O_CLOEXEC) != 0) return false;
    auto started = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(startedPipe[0]);
        int null = open("/dev/null", O_WRONLY);
        dup2(outputPipe[1] >= 0 ? outputPipe[1] : null, 1);
        dup2(null, 2);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // The child's own high-water mark, read while it runs: the one the kernel reports at the exit
    // also counts the pages it shared with this process before it started the game.
    close(startedPipe[1]);
    char byte;
    while (read(startedPipe[0], &byte, 1) > 0) {
    }
    close(startedPipe[0]);
    if (outputPipe[1] >= 0) close(outputPipe[1]);
    int status = 0;
    double peakKb = 0;
    rusage usage{};
    std::string output;
    bool marked = mark.empty();
    for (;;) {
        if (outputPipe[0] >= 0) {
            pollfd ready{outputPipe[0], POLLIN, 0};
            if (poll(&ready, 1, 1) > 0 && !ReadSome(outputPipe[0], output)) {
                close(outputPipe[0]);
                outputPipe[0] = -1;
            }
            if (!marked && output.find(mark) != std::string::npos) {
                markSeconds = elapsed();
                marked = true;
            }
            if (marked) output.clear();
        } else {
            usleep(1000);
        }
        pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) break;
        if (done < 0) return false;
        peakKb = std::max(peakKb, PeakKb(pid));
    }
    seconds = elapsed();
    if (outputPipe[0] >= 0) {
        while (ReadSome(outputPipe[0], output)) {
        }
        close(outputPipe[0]);
        if (!marked && output.find(mark) != std::string::npos) {
            markSeconds = seconds;
            marked = true;
        }
    }
    peakRssMb = peakKb / 1024;
    cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    return marked && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace bench
