// The dialogs around project and experimental-data files: saving the project under a chosen
// name, loading a project with the own file dialog, saving the experimental data under a
// chosen name, and loading or joining a data file with the own file dialog.
#pragma once

// Save dialog, then SaveProjectFile; ProjectFileName, ProjectFileTitle and ProjectPath follow
// the chosen file. Cancel saves nothing.
void SaveProjectAs();

// The own file dialog for projects, LoadProjectFile, then the project's experimental data
// (looked for in the project's folder). ok is true when the project was loaded; only then do
// ProjectFileName and ProjectFileTitle name the chosen file. A comment edited in the preview
// becomes ProjectComment when its file is the project loaded, or still the current one.
void LoadProjectDialog(bool& ok);

// Save dialog for the experimental data, a question before overwriting, then the writer.
// cancelled becomes true when nothing was written (dialog cancelled, overwrite refused, write
// failed) and is left alone otherwise.
void SaveExperDataFile(bool& cancelled);

// The own file dialog for data files, then LadeBatchFile (join: append to the loaded rows). A
// comment edited in the preview becomes ExpDataComment when its file is the one loaded, or
// still the current one.
void LoadOrJoinExperData(bool join, bool& ok, bool& cancelled);
