// Saving a file so that a failure keeps the old one: the bytes go to a temporary file in the
// same folder, which takes the file's place only when every byte was written and flushed.
// Both programs save every file of the user through it.
#pragma once

#include <QByteArray>

#include <string>

// false when the file could not be saved; error then names the file, the step that failed and
// the system's reason ("No space left on device"), ready for a message, and the old file
// stays as it was.
bool SaveFileBytes(const std::string& path, const QByteArray& bytes, std::string& error);
bool SaveFileBytes(const std::string& path, const std::string& bytes, std::string& error);

// The text of a failed save of path: the step that failed and why.
std::string SaveFailure(const std::string& path, const std::string& step, const std::string& reason);
