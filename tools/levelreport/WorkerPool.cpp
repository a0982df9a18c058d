/*
 * Runs each job in a forked child process, a limited number at a time, and returns the results in
 * the order of the jobs. A child writes its result to a JSON file and exits; the parent polls for
 * ended children, reads their files and starts the next jobs. A crash in one job therefore costs
 * only that job's result, which then carries an error text.
 */
#include "WorkerPool.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "engine/data/Json.h"

namespace mr {

namespace {

// The file a worker writes its result to (named by the pool's own process).
std::string ResultFile(const std::string& dir, pid_t pool, size_t job) {
    return dir + "/result-" + std::to_string(pool) + "-" + std::to_string(job) + ".json";
}

// What the worker left, or a result naming what went wrong.
TrialResult Collect(const std::string& file, int status) {
    TrialResult r;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    Json j;
    // The file decides, not the exit status: a complete result is taken however the worker ended.
    if (in && ParseJson(text.str(), j) && TrialResult::FromJson(j, r)) {
        std::remove(file.c_str());
        return r;
    }
    if (WIFSIGNALED(status)) r.error = "the game died (signal " + std::to_string(WTERMSIG(status)) + ")";
    else r.error = "the worker gave no result (exit " + std::to_string(WEXITSTATUS(status)) + ")";
    return r;
}

}  // namespace

std::vector<TrialResult> WorkerPool::Run(const std::vector<std::function<TrialResult()>>& jobs) const {
    std::vector<TrialResult> results(jobs.size());
    struct Running { size_t job; std::chrono::steady_clock::time_point since; };
    std::map<pid_t, Running> running;
    size_t next = 0;
    const pid_t pool = getpid();
    // Empties the output buffers before forking, or each child would inherit the pending text and
    // print it again.
    std::fflush(nullptr);
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && int(running.size()) < workers) {
            const pid_t pid = fork();
            if (pid == 0) {
                TrialResult r = jobs[next]();
                std::ofstream out(ResultFile(workDir, pool, next));
                out << ToJsonLine(r.ToJson());
                // Closing flushes the file, so a failed write shows in the stream's state and in
                // the exit code.
                out.close();
                std::fflush(nullptr);
                // Leaves without running the exit handlers and static destructors copied from the
                // parent.
                _exit(out ? 0 : 1);
            }
            if (pid < 0) {
                results[next].error = "no worker process could be started";
            } else {
                running[pid] = {next, std::chrono::steady_clock::now()};
            }
            ++next;
        }
        int status = 0;
        // Does not block, so the time limits below are still checked while workers run.
        const pid_t done = waitpid(-1, &status, WNOHANG);
        if (done > 0 && running.count(done)) {
            const size_t job = running[done].job;
            results[job] = Collect(ResultFile(workDir, pool, job), status);
            running.erase(done);
            // Goes straight back to fill the free place, without the pause.
            continue;
        }
        // A killed worker stays in the map until a later waitpid reaps it; without a complete file
        // its error names signal 9.
        for (auto& [pid, r] : running)
            if (std::chrono::steady_clock::now() - r.since > std::chrono::seconds(timeoutSeconds)) kill(pid, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return results;
}

}  // namespace mr
