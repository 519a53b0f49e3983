// Answers to the design dialog's colour and font dialogs, for the design tests.
#pragma once

#include "ModalAnswer.h"
#include "diagram2d_design/DesignDialogs.h"

#include <QColorDialog>
#include <QFontDialog>

namespace graph2d_test {

// Answers the next colour dialog with the colour, after checking its preset.
inline void ChooseColour(QColor preset, QColor chosen)
{
    AnswerNextModal([preset, chosen](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->currentColor(), preset);
        dialog->setCurrentColor(chosen);
        dialog->accept();
    });
}

// Answers the next font dialog with the font and colour; seen receives what it started from.
inline void ChooseFont(const QFont& font, ChartColor colour, FontChoice* seen = nullptr)
{
    AnswerNextModal([font, colour, seen](QWidget* modal) {
        auto* dialog = qobject_cast<FontColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        if (seen)
            *seen = dialog->choice();
        dialog->fonts()->setCurrentFont(font);
        dialog->setColor(colour);
        dialog->accept();
    });
}

// Closes the next modal dialog without a choice.
inline void CancelNextDialog()
{
    AnswerNextModal([](QWidget* modal) { ASSERT_NE(modal, nullptr); });
}

} // namespace graph2d_test
