// Form58 "提示": tells how to switch the exercise type of the trainer that the browser just opened.
// The browser writes the hint after showing the window.
#pragma once

#include "forms/FormWindow.h"

class QLabel;

class TrainerHint : public FormWindow {
    Q_OBJECT
public:
    explicit TrainerHint(FormRegistry& registry);

    void setHint(const QString& text);

private:
    void onCloseClicked();  // 关闭提示

    QLabel* m_hint;
};
