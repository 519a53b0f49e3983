// The text viewer frmQTextEdit as its callers see it: what to show and how large to make it.
// Sizes are in twips (1/1440 inch). The viewer grows beyond them where the text needs more
// room, and scrolls whatever the main window's frame (or the screen) cuts off.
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
};

// Closes an open viewer (as its close button does), loads it fresh for content.mode (which
// becomes TextViewMode) and shows content: a list as a working window, without modality; the
// project information (mode 1) as a modal dialog of the main window, above its working
// windows. Neither call waits for the viewer to close.
void ShowTextViewer(const TextViewContent& content);
// Closes the viewer when it is open.
void CloseTextViewer();
