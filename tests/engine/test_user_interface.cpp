/*
 * Checks which button counts as the default answer, and that a RecordingUi answers and records the
 * messages sent through Ui() only while it exists.
 */
#include "RecordingUi.h"

#include <gtest/gtest.h>

TEST(UserInterface, DefaultAnswerTakesTheNumberedButton)
{
    EXPECT_EQ(DefaultAnswer(MsgButtons::YesNoCancel, 1), MsgAnswer::Yes);
    EXPECT_EQ(DefaultAnswer(MsgButtons::YesNoCancel, 3), MsgAnswer::Cancel);
    EXPECT_EQ(DefaultAnswer(MsgButtons::YesNo, 2), MsgAnswer::No);
    // A number beyond the last button falls back to the first one.
    EXPECT_EQ(DefaultAnswer(MsgButtons::OkCancel, 9), MsgAnswer::Ok);
}

TEST(UserInterface, RecordingUiIsInstalledForItsLifetime)
{
    {
        RecordingUi ui;
        // An answer queued here is the reply to the message that follows.
        ui.answers.push_back(MsgAnswer::No);
        EXPECT_EQ(Ui().message("Go on?", "Note", MsgIcon::Question, MsgButtons::YesNo), MsgAnswer::No);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Note");
    }
    // The silent default takes over again and answers with the default button.
    EXPECT_EQ(Ui().message("Go on?", "Note", MsgIcon::Question, MsgButtons::YesNo, 2), MsgAnswer::No);
}
