// Stops a test program whose current case has not ended within a time limit (a modal dialog
// nobody answers, a loop that never ends): it names the case, so the run's output says which
// one hung, and ends the program with a failure instead of leaving it to the run's time-out.
// ORVA_TEST_CASE_TIMEOUT sets the limit in seconds (120 by default, 0 switches it off).
// RunAllTests also fails a program whose filter selects no case.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class CaseWatchdog : public ::testing::EmptyTestEventListener {
public:
    CaseWatchdog() : limit_(LimitFromEnvironment())
    {
        if (limit_.count() > 0)
            thread_ = std::thread([this] { watch(); });
    }
    ~CaseWatchdog() override
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable())
            thread_.join();
    }
    CaseWatchdog(const CaseWatchdog&) = delete;
    CaseWatchdog& operator=(const CaseWatchdog&) = delete;

    void OnTestStart(const ::testing::TestInfo& info) override
    {
        std::lock_guard lock(mutex_);
        current_ = std::string(info.test_suite_name()) + "." + info.name();
        started_ = Clock::now();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        std::lock_guard lock(mutex_);
        current_.clear();
    }

    // Runs every case of the program under the watchdog. A filter that selects no case fails
    // the program: a run that tested nothing must not report success.
    static int RunAllTests()
    {
        CaseWatchdog watchdog;
        auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
        listeners.Append(&watchdog);
        const int result = RUN_ALL_TESTS();
        listeners.Release(&watchdog);
        if (::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
            std::fprintf(stdout, "[  FAILED  ] No test case matches the filter '%s'\n",
                         GTEST_FLAG_GET(filter).c_str());
            return EXIT_FAILURE;
        }
        return result;
    }

private:
    using Clock = std::chrono::steady_clock;

    static std::chrono::seconds LimitFromEnvironment()
    {
        const char* text = std::getenv("ORVA_TEST_CASE_TIMEOUT");
        return std::chrono::seconds(text && *text ? std::atoi(text) : 120);
    }

    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (!current_.empty() && Clock::now() - started_ > limit_) {
                std::fprintf(stdout, "[  TIMEOUT ] %s has not ended after %lld s: the program stops\n",
                             current_.c_str(), static_cast<long long>(limit_.count()));
                std::fflush(stdout);
                std::_Exit(EXIT_FAILURE);
            }
            wake_.wait_for(lock, std::chrono::seconds(1));
        }
    }

    std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string current_;
    Clock::time_point started_;
    bool stopping_ = false;
    std::thread thread_;
};
