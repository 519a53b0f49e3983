// Points the hooks through which the subsystems reach the main window and each other at the
// real procedures; the main window's start-up calls it once.
#pragma once

class mdiORVA;

void ConnectSubsystems(mdiORVA& window);

// The part that needs no main window: the calculation windows' record file, target-state
// solver and x-y point editor (ConnectSubsystems calls it).
void ConnectCalculationServices();
