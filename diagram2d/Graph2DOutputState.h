// What the output page of the 2D design dialog was last prepared for, kept for the program
// run (also across diagram windows).
#pragma once

extern int OutputTarget;     // 1 clipboard, 2 image file, 3 printer; 0 before the first choice
extern int ImageFormat;      // code of the chosen list entry (common/ChartOutputChoices.h ImageCode)
extern int PrintScalingMode; // 2 width given, 3 height given; 0 before the first diagram window
