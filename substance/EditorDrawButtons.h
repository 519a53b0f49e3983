// The substance editor's seven draw buttons: each draws one database correlation of the
// substance over temperature into the 2D diagram window, through the main window's
// database-function menu operation. The rules (which diagram, which menu item, the refusal
// over a diagram of other axes) are plain functions; the diagram window and the menu
// operations are reached through EditorDrawHooks, which the main program fills at start-up.
#pragma once

#include <functional>
#include <optional>
#include <string>

enum class EditorDraw { VaporPressure, IdealGasCp, LiquidDensity, SolidDensity, EnthalpyOfVaporization, LiquidCp, SolidCp };

// What one press asks of the main window: the diagram type, the item of its database-function
// menu (or of the vapour-pressure submenu), and the axes an open diagram must have (empty: any,
// the enthalpy of vaporisation always starts a new diagram).
struct EditorDrawRequest {
    int diagramType = 0;
    int menuItem = 0;
    bool vaporPressureSubmenu = false;
    std::string requiredAxes;
};
// None where the button draws nothing: the vapour pressure without an equation (vpEqNo 0), the
// ideal-gas heat capacity without a form (cpIdForm 0).
std::optional<EditorDrawRequest> EditorDrawRequestOf(EditorDraw button, int vpEqNo, int cpIdForm);
// The axes the button asks for whether or not it draws ("pT", "cT", "rT" or empty).
std::string EditorDrawAxes(EditorDraw button);
// The refusal of a draw into an open diagram of other axes; none when the diagram shows points
// of the point or experimental-data editor (handOverSource 1 or 2).
std::optional<std::string> EditorDrawRefusal(const std::string& requiredAxes, bool diagramOpen,
                                             const std::string& openAxes, int handOverSource);

struct EditorDrawServices {
    std::function<bool()> graph2DLoaded;
    std::function<void()> unloadGraph2D;
    // Brings the loaded 2D window forward with the focus.
    std::function<void()> focusGraph2D;
    // The main window's "Database functions Fu(T)" items and its vapour-pressure submenu items.
    std::function<void(int item)> databaseFunction;
    std::function<void(int item)> databaseVaporPressure;
};
extern EditorDrawServices EditorDrawHooks;

// One press of a draw button (the program's request record Diagram and the model selection as
// they stand).
void PressEditorDraw(EditorDraw button);
