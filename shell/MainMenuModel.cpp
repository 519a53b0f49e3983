/*
 * Holds the main menu bar, the two grid popup menus and the toolbar as plain data. Small builders
 * create entries and mark them as disabled, hidden or nested, and the menu functions combine them
 * by value into complete trees. MainMenuBar, GridPopupMenu and MainToolbar build their data once,
 * on first use, and then hand out references to the same constant objects, in which FindMenuEntry
 * searches the menus by name. Names and indices are the link to the handlers in
 * shell/MainMenuHandlers.cpp, which work with the same numbers and name strings.
 */
#include "shell/MainMenuModel.h"


namespace {

MenuEntry Item(const std::string& name, const std::string& caption, int help = 0, Feature feature = Feature::Always)
{
    MenuEntry e;
    e.name = name;
    e.caption = caption;
    e.helpContext = help;
    e.feature = feature;
    return e;
}

// Takes and returns the entry by value, so it can be wrapped around Item, ArrayItem or Submenu
// inside a list. It sets the state at start; handlers switch commands on later by name, as
// mnuData_OpenBank_Click does with mnuStoffwahl.
MenuEntry Disabled(MenuEntry e)
{
    e.enabled = false;
    return e;
}

// A hidden entry stays in the tree, so its name can still be found and its index stays taken.
MenuEntry Hidden(MenuEntry e)
{
    e.visible = false;
    return e;
}

// Has no name, so Find cannot return it. Separators that hold an index within an item array come
// from ArrayItem with an empty caption instead.
MenuEntry Separator()
{
    MenuEntry e;
    e.separator = true;
    return e;
}

// The children are taken by value and moved in, so a caller that passes a named list with
// std::move must not use that list again. An empty list still gives a submenu, as for mnuWindow.
MenuEntry Submenu(const std::string& name, const std::string& caption, int help, Feature feature,
                  std::vector<MenuEntry> items)
{
    MenuEntry e = Item(name, caption, help, feature);
    e.submenu = true;
    e.items = std::move(items);
    return e;
}

// Entry index of item array: a command, a separator (empty caption) or a submenu.
MenuEntry ArrayItem(const std::string& array, int index, const std::string& caption, int help = 0,
                    Feature feature = Feature::Always)
{
    // The name carries the index in brackets: array mnuCalc and index 13 give "mnuCalc(13)". The
    // handlers build the same form when they enable items, for example "mnuCalc_sub_database(1)",
    // so a change of this format must be made on both sides.
    MenuEntry e = Item(array + "(" + std::to_string(index) + ")", caption, help, feature);
    e.arrayName = array;
    e.index = index;
    e.separator = caption.empty();
    return e;
}

// The caption must not be empty, or ArrayItem would mark the submenu as a separator too.
MenuEntry ArraySubmenu(const std::string& array, int index, const std::string& caption, int help, Feature feature,
                       std::vector<MenuEntry> items)
{
    MenuEntry e = ArrayItem(array, index, caption, help, feature);
    e.submenu = true;
    e.items = std::move(items);
    return e;
}

// Every entry of a list of array items that needs no part of its own gets the feature of
// its menu.
std::vector<MenuEntry> WithFeature(std::vector<MenuEntry> items, Feature feature)
{
    for (MenuEntry& e : items) {
        // Entries with a feature of their own keep it: item 13 of the calculation menu stays
        // ProcessLines while its neighbours become Calculation.
        if (e.feature == Feature::Always)
            e.feature = feature;
        // The menu's feature is passed down, not that of e. Children that should share the own
        // feature of their parent must have it before this call, as the processLines helper in
        // Graph2DMenu arranges.
        e.items = WithFeature(std::move(e.items), feature);
    }
    return items;
}

// n must not be negative, since the cast would turn it into a huge length.
std::string Blanks(int n)
{
    return std::string(static_cast<std::size_t>(n), ' ');
}

// The first three entries form an array whose index selects the file version in
// MainMenu::mnuData_OpenBank_Click: 0 for *.Q07 and 2 for *.Q06. The separator between them takes
// index 1, so the second command must keep its 2 even if the separator goes. The other entries are
// found by their plain names.
std::vector<MenuEntry> DataMenu()
{
    const Feature db = Feature::Database, projects = Feature::Projects, expData = Feature::ExpDataEditor;
    return {
        ArrayItem("mnuData_OpenBank", 0, "Open database *.Q07 / new project", 10080, db),
        ArrayItem("mnuData_OpenBank", 1, ""),
        ArrayItem("mnuData_OpenBank", 2, "Open database *.Q06", 0, db),
        Separator(),
        Item("mnuProjectStatus", "Project info", 10082, Feature::ProjectInfo),
        Separator(),
        Item("mnuData_LoadLastSession", "Load last session", 0, projects),
        Item("mnuData_LoadProject", "Load a project *.QC6", 0, projects),
        Separator(),
        Disabled(Item("mnuData_SaveProject", "Save current project as *.QC6", 0, projects)),
        Separator(),
        Disabled(Item("mnuData_BatchInput",
                      "Editor for exper. Data T-p-rho-delta(LV)h       NEW (Inputn |L oad *.BAQ)                    ",
                      10030, expData)),
        Disabled(Item("mnuData_BatchEdit", "Editor for exper. Data T-p-rho-delta(LV)h      (View | Edit)", 10020,
                      expData)),
        Separator(),
        Item("mnuData_EditXY", "Editor for X-Y Data (Input | Load *.XY | Edit | Draw) ", 0, Feature::XYEditor),
        Disabled(Item("mnuData_EditDatenbank", "Editor for *.Q07/*.Q06 database", 0, Feature::SubstanceEditor)),
        Separator(),
        Item("mnuData_Fitting", "Fitting Tool", 0, Feature::Fitting),
        Separator(),
        Disabled(Item("mnuData_ParameterEOS", "Parameters of EOS; calculated critical molar volume", 10100,
                      Feature::EosReport)),
        Separator(),
        Submenu("mnuJOBACK", "Data prediction using group contribution methods ", 0, Feature::Joback,
                {
                    Item("mnuData_Joback_CritData",
                         "critical data according to LYDERSEN/JOBACK, azentr. factor, normal boiling T", 0,
                         Feature::Joback),
                    Item("mnuData_JOBACK_bildung", "Quantities of formation (ideal gas state), JOBACK method", 0,
                         Feature::Joback),
                    Item("mnuData_JOBACK_cpIdG", "Heat capacities (ideal gas state), JOBACK method ", 0,
                         Feature::Joback),
                }),
        Separator(),
        Item("mnuShowApp_path", "Show present working directory for ORVA"),
        Separator(),
        Item("mnuData_Exit", "E&xit                                            Alt+F4", 10070),
    };
}

// These indices are what CalcTypeOfMenuIndex translates, so item 5 must remain the equilibrium at
// given T, which becomes type 4. Separators take indices too, and a new command needs a free index
// and a matching case there.
std::vector<MenuEntry> CalculationMenu()
{
    const std::string a = "mnuCalc";
    // Indices 0 to 3 follow the order in which SaturationPressureItems reports what the substance
    // allows, and CalcTypeOfSaturationPressure turns them into types 19 to 22.
    std::vector<MenuEntry> saturation = {
        ArrayItem("mnuCalc_sub_sub_database", 0, "extended Frost-Kalkwarf equation"),
        ArrayItem("mnuCalc_sub_sub_database", 1, "Wagner equation"),
        ArrayItem("mnuCalc_sub_sub_database", 2, "Antoine equation (Lo-p)"),
        ArrayItem("mnuCalc_sub_sub_database", 3, "Antoine equation (Hi-p)"),
    };
    // Indices 1 to 6 match the elements of DatabaseFunctionItems. Entry 0 is a submenu:
    // MainMenu::mnuCalc_sub_database_Click answers its index by enabling the saturation-pressure
    // items instead of starting a calculation.
    std::vector<MenuEntry> databaseFunctions = {
        ArraySubmenu("mnuCalc_sub_database", 0, "saturation pressure", 0, Feature::Always, std::move(saturation)),
        ArrayItem("mnuCalc_sub_database", 1, "L-density"),
        ArrayItem("mnuCalc_sub_database", 2, "S-density"),
        ArrayItem("mnuCalc_sub_database", 3, "Enthalpy of vaporization"),
        ArrayItem("mnuCalc_sub_database", 4, "Idealgas heat capacity"),
        ArrayItem("mnuCalc_sub_database", 5, "L-heat capacity"),
        ArrayItem("mnuCalc_sub_database", 6, "S-heat capacity"),
    };
    // The nested submenus were built with Feature::Always, and this one call gives them
    // Calculation down to the saturation-pressure equations. Item 1 is hidden but keeps its index,
    // and item 15 starts disabled while item 16 does not.
    return WithFeature(
        {
            ArrayItem(a, 0, "T, rho    => p, State L/V     + Functions", 10210),
            Hidden(ArrayItem(a, 1, "T, rho(L) => p, State L/V     + Functions", 10220)),
            ArrayItem(a, 2, "T, p         => rho, State L/V + Functions", 10280),
            ArrayItem(a, 3, "p, rho     => T, State L/V     + Functions", 10282),
            ArrayItem(a, 4, ""),
            ArrayItem(a, 5, "L-V Equilibrium: T => p(LV), [rho(L), rho(V)] + Functions", 10300),
            ArrayItem(a, 6, "L-V Equilibrium: p => T(LV), [rho(L), rho(V)] + Functions", 10310),
            ArrayItem(a, 7, ""),
            ArrayItem(a, 8, "Heat of vaporization: T => del(LV)h", 10330),
            ArrayItem(a, 9, "Heat of vaporization: p => del(LV)h", 10340),
            ArrayItem(a, 10, ""),
            ArrayItem(a, 11, "Thermodynamic Functions: T, p => H, U, S, G, A, Cp, ...", 10230),
            ArrayItem(a, 12, ""),
            ArrayItem(a, 13, "Polytropic process", 0, Feature::ProcessLines),
            ArrayItem(a, 14, ""),
            Disabled(ArrayItem(a, 15, "Tank (T, m, v => p, v(L)/v(V)),\"GLOBAL method\" ", 10250)),
            ArrayItem(a, 16, "Tank (T, m, v => p, v(L)/v(V)),\"PARTIAL method\" ", 10252),
            ArrayItem(a, 17, ""),
            ArrayItem(a, 18, "T => Virial coefficient B, Parameters of the CEOS", 10270),
            ArrayItem(a, 19, ""),
            ArraySubmenu(a, 20, "Database functions Fu(T)", 10274, Feature::Always, std::move(databaseFunctions)),
        },
        Feature::Calculation);
}

// One item array of the 2D menu: (index, caption, help) rows; an empty caption is a separator.
struct Row {
    // Written out in each row rather than counted, so an array may have gaps: mnuGraf_sub_FuV goes
    // from 3 to 5.
    int index;
    std::string caption;
    int help = 0;
};

std::vector<MenuEntry> Rows(const std::string& array, const std::vector<Row>& rows)
{
    std::vector<MenuEntry> items;
    for (const Row& r : rows)
        items.push_back(ArrayItem(array, r.index, r.caption, r.help));
    return items;
}

// Serves the three h-s and exergy diagrams, which differ in the array name alone, so index 1 means
// isothermal and 2 isobaric for each.
std::vector<MenuEntry> IsothermalIsobaric(const std::string& array)
{
    return Rows(array, {{1, "isothermal", 10760}, {2, "isobaric", 10760}});
}

// The menu is put together from the inside out: the submenus for phase equilibrium and database
// functions are built as local lists, then moved into the items of array mnuGraf, and the finished
// list receives its feature at the end. The indices of mnuGraf have gaps, as after 2 and after 15.
// They must not be closed up by renumbering, since the index is part of each entry's name.
std::vector<MenuEntry> Graph2DMenu()
{
    const std::string g = "mnuGraf";
    auto graf = [&](int index, const std::string& caption, int help, std::vector<MenuEntry> items) {
        return ArraySubmenu(g, index, caption, help, Feature::Always, std::move(items));
    };
    // The items need the inner WithFeature call: without it the call at the end of this function
    // would find mnuGraf_sub_HS(1) still at Always and make it Diagrams2D.
    auto processLines = [&](int index, const std::string& caption, std::vector<MenuEntry> items) {
        return ArraySubmenu(g, index, caption, 10760, Feature::ProcessLines,
                            WithFeature(std::move(items), Feature::ProcessLines));
    };
    std::vector<MenuEntry> phaseEquilibrium = Rows(
        "mnuGraf_sub_proj",
        {
            {0, "p vs. v       coexistence curve V-L,                acc. EOS setting under \"Models\""},
            {1, "pv vs. p     coexistance curve V-L)" + Blanks(50) + "\"", 10510},
            {2, "rho vs. p   coexistence curve V-L" + Blanks(52) + "\""},
            {3, "T vs. rho   coexistence curve V-L" + Blanks(52) + "\"" + Blanks(3)},
            {4, "rho vs.  T  coexistence curve V-L (Mathias-Cailletet curve)," + Blanks(7) + "\"", 10575},
            {5, "T vs. v       coexistence curve V-L" + Blanks(53) + "\"", 10520},
            {6, ""},
            {7, "Vapor press. p(LV) vs. T, acc. setting under \"Models\", GLOBAL/PARTIAL concept", 10530},
            {8, "ln(p(LV)) vs. 1/T" + Blanks(28) + "\"", 10540},
            {9, "d(ln(p)/d(1/T) vs. 1/T, only for functions p(LV) = f(T) acc. setting under \"Models\"", 10542},
            {10, ""},
            {11, "Vaporization enthalpy delta(LV)h vs. T, acc. setting under \"Models\"", 10544},
        });
    // The inversion curve is reached through its own item below.
    phaseEquilibrium.push_back(Hidden(ArrayItem("mnuGraf_sub_proj", 18, "Joule-Thomson inversion curve")));

    std::vector<MenuEntry> databaseFunctions = {
        ArraySubmenu("mnuGraf_sub_database", 0, "Vapor Pressure Equations", 0, Feature::Always,
                     Rows("mnuGraf_sub_sub_database", {{0, "extended Frost-Kalkwarf equation"},
                                                       {1, "Wagner equation"},
                                                       {2, "Antoine equation (Lo-p)"},
                                                       {3, "Antoine equation (Hi-p)"}})),
    };
    // The list returned by Rows lives until the loop ends, so its entries can be moved out one by
    // one. The numbering differs from that of the calculation menu: the enthalpy of vaporization
    // is 4 here and 3 in mnuCalc_sub_database, so the two must not be mixed.
    for (MenuEntry& e : Rows("mnuGraf_sub_database",
                             {{1, "L-Density"},
                              {2, "V,molar | V,spez. | V,red. (setting via \"Options\")"},
                              {3, "S-Density"},
                              {4, "Enthalpy of Vaporization"},
                              {5, "idealgas heat capacity (polynomial)"},
                              {6, "idealgas heat capacity (sinh/cosh equ.)"},
                              {7, "L heat capacity"},
                              {8, "S heat capacity"}}))
        databaseFunctions.push_back(std::move(e));

    std::vector<MenuEntry> items = {
        graf(1, "Variables T, p, v:  Sections isothermal, isobaric, isochoric", 10420,
             Rows("mnuGraf_sub_cut", {{1, "isothermal p - v", 10430},
                                      {2, "isothermal  rho - p"},
                                      {3, "isothermal pv - p", 10440},
                                      {4, ""},
                                      {5, "isobaric T - V", 10460},
                                      {6, "isobaric T - rho", 10470},
                                      {7, ""},
                                      {8, "isochoric p - T", 10490}})),
        ArrayItem(g, 2, ""),
        graf(4, "Thermodynamic Functions  z = Fu(T)", 10580,
             Rows("mnuGraf_sub_FuT", {{1, "diff. Joule-Thomson coeff.          (isobaric)  ", 10700},
                                      {2, ""},
                                      {3, "Heat capacity Cp(T)                     (isobaric)"},
                                      {4, "Internal Energy U(T)                     (isobaric)"},
                                      {5, "Enthalpy H(T)                                (isobaric)", 10600},
                                      {6, "Entropy S(T)                                  (isobaric )", 10610},
                                      {7, "G(T) = H(T) - T*S(T)                      (isobaric)", 10620},
                                      {8, "Helmholtz Energy A(T)                 (isobaric)"},
                                      {9, "Exergy of the Int. Energy EU(T)   (isobaric)"},
                                      {10, "Exergy of H eH(T)                         (isobaric)", 10630},
                                      {11, ""},
                                      {12, "Heat capacity  Cv(T)                    (isochoric)"},
                                      {13, "Entropy S(T)                                 (isochoric)"},
                                      {14, "Int. Energy U(T)                            (isochoric)"},
                                      {15, "Helmholtz Fu. A(T)                       (isochoric)"},
                                      {16, "Exergy of the Int. Energy EU(T)   (isochoric)"},
                                      {17, "Exergy of the Enthalpy EH(T)      (isochoric)"}})),
        graf(5, "Thermodynamic Functions  z = Fu(p)", 10710,
             Rows("mnuGraf_sub_Fup", {{1, "Heat capacity Cp(p)                     (isothermal)", 10719},
                                      {2, "Internal Energy U(p)                     (isothermal)"},
                                      {3, "Enthalpy H(p)                               (isothermal) ", 10710},
                                      {4, "Entropy S(p)                                  (isothermal)", 10712},
                                      {5, "G(p) = H(p) - T*S(p)                     (isothermal)", 10714},
                                      {6, "Helmholtz Energy A(p)               (isothermal)"},
                                      {7, "Exergy of the Int. Energy EU(p)  (isothermal)"},
                                      {8, "Exergy of the Enthalpy EH(p)     (isothermal)", 10716}})),
        graf(6, "Thermodynamic Functions  z = Fu(V)", 0,
             Rows("mnuGraf_sub_FuV", {{1, "Entropy S(V)                    (isothermal)"},
                                      {2, "Internal Energy U(V)      (isothermal)"},
                                      {3, "Helmholtz Fu. A(V)        (isothermal)"},
                                      {5, "Heat capacity Cv(V)       (isothermal)  "}})),
        ArrayItem(g, 7, ""),
        graf(8, "Residual Functions (z - z_idG) = Fu(T)", 10720,
             Rows("mnuGraf_sub_res_FuT",
                  {{1, "Resid. Enthalpy            (H - H_idG)                         (isobaric)", 10740},
                   {2, "Resid. Entropy              (S - S_idG)                           (isobaric)", 10730},
                   {3, "Resid. Gibbs Fu.            (G - G_idG) = RT ln(phi)   (isobaric)", 10750},
                   {4, "Resid. Heat capacity     (Cp - C_idG)                      (isobaric)", 10760}})),
        graf(9, "Residual Functions (z - z_idG) = Fu(p)", 0,
             Rows("mnuGraf_sub_res_Fup",
                  {{1, "Resid. Enthalpy            (H - H_idG)                       (isothermal)"},
                   {2, "Resid. Entropy              (S - S_idG)                         (isothermal) "},
                   {3, "Resid. Gibbs Fu.            (G - G_id) = RT ln(phi)     (isothermal)"},
                   {4, "Resid. Heat capacity     (Cp - Cp_idG)                  (isothermal)"}})),
        ArrayItem(g, 10, ""),
        // The h-s and exergy diagrams take the parameters of their lines in the process-line dialog.
        processLines(11, "Enthalpy H vs. S ", IsothermalIsobaric("mnuGraf_sub_HS")),
        processLines(12, "Exergy of the Enthalpy E(H) vs. T(u) * S", IsothermalIsobaric("mnuGraf_sub_ES")),
        processLines(13, "Exergy of the Enthalpy E(H) vs. H", IsothermalIsobaric("mnuGraf_sub_EH")),
        ArrayItem(g, 14, ""),
        graf(15, "Functions for the phase equilibrium V - L", 10500, std::move(phaseEquilibrium)),
        ArrayItem(g, 18, ""),
        graf(19, "Database functions Fu(T)", 0, std::move(databaseFunctions)),
        Separator(),
        Item("mnuInversionsKurve", "Joule-Thomson effect, inversion curve T-p "),
    };
    return WithFeature(std::move(items), Feature::Diagrams2D);
}

// The entries share the array mnu3DSub with a separator at index 3, so the diagrams from cp(p, T)
// on begin at index 4. Rows leaves the feature at Always, and WithFeature then sets Diagrams3D,
// for the separator as well.
std::vector<MenuEntry> Graph3DMenu()
{
    return WithFeature(Rows("mnu3DSub", {{0, "Pressure                 p(v, T) ", 10770},
                                         {1, "Volume                  v(p, T)", 10770},
                                         {2, "Temperature         T(p, v)", 10770},
                                         {3, ""},
                                         {4, "Heat capacity      cp(p, T)", 10770},
                                         {5, "Int. Energy            U(p, T)"},
                                         {6, "Enthalpy               H(p, T)", 10770},
                                         {7, "Entropy                 S(p, T)", 10770},
                                         {8, "Gibbs Function    G(p, T)", 10770},
                                         {9, "Exergy of U           EU(p, T)"},
                                         {10, "Exergy of H           EH(p, T)", 10770}}),
                       Feature::Diagrams3D);
}

std::vector<MenuEntry> HelpMenu()
{
    return {
        Item("mnuHilfe_About", "About the Program (german)", 10390),
        Separator(),
        Item("mnuHilfeHinweis", "Note on german HTML Help"),
        Item("mnuHilfe_Index", "Hilfe zur Hilfe, Hilfeindex", 10380),
        Item("mnuHilfe_Tip", "Show Tips (german only)", 10382),
        Separator(),
        Item("mnuHilfe_ProjektInfo", "Project info", 0, Feature::ProjectInfo),
        Separator(),
        Item("mnuInfo", "Information about ORVA", 10370),
    };
}

// Gives the state of the commands at start. mnuStoffwahl is enabled by mnuData_OpenBank_Click
// after a database has been opened. mnuFitting starts enabled, although the same handler switches
// it off together with the model, diagram, calculation and option commands.
std::vector<MenuEntry> BuildMenuBar()
{
    return {
        Submenu("mnuData", "   &Data...", 10010, Feature::Always, DataMenu()),
        Disabled(Item("mnuStoffwahl", "Select a substance", 10180, Feature::SubstanceChoice)),
        Disabled(Item("mnuModel", "&Models", 10190, Feature::ModelWindow)),
        Disabled(Submenu("mnu2D", "&2D Graph...", 10410, Feature::Diagrams2D, Graph2DMenu())),
        Disabled(Submenu("mnu3D", "&3D Graph...", 10770, Feature::Diagrams3D, Graph3DMenu())),
        Disabled(Submenu("mnuCalcMain", "&Calculation...", 10200, Feature::Calculation, CalculationMenu())),
        Item("mnuFitting", "Fitting", 0, Feature::Fitting),
        Item("mnuBench9", "Unit Converter"),
        Disabled(Item("mnuOptions", "&Options", 10782, Feature::Options)),
        Submenu("mnuWindow", "&Windows...", 10800, Feature::Always, {}),
        Submenu("mnuHilfe", "&Info/Hilfe...", 10360, Feature::Always, HelpMenu()),
    };
}

// The editor number, 1 or 2, ends each name, so the two popups can hold the same commands without
// clashing in a search: mnuCopy1 belongs to the experimental-data editor and mnuCopy2 to the X-Y
// editor.
MenuEntry BuildPopup(int editor)
{
    const std::string n = std::to_string(editor);
    const Feature feature = editor == 1 ? Feature::ExpDataEditor : Feature::XYEditor;
    MenuEntry popup = Submenu("mnuEdit" + n, "Edit", 0, feature,
                              {
                                  Item("mnuCopy" + n, "copy", 0, feature),
                                  Item("mnuPaste" + n, "paste", 0, feature),
                                  Submenu("mnuErase" + n, "delete", 0, feature,
                                          {
                                              Item("mnuSubDelNull" + n, "marked cell(s) => 0", 0, feature),
                                              Item("mnuSubDelLine" + n, "remove marked line(s)", 0, feature),
                                          }),
                              });
    popup.visible = false;
    return popup;
}

// Searches depth first, an entry before its children, and returns the first match or null. The
// pointer leads into entries, so it is valid only while that list exists unchanged, which holds
// for the static trees searched here.
const MenuEntry* Find(const std::vector<MenuEntry>& entries, const std::string& name)
{
    for (const MenuEntry& e : entries) {
        // Unnamed separators are passed over, so a search for an empty name finds nothing.
        if (!e.name.empty() && e.name == name)
            return &e;
        if (const MenuEntry* found = Find(e.items, name))
            return found;
    }
    return nullptr;
}

} // namespace

// Built on the first call and constant afterwards, so references and pointers into it stay valid
// until the program shuts down. The enabled and visible values are therefore those at start, not
// the present state of the menu on the screen.
const std::vector<MenuEntry>& MainMenuBar()
{
    static const std::vector<MenuEntry> menuBar = BuildMenuBar();
    return menuBar;
}

const MenuEntry& GridPopupMenu(int editor)
{
    static const MenuEntry popups[2] = {BuildPopup(1), BuildPopup(2)};
    // Editor 2 gets the second popup and any other number the first, so no value can index outside
    // the array.
    return popups[editor == 2 ? 1 : 0];
}

// Looks through the menu bar, then through both popups. An array item is found by its full name,
// for example "mnuCalc(13)"; the bare array name "mnuCalc" matches nothing and gives null, which
// callers must check for.
const MenuEntry* FindMenuEntry(const std::string& name)
{
    if (const MenuEntry* found = Find(MainMenuBar(), name))
        return found;
    for (int editor : {1, 2}) {
        const MenuEntry& popup = GridPopupMenu(editor);
        // Find starts with the children here, so the popup's own name has to be compared
        // separately.
        if (popup.name == name)
            return &popup;
        if (const MenuEntry* found = Find(popup.items, name))
            return found;
    }
    return nullptr;
}

// The button numbers are those that MainMenu::Toolbar1_ButtonClick switches on, for example 15 for
// the tank calculation. They have gaps, so an index is not a position in this list. The list is
// made once, by a lambda that is called on the spot.
const std::vector<ToolbarEntry>& MainToolbar()
{
    static const std::vector<ToolbarEntry> toolbar = [] {
        auto button = [](int index, const std::string& tip, Feature feature) {
            return ToolbarEntry{index, tip, false, feature};
        };
        auto separator = [](int index) { return ToolbarEntry{index, "", true, Feature::Always}; };
        return std::vector<ToolbarEntry>{
            button(2, " new project ", Feature::Database),
            button(4, " load last session ", Feature::Projects),
            button(6, " load an existing project *.QC6", Feature::Projects),
            button(8, " save present project as *.QC6 ", Feature::Projects),
            separator(9),
            button(11, "reference state for thermodynamic functions", Feature::ReferenceState),
            separator(12),
            button(15, " Tank calc., GLOBAL or PART. concept acc. \"Models\"    ", Feature::Calculation),
            separator(16),
            button(20, " exper. data NEW Input/Load ", Feature::ExpDataEditor),
            button(22, " Editor for exper. Data, Fitting ", Feature::ExpDataEditor),
            separator(23),
            button(26, "  X-Y Editor ", Feature::XYEditor),
            button(28, " Database Editor, List of synonyms ", Feature::SubstanceEditor),
            separator(29),
            ToolbarEntry{DataDiagnosisToolbarIndex, "", false, Feature::Always},
            separator(31),
            button(32, " project info ", Feature::ProjectInfo),
        };
    }();
    return toolbar;
}
