// Helpers of the model-window tests: the sample database opened as the program's database,
// a substance of it made current, the model selection at its start values, and a recorder
// of the status panels.
#pragma once

#include "RecordingUi.h"
#include "engine/DatabaseIndex.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "substance/ModelWindowServices.h"
#include "substance/SubstanceDatabase.h"
#include "substance/frmQModell.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include <map>
#include <string>

inline void ResetModelSelection()
{
    EosNo = -1;
    VpEqNo = 0;
    VpEqCode.clear();
    DhvMethod = 0;
    CpIdForm = 0;
    VirialMode = false;
    GlobalConcept = true;
    WatsonExponent = 0;
}

// Opens the sample database built beside the programs, with its English names.
inline void OpenSampleDatabase()
{
    EnglishNames = true;
    bool notFound = false, failed = false;
    LoadDatabaseFile(7, std::string(ORVA_BINARY_DIR) + "/SUBSTANC.Q07", notFound, failed);
    ASSERT_FALSE(notFound);
    ASSERT_FALSE(failed);
}

inline void SelectSampleSubstance(int index)
{
    CurSubstIndex = index;
    bool failed = false;
    SelectSubstance(CurSubstIndex, failed);
}

// Records what the windows write into the main window's status panels.
class StatusPanels {
public:
    StatusPanels()
    {
        ModelServices.setStatusPanel = [this](int panel, const std::string& text) { texts[panel] = text; };
    }
    ~StatusPanels() { ModelServices = {}; }
    std::map<int, std::string> texts;
};

// Chooses the entry with this text as the user does (the list's activation).
inline void Choose(QComboBox* list, const std::string& text)
{
    const int index = list->findText(QString::fromStdString(text));
    ASSERT_GE(index, 0) << text;
    list->setCurrentIndex(index);
    emit list->activated(index);
}

inline std::vector<std::string> Entries(const QComboBox* list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list->count(); ++i)
        entries.push_back(list->itemText(i).toStdString());
    return entries;
}
