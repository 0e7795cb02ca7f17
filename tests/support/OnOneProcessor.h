// While it lives, this process, and every process it starts meanwhile, keeps to the first processor that it may use;
// then this process may use all it could before. What was started meanwhile keeps to the one processor.
#pragma once

#include <sched.h>

class OnOneProcessor {
public:
    OnOneProcessor()
    {
        if (sched_getaffinity(0, sizeof m_kept, &m_kept) != 0)
            return;
        m_read = true;
        int first = 0;
        while (first < CPU_SETSIZE && !CPU_ISSET(first, &m_kept))
            ++first;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        m_keptToOne = first < CPU_SETSIZE && sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~OnOneProcessor()
    {
        if (m_read)
            sched_setaffinity(0, sizeof m_kept, &m_kept);
    }
    OnOneProcessor(const OnOneProcessor&) = delete;
    OnOneProcessor& operator=(const OnOneProcessor&) = delete;

    // Whether the process keeps to one processor now.
    bool keptToOne() const { return m_keptToOne; }

private:
    cpu_set_t m_kept;
    bool m_read = false;
    bool m_keptToOne = false;
};
