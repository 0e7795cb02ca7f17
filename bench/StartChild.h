// What each process that bench_start launches does once its first window is up: the moment the window's first paint
// has run, it prints the processor time the process has taken since it began (its loading, linking and every
// thread's share included), in milliseconds, and quits.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace bench {

class PrintAtFirstPaint : public QObject {
public:
    explicit PrintAtFirstPaint(QApplication& application) : QObject(&application)
    {
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            m_seen = true;
            // Posted now, run once the backing store's paint of the window and all its controls is over.
            QTimer::singleShot(0, this, [] {
                const double ms = double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
                std::printf("%.3f\n", ms);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

}  // namespace bench
