// Fixture of the window tests: the main window started in a fresh program folder, with the
// real tool windows and the messages answered by a recording user.
#pragma once

#include "mixture_tool/MDIBench9.h"
#include "mixture_tool/ToolWindows.h"

#include "RecordingBenchUi.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Bench9::RegisterToolWindows();
        frame = std::make_unique<Bench9::MDIBench9>(folder.path());
        frame->show();
    }
    void TearDown() override
    {
        frame.reset();
        Bench9::MDIBench9::setMolarMassWindowFactory(nullptr);
        Bench9::MDIBench9::setMixtureWindowFactory(nullptr);
    }

    QTemporaryDir folder;
    RecordingBenchUi ui;
    std::unique_ptr<Bench9::MDIBench9> frame;
};
