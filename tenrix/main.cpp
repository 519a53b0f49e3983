// The parameter program of the Dorak / Qe equations: reads qepar.tmp in the current folder
// and writes PARAM_QE.DAT or PARA_QE2.DAT there (method in QeFit.h).
#include "tenrix/QeFit.h"

int main()
{
    return RunTenrix(std::filesystem::current_path());
}
