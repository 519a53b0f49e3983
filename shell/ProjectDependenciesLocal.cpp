// STAND-INS until the substance database, model window, project information, engine
// correlations and calculation record are connected: they hold the data these files read
// and answer every action as "not available". Replace them when those subsystems land.
#include "shell/ProjectDependencies.h"

#include "engine/ProgramData.h"
#include "engine/VaporPressure.h"


ProjectServices& ProjectDeps()
{
    static ProjectServices services{
        LoadDatabaseFile,
        SelectSubstance,
        [](int version, const std::string& path, DatabaseCatalog& catalog) {
            bool notFound = false, failed = false;
            ReadDatabaseCatalog(version, path, catalog, notFound, failed);
            return !notFound && !failed;
        },
        EstimateVaporPressureCoefficients,
        [] {},
        [] {},
        [] { return ModelSummary; },
    };
    return services;
}
