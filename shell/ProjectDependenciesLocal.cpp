// The services the project files start with: the database reader, the engine's correlations
// and the model summary. Opening the model window and the project information do nothing,
// and no rows are offered for saving, until the main program connects them at start-up
// (ConnectSubsystems) or a test sets its own.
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
        [] { return true; },
    };
    return services;
}
