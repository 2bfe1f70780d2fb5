// The generators' work pool: a few threads take the jobs of one list in turn until none is left.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace generation {

// The jobs' indices, handed out once each.
class WorkQueue {
public:
    explicit WorkQueue(size_t count) : count_(count) {}
    // The next job's index; false when every job has been taken or the work was stopped.
    bool Take(size_t& index);
    void Stop() { next_ = count_; }

private:
    size_t count_;
    std::atomic<size_t> next_{0};
};

// Runs `worker` on `threads` threads (at least one, at most one a job), each taking jobs from one
// queue of `count`; a worker sets up what it keeps for all its jobs (a font, say) once. The first
// exception a worker throws stops the queue and is thrown again once every thread has ended.
void RunWorkers(size_t count, unsigned threads, const std::function<void(WorkQueue&)>& worker);

}  // namespace generation
