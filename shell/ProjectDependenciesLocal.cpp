// STAND-INS until the substance database, model window, project information, engine
// correlations and calculation record are connected: they hold the data these files read
// and answer every action as "not available". Replace them when those subsystems land.
#include "shell/ProjectDependencies.h"

std::vector<std::string> SubstNames;
std::vector<std::string> SubstCasNumbers;
std::string DbFileQ06;
std::string DbFileQ07;

int FitYColumn = 1;
int ProcessLineRangeVar = 0;
bool DataChanged = false;

std::vector<std::array<float, ProtocolQuantityCount>> ProtocolRecords(1);
bool RecordPending = false;

int FindSubstanceByCAS(std::string& cas)
{
    while (!cas.empty() && cas.back() == ' ')
        cas.pop_back();
    for (std::size_t i = 1; i < SubstCasNumbers.size(); ++i) {
        std::string entry = SubstCasNumbers[i];
        while (!entry.empty() && entry.back() == ' ')
            entry.pop_back();
        if (entry == cas)
            return static_cast<int>(i);
    }
    return 0;
}

ProjectServices& ProjectDeps()
{
    static ProjectServices services{
        [](int, const std::string&, bool& notFound, bool& failed) {
            notFound = true;
            failed = false;
        },
        [](int&, bool& failed) { failed = true; },
        [](int, const std::string&, DatabaseCatalog&) { return false; },
        [](int, float, float, float) {},
        [] {},
        [] {},
        [] { return std::string(); },
    };
    return services;
}
