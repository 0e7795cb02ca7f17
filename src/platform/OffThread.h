// Work that would hold the window's thread, done on a thread of its own. The work reads only what it was given and
// what outlives its keeper. Its result comes back on the keeper's thread: from that thread's event loop to a context
// that may have gone meanwhile (then the result is dropped), or to a caller that waits for it while the thread's
// events go on being handled (windows move, repaint and refuse a close). The keeper's end waits for work under way,
// so nothing of it outlives the objects its owner holds.
#pragma once

#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace platform {

class OffThread final {
public:
    OffThread() { m_pool.setMaxThreadCount(1); }
    ~OffThread() { m_pool.waitForDone(); }
    OffThread(const OffThread&) = delete;
    OffThread& operator=(const OffThread&) = delete;

    // Runs `work()` on the keeper's thread of work, then `then(result)` on the keeper's thread while `context`
    // is there. Work is done in the order given.
    template <typename Work, typename Then> void run(QObject* context, Work work, Then then)
    {
        using Result = std::invoke_result_t<Work&>;
        QPointer<QObject> guard(context);
        QObject* home = m_home.get();
        m_pool.start([home, guard, work = std::move(work), then = std::move(then)]() mutable {
            auto result = std::make_shared<Result>(work());
            QMetaObject::invokeMethod(
                home,
                [guard, result, then = std::move(then)]() mutable {
                    if (guard)
                        then(std::move(*result));
                },
                Qt::QueuedConnection);
        });
    }

    // Runs `work()` on the keeper's thread of work and gives its result, handling the events of the caller's thread
    // meanwhile. Where the program ends meanwhile (its event loops are told to quit), it waits without them.
    template <typename Work> std::invoke_result_t<Work&> wait(Work work)
    {
        using Result = std::invoke_result_t<Work&>;
        std::optional<Result> result;
        std::atomic<bool> done{false};
        QEventLoop loop;
        m_pool.start([&] {
            result.emplace(work());
            done = true;
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        // The quit comes as an event, so it is seen however soon the work ends.
        loop.exec();
        if (!done)
            m_pool.waitForDone();
        return std::move(*result);
    }

private:
    // Where the results arrive: it lives on the keeper's thread and goes after the work has ended.
    std::unique_ptr<QObject> m_home = std::make_unique<QObject>();
    QThreadPool m_pool;
};

}  // namespace platform
