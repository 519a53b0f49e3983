// Test environment of the project, data-file and file-dialog suites: a temporary program
// folder, the recording user interface, fake substance databases behind ProjectDeps(), a
// fixed date and the program-wide values these files touch back at their start values.
#pragma once

#include "RecordingUi.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "shell/ExpDataFile.h"
#include "common/FilePaths.h"
#include "shell/ProjectDependencies.h"
#include "common/TextFile.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// Gives project-file tests a program without real databases: SetUp points the services of
// ProjectDeps() at lambdas that answer from the in-memory map, and TearDown puts the former
// services back. Code under test and test share the program-wide variables, so both start and end
// with ResetProjectState(). A test registers a database with addDatabase(), may make it the open
// one with open(), and then picks a substance with select(), which needs an open database. Reading
// a catalog leaves the program-wide lists alone, whereas loading a database file goes through
// open() and replaces them.
struct FakeSubstance {
    std::string cas, names;
    double tc = 0, pc = 0;
    float tb = 0;
};

inline void ResetProjectState()
{
    // EosNo -1 stands for no equation of state chosen; 0 is a valid choice, the ideal gas.
    EosNo = -1; VpEqNo = 0; VpEqCode.clear(); DhvMethod = 0; CpIdForm = 0; GlobalConcept = true;
    WatsonExponent = 0; IsoT = IsoP = IsoV = 0; EnergyFactor = 1; VolumeUnit = 0; EnergyUnit = 0;
    OptCurveTpRestricted = true; PointsPerCurve = 500; CsvSeparator = ";"; RefMode = 1; RefH = RefS = 0;
    RefT = 298.15f; RefP = 0; AmbientT = 298.15; AmbientP = 101.325; ProcessLine.RangeVar = 0; FitYColumn = 1;
    OptSaveIsoValues = false; ProjectComment.clear(); ProjectPath.clear(); ProjectFileName.clear();
    ProjectFileTitle.clear(); ProjectExpDataFile.clear(); IsLastSession = false; DbLoaded = false; DbVersion = 0;
    // Substances count from 1, so the empty lists keep one blank element at index 0 while
    // SubstCount is 0.
    DbFileQ06.clear(); DbFileQ07.clear(); SubstCount = 0; SubstNames.assign(1, ""); SubstCasNumbers.assign(1, "");
    CurSubstIndex = 0; CurSubstance = SubstanceRecord{}; ExpData.assign(2, ExpDataRec{}); ExpDataCount = 0;
    ExpDataFile.clear(); ExpDataComment.clear(); ExpDataDate.clear(); ExpDataCasNo.clear();
    ExpDataSubstance.clear(); ExpDataFileTitle.clear(); CurDataRow = 0; ProtocolRecords.assign(1, {});
    ProtocolCount = 0; RecordPending = false; RecordFileName.clear();
}

class ProjectEnvironment : public ::testing::Test {
protected:
    QTemporaryDir dir;
    RecordingUi ui;
    // Copied while the fixture is constructed, before SetUp overwrites the services.
    ProjectServices saved = ProjectDeps();
    // Each entry pairs the database version with its substances. The key has no folder, so any
    // path ending in a registered name finds it.
    std::map<std::string, std::pair<int, std::vector<FakeSubstance>>> databases; // by file name
    // Counts calls of the loadDatabaseFile service; a test calling open() directly leaves it at 0.
    int databaseOpens = 0;
    int catalogReads = 0;
    // The equation numbers passed to the vapor pressure estimate, in call order; nothing is
    // computed.
    std::vector<int> estimates;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ui.folder = dir.path().toStdString();
        ResetProjectState();
        // Saved projects carry the date, so a byte comparison with a stored file needs a fixed
        // day.
        FixToday(QDate(2026, 12, 16));
        // German writes a decimal comma, so number text formed with the default locale would
        // differ from the decimal points the tests expect.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ProjectServices& s = ProjectDeps();
        s.readDatabaseCatalog = [this](int version, const std::string& path, DatabaseCatalog& catalog) {
            ++catalogReads;
            const auto it = databases.find(FileNameOfPath(path));
            // A known name with another version counts as not found, and the catalog stays as it
            // was.
            if (it == databases.end() || it->second.first != version)
                return false;
            // The blank first element keeps catalog positions equal to substance indexes.
            catalog.casNumbers.assign(1, "");
            catalog.names.assign(1, "");
            for (const FakeSubstance& f : it->second.second) {
                catalog.casNumbers.push_back(f.cas);
                catalog.names.push_back(f.names);
            }
            return true;
        };
        s.loadDatabaseFile = [this](int version, const std::string& path, bool& notFound, bool& failed) {
            ++databaseOpens;
            failed = false;
            // An unknown name and a wrong version both come back as notFound; failed stays false
            // in this fake.
            notFound = !open(version, path);
        };
        s.selectSubstance = [this](int& index, bool& failed) {
            failed = false;
            // DbVersion decides which of the two paths names the open database. With none
            // registered under that name, at() throws.
            const auto& subst = databases.at(FileNameOfPath(DbVersion == 6 ? DbFileQ06 : DbFileQ07)).second;
            // Index 2 reads element 1 of the vector; an index outside the list throws.
            const FakeSubstance& f = subst.at(static_cast<std::size_t>(index - 1));
            CurSubstance = SubstanceRecord{};
            CurSubstance.CasNo = f.cas;
            // "PROPANE;n-propane" gives "PROPANE"; a name without a semicolon is taken whole.
            CurSubstance.Name = f.names.substr(0, f.names.find(';'));
            CurSubstance.Tc = f.tc;
            CurSubstance.Pc = f.pc;
            CurSubstance.Tb = f.tb;
        };
        s.estimateVaporPressureCoefficients = [this](int vpEqNo, float, float, float) { estimates.push_back(vpEqNo); };
        s.applyModelChoice = [] {};
        s.showProjectInformation = [] {};
        s.modelSummary = [] { return std::string("CEOS Peng / Robinson"); };
    }

    void TearDown() override
    {
        // The lambdas hold this fixture's address, so they must be gone before it is destroyed.
        ProjectDeps() = saved;
        FixToday(QDate());
        QLocale::setDefault(QLocale::system());
        ResetProjectState();
    }

    std::string path(const std::string& name) const { return JoinPath(dir.path().toStdString(), name); }

    // A database file (its content is the fake's) in the program folder.
    void addDatabase(const std::string& name, int version, std::vector<FakeSubstance> substances)
    {
        // The file gives a search on disk something to find; its bytes are not read by the fakes.
        writeFile(name, "database");
        databases[name] = {version, std::move(substances)};
    }

    // Opens a fake database as the open database (as the database reader does).
    bool open(int version, const std::string& path)
    {
        const auto it = databases.find(FileNameOfPath(path));
        if (it == databases.end() || it->second.first != version)
            return false;
        // One less than the size of the two lists, which also hold the blank element.
        SubstCount = static_cast<int>(it->second.second.size());
        SubstCasNumbers.assign(1, "");
        SubstNames.assign(1, "");
        for (const FakeSubstance& f : it->second.second) {
            SubstCasNumbers.push_back(f.cas);
            SubstNames.push_back(f.names);
        }
        DbVersion = version;
        DbLoaded = true;
        (version == 6 ? DbFileQ06 : DbFileQ07) = path;
        return true;
    }

    void select(int index)
    {
        bool failed = false;
        // Set here because the fake service fills CurSubstance and leaves the index alone.
        CurSubstIndex = index;
        ProjectDeps().selectSubstance(index, failed);
    }

    void writeFile(const std::string& name, const std::string& bytes) const
    {
        QFile f(QString::fromStdString(path(name)));
        // A failed assertion leaves this helper but not the calling test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    std::string readFile(const std::string& name) const
    {
        // A name with a folder is used as it is, a bare name is looked up in the program folder.
        QFile f(QString::fromStdString(HasFolderPart(name) ? name : path(name)));
        if (!f.open(QIODevice::ReadOnly))
            return "<missing>";
        return f.readAll().toStdString();
    }

    static std::string fixture(const std::string& name)
    {
        QFile f(QString::fromStdString(std::string(ORVA_FIXTURES_DIR) + "/projects/" + name));
        // EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return f.readAll().toStdString();
    }
};

// Propane, ethane and water as a small version-7 database.
inline std::vector<FakeSubstance> SampleSubstances()
{
    // The order fixes the indexes: 1 ethane, 2 propane, 3 water.
    return {{"74-84-0", "ETHANE", 305.32, 4872, 184.6f},
            {"74-98-6", "PROPANE;n-propane", 369.83, 4248, 231.1f},
            {"7732-18-5", "WATER", 647.096, 22064, 373.124f}};
}
