// The text viewer frmQTextEdit as its callers see it: what to show and how to place it.
// Sizes are in twips (1/1440 inch). The viewer sizes its text box from the window height
// and scrolls whatever does not fit; a window taller than the screen is cut to the screen.
#pragma once

#include <string>

struct TextViewContent {
    int mode = 0;               // TextViewMode: 0 a list (synonyms, spline), 1 project information
    std::string caption;
    std::string info;           // the information box above the text (list mode)
    bool infoVisible = false;
    std::string text;           // lines separated by CR LF
    int textTop = 80;
    int windowHeight = 0;       // 0 keeps the height the viewer loads with
    int windowWidth = 0;        // 0 keeps the width the viewer loads with
    bool modal = false;         // the caller waits until the viewer is closed
};

// Closes an open viewer (as its close button does), loads it fresh for content.mode (which
// becomes TextViewMode) and shows content.
void ShowTextViewer(const TextViewContent& content);
// Closes the viewer when it is open.
void CloseTextViewer();
