// Runs another program of ours and waits for it: an absolute path and an argument list,
// never a shell; standard input and output go to /dev/null (the program runs hidden).
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct ProcessResult {
    bool started = false;   // the program could be started
    bool timedOut = false;  // it ran past the time-out and was killed
    int exitCode = -1;      // its exit status when it ended by itself, else -1
    // Ended by itself within the time-out with exit status 0.
    bool succeeded() const { return started && !timedOut && exitCode == 0; }
};

// Starts program (absolute path) with args in workingFolder and waits at most timeout; a
// program still running then is killed and reaped. poll, when given, runs between the
// checks of the wait (every few milliseconds), so that a window can repaint meanwhile.
ProcessResult RunProgramAndWait(const std::string& program, const std::vector<std::string>& args,
                                const std::string& workingFolder, std::chrono::milliseconds timeout,
                                const std::function<void()>& poll = {});
