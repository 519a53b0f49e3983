/*
 * Checks that a label given a number, a format and a unit turns them into text at reading time,
 * and that a new ResultView starts with its design values.
 */
#include "calculation/ResultView.h"

#include "RecordingUi.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultView, NumberCaptionIsWrittenWhenRead)
{
    RecordingUi ui;
    ViewLabel label{"T ="};
    EXPECT_EQ(label.caption(), "T =");
    label.setNumberCaption("T = ", 300, "###0.000 K");
    EXPECT_EQ(label.caption(), "T = 300.000 K");
    label.setNumberCaption("rho = ", 1.25, "###0.0###", " kg/m^3");
    // Changed after the caption was set, yet 1.25 must read 1,25; the format's two unused places
    // drop out.
    ui.separator = ',';
    EXPECT_EQ(label.caption(), "rho = 1,25 kg/m^3"); // the locale's separator
    label.setNumberCaption("p = ", 5, "####0.000 kPa");
    label.setCaption("no p in this data set");
    EXPECT_EQ(label.caption(), "no p in this data set");
}

TEST(ResultView, DesignValues)
{
    const ResultView view;
    EXPECT_EQ(view.lblLphase.caption(), " L-phase");
    EXPECT_EQ(view.lblGleich.caption(), "identical with");
    EXPECT_EQ(view.Liste.background, Colours::White);
    EXPECT_EQ(view.co1.fontSize, 8);
}

} // namespace
