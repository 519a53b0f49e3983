// VESTRAN_1: the polytropic process calculator, driven by exchange files in the current
// folder. It asks nothing and prints nothing; its results are the files it writes.
#include "vestran/Vestran.h"

int main()
{
    return VESTRAN(".");
}
