// Window positions and sizes are designed in twips (1/1440 inch): 15 twips are one pixel at
// 96 dpi, scaled with the screen's logical dpi.
#pragma once

namespace Bench9 {

int Twips(int twips);

} // namespace Bench9
