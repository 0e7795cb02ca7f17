// The baseline of bench_start: a bare window with a few Chinese labels in the default face, shown and painted, in a
// process of its own. Prints its processor time from the process's beginning to that paint (StartChild.h).
#include "StartChild.h"

#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bench::PrintAtFirstPaint print(application);

    QWidget window;
    window.resize(640, 480);
    auto layout = new QVBoxLayout(&window);
    for (const char* text : {"二级C语言模拟考试系统", "笔试模拟考试", "上机模拟考试", "分类训练", "退出系统"})
        layout->addWidget(new QLabel(QString::fromUtf8(text), &window));
    window.show();
    return application.exec();
}
