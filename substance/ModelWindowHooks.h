// Connects the model window to the project loader: its apply for a loaded project and the
// loaded project's model line. The main program calls InitModelWindowHooks at start-up.
#pragma once

void InitModelWindowHooks();
