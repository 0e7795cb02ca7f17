// A program that uses nothing: linked against one library alone, it needs what the library's link interface holds.
int main()
{
    return 0;
}
