// Which parts of the program that the main window leads to are built: every one of them in
// ORVA_LE. The commands of a part marked as not built stay disabled whatever the menus' own
// rules say; the main window's tests mark parts so to check the rules of the others alone.
#pragma once

enum class Feature {
    Always,          // the main window's own commands
    Database,        // opening a substance database
    SubstanceChoice, // frmQStoffWahl
    ModelWindow,     // frmQModell
    SubstanceEditor, // frmQBankEdit
    Joback,          // frmJOBACK
    ExpDataEditor,   // frmTpRhoEdit
    XYEditor,        // frmQXYEdit
    Fitting,         // frmQFitting
    Options,         // frmQOptions
    ReferenceState,  // frmReferenz
    Calculation,     // calculation dispatch and result windows
    ProcessLines,    // process-line dialog (and the polytropic calculation it leads to)
    Projects,        // project files and the last session
    ProjectInfo,     // project information
    EosReport,       // equation-of-state parameter report
    DataSituation,   // data-situation check
    Diagrams2D,      // 2D diagram menu items
    Diagrams3D,      // 3D diagram menu items
};

bool FeatureBuilt(Feature feature);
// Marks a part as built or not (the program's composition; tests use it to stand in a part).
void SetFeatureBuilt(Feature feature, bool built);
