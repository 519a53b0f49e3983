// What the project, experimental-data and record files and the own file dialog use of other
// subsystems: the substance database, the model window, the project information, the
// engine's correlated vapour-pressure constants and the calculation record.
//
// Their procedures are reached through the hooks of ProjectServices, which start out pointing
// at the real procedures; the two that open windows do nothing until the main program
// connects them. Tests point any of them at fakes.
#pragma once

#include "calculation/ProtocolRecords.h"
#include "curves/CurveData.h"
#include "engine/DatabaseIndex.h"
#include "engine/SubstanceLookup.h"
#include "substance/SubstanceDatabase.h"
#include "common/ShellData.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

struct ProjectServices {
    // Opens a database of version 6 or 7 and builds its index (LoadDatabaseFile); on failure
    // nothing changes.
    std::function<void(int version, const std::string& path, bool& notFound, bool& failed)> loadDatabaseFile;
    // Makes substance index of the open database current (SelectSubstance).
    std::function<void(int& index, bool& failed)> selectSubstance;
    // Reads the CAS numbers and display names of a database file without opening it; false
    // when it is missing, unreadable or holds no substance.
    std::function<bool(int version, const std::string& path, DatabaseCatalog& catalog)> readDatabaseCatalog;
    // Correlated constants of vapour-pressure equation 6, 7 or 8 for the current substance
    // (EstimateVaporPressureCoefficients with Tc and pc in single precision and Tb).
    std::function<void(int vpEqNo, float tc, float pc, float tb)> estimateVaporPressureCoefficients;
    // Shows the model window and presses its hidden apply button (cmdOKModell).
    std::function<void()> applyModelChoice;
    // Shows the project information (mdiORVA.mnuProjectStatus_Click).
    std::function<void()> showProjectInformation;
    // The model summary line of the record file (ModelSummary).
    std::function<std::string()> modelSummary;
    // Before a project replaces the experimental-data rows: rows that no file holds are
    // offered for saving; false when the user cancels.
    std::function<bool()> offerToSaveExpData;
};

// The installed services; every hook is set.
ProjectServices& ProjectDeps();
