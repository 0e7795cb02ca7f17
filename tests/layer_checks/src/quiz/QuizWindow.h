// A window of the area.
#pragma once

#include "forms/FormWindow.h"

class QuizWindow : public FormWindow {
public:
    ~QuizWindow() override;
    void fill(const QString& text);
};
