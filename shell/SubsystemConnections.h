// Points the hooks through which the subsystems reach the main window and each other at the
// real procedures; the main window's start-up calls it once.
#pragma once

class mdiORVA;

void ConnectSubsystems(mdiORVA& window);
