// BandPool: the render threads. A fixed pool of workers that run the bands of one job at
// once, the calling thread taking bands too: the canvas draws its row bands on it, the PNG
// writer compresses its row bands on it. Workers are started when first needed and never
// stopped: the pool is never destroyed, so no exit order can leave one waiting on freed state.
// Callers on two threads take turns.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

constexpr int kMaxRenderThreads = 8;
// Threads the render work may use: the count last set, or for 0 (the default) the machine's
// cores, asked once, at most kMaxRenderThreads.
int renderThreads();
void setRenderThreads(int threads);

class BandPool {
public:
    static BandPool& instance();

    // job(band) for every band in [0, bands), in any order and on any of the threads; returns
    // when all are done. One band runs on the caller's thread alone.
    void run(int bands, const std::function<void(int)>& job);

private:
    BandPool() = default;
    void takeBands(std::unique_lock<std::mutex>& lock);
    void work();

    std::mutex m_runMutex;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::vector<std::thread> m_workers;
    const std::function<void(int)>* m_job = nullptr;
    int m_bands = 0;
    int m_next = 0;
    int m_finished = 0;
    std::uint64_t m_generation = 0;
};

}  // namespace eng
