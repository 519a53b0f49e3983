// Integer flags of the engine's procedures: True is -1, False 0 (as files store them).
#pragma once

constexpr int FlagTrue = -1;
constexpr int FlagFalse = 0;
