// Path helpers of the shell's file code: the name and folder of a path written with "\" or
// "/", the folder that takes the program's own files, and finding a file named in a project
// or data file on this machine.
#pragma once

#include <string>
#include <vector>

// The text behind the last "\" or "/" of path; path itself when it holds neither; "" when
// path ends with a separator.
std::string FileNameOfPath(const std::string& path);
// The text before the last separator ("" when there is none).
std::string FolderOfPath(const std::string& path);
// Whether path names a folder part (holds "\" or "/").
bool HasFolderPart(const std::string& path);
// folder + "/" + name (name alone when folder is empty).
std::string JoinPath(const std::string& folder, const std::string& name);
// "\" turned into "/", so that a path written on Windows names the same parts here.
std::string WithForwardSlashes(const std::string& path);

// The folder for the files the program writes beside itself (last session, record files):
// the program folder when it is writable, otherwise the per-user data folder (created when
// missing).
std::string DataFolder();

// The existing regular file that a stored path names: the path itself (letter case of the
// name ignored) when it holds a folder, else, and when that fails, the bare name in each of
// the folders in turn. "" when none is found.
std::string FindStoredFile(const std::string& storedPath, const std::vector<std::string>& folders);
