// A file the tool cannot save where the user typed it: the message names the file and the
// system's reason, for the record of results and for a session.
#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/frmDruckblatt.h"
#include "mixture_tool/frmGemische.h"

#include "ProgramDialogs.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Bench9;

namespace {

class FailedSaves : public ProgramDialogsTest {
protected:
    // The file name typed into the save dialog, then the message confirmed: what it said.
    std::string messageAfterSaving(const std::function<void()>& save, const QString& typed)
    {
        const std::vector<ShownDialog> shown = withDialogs(save, {{typed, EnterKey}, EnterPressed});
        return shown.size() == 2 ? shown[1].text : std::string();
    }
    std::string missingFolderFile(const char* name) const
    {
        return folder.filePath(QStringLiteral("missing/") + QString::fromLatin1(name)).toStdString();
    }
};

TEST_F(FailedSaves, InAFolderThatDoesNotExistNamesTheFileAndTheReason)
{
    ComponentCount = 2;
    frame->menuItem("mnuKonz(1)")->trigger();
    auto* mixture = qobject_cast<frmGemische*>(frame->mixtureWindow());
    ASSERT_NE(mixture, nullptr);
    TypeInto(mixture->txtMolmasse[1], "18");
    TypeInto(mixture->txtMolmasse[2], "46");
    TypeInto(mixture->txtVorgabe[1], "40");
    PressKey(EnterKey.key, EnterKey.text);
    ClickInto(mixture->cmdDruckblatt);
    settle();
    frmDruckblatt* record = frame->recordWindow();
    ASSERT_NE(record, nullptr);

    const std::string noFolder = "No file can be created in its folder: No such file or directory";
    EXPECT_EQ(messageAfterSaving([&] { ClickInto(record->cmdFile); },
                                 QString::fromStdString(missingFolderFile("record.TXT"))),
              "The file " + missingFolderFile("record.TXT") + " cannot be saved.\r\n" + noFolder);
    EXPECT_EQ(messageAfterSaving([this] { frame->toolbarButton(6)->trigger(); },
                                 QString::fromStdString(missingFolderFile("mix.BN2"))),
              "The file " + missingFolderFile("mix.BN2") + " cannot be saved.\r\n" + noFolder);
}

} // namespace
