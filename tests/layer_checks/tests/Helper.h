// A header of the tests.
#pragma once
