// Reading point files *.XY (also *.LRG); the layout and the writer are in
// diagram2d/XYFileText.h.
#pragma once

#include "diagram2d/XYFileText.h"

#include <string>
#include <vector>

// The separator of a data line: TAB, ";", "," or " " (the later wins when several occur);
// "" when it holds none.
std::string DetectSeparator(const std::string& line);

struct XYFileContent {
    std::string comment;        // line 1 as it stands
    std::vector<XYPoint> points; // elements 1..n, all active; element 0's x holds n
    int count() const { return static_cast<int>(points.size()) - 1; }
};

// Reads a whole point file. false with a message naming the line when the file cannot be
// read, holds no data line, has no separator in its first data line, holds a data line that
// is not two numbers (a line cut short, text, the bytes of another kind of file), a number
// beyond the single-precision range or more than 32767 points; content then stays as it was.
bool ReadXYFile(const std::string& path, XYFileContent& content, std::string& error);
bool ParseXYText(const std::string& text, XYFileContent& content, std::string& error);
