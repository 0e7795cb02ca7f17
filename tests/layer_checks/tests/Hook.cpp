// A function that a test defines as a hook of the product.
void examTestHook() {}
