// A break: the product includes Qt Test.
#include <QtTest/qtest.h>
