/*
 * Lets the user choose whether the last session is restored at program start, and keeps the choice
 * in the shared RestoreOption. A click on an option stores it at once, so closing the window
 * without the button does not undo it.
 */
#include "mixture_tool/frmBenchOptions.h"

#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/Twips.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Bench9 {

frmBenchOptions::frmBenchOptions(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle("Options");
    setAttribute(Qt::WA_DeleteOnClose);
    fraStart = new QGroupBox("Restore the last session ...", this);
    optStart[0] = new QRadioButton("... when program is starting", fraStart);
    optStart[1] = new QRadioButton("... via green button \"load last session\"", fraStart);
    auto* options = new QVBoxLayout(fraStart);
    for (int i = 0; i < 2; ++i) {
        options->addWidget(optStart[i]);
        connect(optStart[i], &QRadioButton::clicked, this, [this, i] { optStart_Click(i); });
    }
    cmdApply = new QPushButton("Apply, Close", this);
    connect(cmdApply, &QPushButton::clicked, this, &frmBenchOptions::cmdApply_Click);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraStart);
    layout->addWidget(cmdApply, 0, Qt::AlignHCenter);
    // The window follows the size its layout asks for, so it adapts when the bold caption changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Form_Load();
}

void frmBenchOptions::Form_Load()
{
    // Only 0 restores at start; any other stored value acts as 1.
    optStart[RestoreOption == 0 ? 0 : 1]->setChecked(true);
    showSelectedBold();
}

void frmBenchOptions::showSelectedBold()
{
    for (QRadioButton* option : optStart) {
        QFont font = option->font();
        font.setBold(option->isChecked());
        option->setFont(font);
    }
}

void frmBenchOptions::optStart_Click(int index)
{
    RestoreOption = index;
    optStart[index]->setChecked(true);
    showSelectedBold();
}

void frmBenchOptions::cmdApply_Click()
{
    // Storing again matters when no option was clicked: a stored 5 is shown as option 1, and this
    // line turns it into 1.
    RestoreOption = optStart[0]->isChecked() ? 0 : 1;
    showSelectedBold();
    close();
}

} // namespace Bench9
