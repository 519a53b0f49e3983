// What the items of the main window's "&2D Graph..." and "&3D Graph..." menus do: each item
// writes its diagram request (type code, curve kind, axis code and a few flags), refuses what
// the current model or data cannot draw, and hands the request to the diagram set-up.
// Array handlers receive the item's index, separators counted.
#pragma once

#include "diagram2d/Diagram.h"

#include <functional>

namespace MainMenu {

// The set-ups the items end with: Graf2D_Zentrale with the request, and Graf3D_Zentrale.
extern std::function<void(DiagramInfo& request)> DiagramSetUp2D;
extern std::function<void()> DiagramSetUp3D;

// Opening the 2D menu: a fresh request from the main menus.
void mnu2D_Click();
// Opening a submenu of the 2D menu: "Database functions Fu(T)" (19) enables the items the
// substance's data allow.
void mnuGraf_Click(int Index);

void mnuGraf_sub_cut_Click(int Index);
void mnuGraf_sub_FuT_Click(int Index);
void mnuGraf_sub_Fup_Click(int Index);
void mnuGraf_sub_FuV_Click(int Index);
void mnuGraf_sub_res_FuT_Click(int Index);
void mnuGraf_sub_res_Fup_Click(int Index);
void mnuGraf_sub_HS_Click(int Index);
void mnuGraf_sub_ES_Click(int Index);
void mnuGraf_sub_EH_Click(int Index);
void mnuGraf_sub_proj_Click(int Index);
// Index 0 opens the vapour-pressure submenu and enables its items.
void mnuGraf_sub_database_Click(int Index);
// Items 0 to 3 of the menu; 4 to 7 (the August, the two correlated Frost-Kalkwarf and the
// correlated Antoine equations) only for the substance editor's draw button.
void mnuGraf_sub_sub_database_Click(int Index);
void mnuInversionsKurve_Click();
void mnu3DSub_Click(int Index);

} // namespace MainMenu
