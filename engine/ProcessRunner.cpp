/*
 * Starts a program with posix_spawn, then alternates between a non-blocking waitpid, the caller's
 * callback and a short sleep until the program ends or the deadline passes, and turns the outcome
 * into a ProcessResult.
 */
#include "engine/ProcessRunner.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

constexpr auto PollInterval = std::chrono::milliseconds(10);

// Waits for pid until the deadline; true with its status when it ended.
bool WaitUntil(pid_t pid, std::chrono::steady_clock::time_point deadline, int& status,
               const std::function<void()>& poll)
{
    for (;;) {
        // Asked before the deadline is checked, so a program that has already ended counts as
        // finished even if the time is just up.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return true;
        if (done < 0)
            return false;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        // Runs on the calling thread, so a slow callback delays the next check and the deadline
        // with it.
        if (poll)
            poll();
        std::this_thread::sleep_for(PollInterval);
    }
}

} // namespace

ProcessResult RunProgramAndWait(const std::string& program, const std::vector<std::string>& args,
                                const std::string& workingFolder, std::chrono::milliseconds timeout,
                                const std::function<void()>& poll)
{
    ProcessResult result;
    std::vector<char*> argv;
    // argv only borrows the strings' characters; program and args must outlive the spawn call. By
    // convention the first entry is the program itself.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());

    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0)
        return result;
    result.started = true;

    int status = 0;
    if (!WaitUntil(pid, std::chrono::steady_clock::now() + timeout, status, poll)) {
        kill(pid, SIGKILL);
        // Collects the killed process so that it does not remain as a zombie.
        waitpid(pid, &status, 0);
        result.timedOut = true;
        return result;
    }
    // A program ended by a signal keeps exitCode -1, so succeeded() is false although timedOut is
    // not set.
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}
