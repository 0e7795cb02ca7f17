// A library that uses nothing of Qt: its link interface is the planted break.
int plantedNothing()
{
    return 0;
}
