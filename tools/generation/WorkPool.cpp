/*
 * Shares out job indices through one atomic counter and runs the same worker on the calling thread
 * and on helper threads.
 */
#include "generation/WorkPool.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace generation {

bool WorkQueue::Take(size_t& index)
{
    index = next_++;
    return index < count_;
}

void RunWorkers(size_t count, unsigned threads, const std::function<void(WorkQueue&)>& worker)
{
    WorkQueue queue(count);
    std::mutex failureLock;
    std::exception_ptr failure;
    auto run = [&] {
        try {
            worker(queue);
        } catch (...) {
            queue.Stop();
            std::lock_guard lock(failureLock);
            if (!failure) failure = std::current_exception();
        }
    };
    // The calling thread works too, hence the minus one: 8 threads for 3 jobs give 2 helpers, and
    // 0 jobs still run the worker once.
    const size_t helpers = std::min<size_t>(std::max(1u, threads), std::max<size_t>(count, 1)) - 1;
    std::vector<std::thread> pool;
    for (size_t i = 0; i < helpers; ++i) pool.emplace_back(run);
    run();
    for (std::thread& thread : pool) thread.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace generation
