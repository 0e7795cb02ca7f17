// A header of Qt Core.
#pragma once
