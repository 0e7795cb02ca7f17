// A break: an object built without debug information, which would not name an inline lookup.
int withoutDebugInformation()
{
    return 1;
}
