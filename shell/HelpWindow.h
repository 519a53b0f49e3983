// The window that shows help pages: one browser window for the whole program, reused for
// every topic, closed at shut-down.
#pragma once

// Installs the help window as the help service's viewer.
void InstallHelpWindow();
