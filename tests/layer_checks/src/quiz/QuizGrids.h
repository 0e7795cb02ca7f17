// A header of the quiz.
#pragma once
