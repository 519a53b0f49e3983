/*
 * Keeps one process-wide set in which membership means built; queries and changes both go through
 * Built(), so a change shows at the next query.
 */
#include "shell/BuiltFeatures.h"

#include <set>

namespace {

// Every part of the program is built.
std::set<Feature>& Built()
{
    // Filled on the first call, so it is ready even during static initialisation. A new enumerator
    // left out here counts as not built.
    static std::set<Feature> built = {Feature::Always,          Feature::Database,       Feature::SubstanceChoice,
                                      Feature::ModelWindow,     Feature::ReferenceState, Feature::Projects,
                                      Feature::Options,         Feature::ProjectInfo,    Feature::EosReport,
                                      Feature::DataSituation,   Feature::SubstanceEditor, Feature::Joback,
                                      Feature::ExpDataEditor,   Feature::XYEditor,       Feature::Fitting,
                                      Feature::Calculation,     Feature::Diagrams2D,     Feature::Diagrams3D,
                                      Feature::ProcessLines};
    return built;
}

} // namespace

bool FeatureBuilt(Feature feature)
{
    return Built().count(feature) > 0;
}

void SetFeatureBuilt(Feature feature, bool built)
{
    // Repeating a mark changes nothing: a set ignores a second insert and erasing an absent
    // feature.
    if (built)
        Built().insert(feature);
    else
        Built().erase(feature);
}
