#include "calculation/ResultView.h"

ResultView CalcOutView;
