// The program that links a layer alone with what it may see (exam_layer_link in tools/Layers.cmake): it runs
// nothing; its link is the check.
int main()
{
    return 0;
}
