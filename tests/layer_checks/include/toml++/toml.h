// A stand-in of toml++.
#pragma once
