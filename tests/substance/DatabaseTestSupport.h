// Helpers of the substance-database tests: a temporary folder that serves as the program
// folder, database files made from hand-made records, and a reset of the database state.
#pragma once

#include "engine/DatabaseIndex.h"
#include "engine/ProgramData.h"
#include "engine/SubstanceLookup.h"
#include "substance/SubstanceDatabase.h"
#include "substance/SubstanceFileRecord.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder()
    {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("orva_db_test_" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string str() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The raw bytes of a database: a header with Number = headerCount, then the records.
inline std::string DatabaseBytes(int version, int headerCount, const std::vector<SubstanceFileRecord>& records)
{
    SubstanceFileRecord header;
    header.Number = static_cast<int16_t>(headerCount);
    std::string bytes = EncodeFileRecord(version, header);
    for (const auto& r : records)
        bytes += EncodeFileRecord(version, r);
    return bytes;
}

inline SubstanceFileRecord NamedRecord(int number, const std::string& english, const std::string& cas)
{
    SubstanceFileRecord r;
    r.Number = static_cast<int16_t>(number);
    r.NameEnglish = english;
    r.NameGerman = english;
    r.CasNo = cas;
    r.Formula = "F" + std::to_string(number);
    return r;
}

// No database open, empty index, nothing loaded yet.
inline void ResetDatabaseState()
{
    CloseDatabaseFile();
    SubstCount = 0;
    ReDimSubstanceIndex();
    DbLoaded = false;
    DbVersion = 0;
    DbFileQ06.clear();
    DbFileQ07.clear();
    LastDbPath.clear();
    CurSubstIndex = 0;
    EnglishNames = true;
    DatabaseHooks = {};
}
