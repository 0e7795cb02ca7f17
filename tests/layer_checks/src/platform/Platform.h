// The platform.
#pragma once
