// A break: a hook that the product calls when the tests define it.
__attribute__((weak)) void examTestHook();

void startClock()
{
    if (examTestHook)
        examTestHook();
}
