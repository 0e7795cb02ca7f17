// A header of chapter study.
#pragma once
