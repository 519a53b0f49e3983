// VESTRAN_1: the polytropic process calculator, driven by exchange files.
int main()
{
    return 0;
}
