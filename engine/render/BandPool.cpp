#include "render/BandPool.hpp"

#include <algorithm>
#include <atomic>

namespace eng {

namespace {
std::atomic<int> g_threads{0};
}

void setRenderThreads(int threads) { g_threads = std::clamp(threads, 0, kMaxRenderThreads); }

int renderThreads() {
    const int asked = g_threads;
    if (asked > 0) return asked;
    // Asked once: the library reads a file under /sys on every query, and every drawing call
    // comes through here.
    static const int cores =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxRenderThreads);
    return cores;
}

BandPool& BandPool::instance() {
    static BandPool* pool = new BandPool;
    return *pool;
}

void BandPool::run(int bands, const std::function<void(int)>& job) {
    if (bands <= 1) {
        job(0);
        return;
    }
    std::lock_guard one(m_runMutex);  // callers on two threads take turns
    std::unique_lock lock(m_mutex);
    while (static_cast<int>(m_workers.size()) < bands - 1) m_workers.emplace_back([this] { work(); });
    m_job = &job;
    m_bands = bands;
    m_next = 0;
    m_finished = 0;
    ++m_generation;
    m_wake.notify_all();
    takeBands(lock);
    m_done.wait(lock, [this] { return m_finished == m_bands; });
    m_job = nullptr;
}

void BandPool::takeBands(std::unique_lock<std::mutex>& lock) {
    while (m_next < m_bands) {
        const int band = m_next++;
        const std::function<void(int)>& job = *m_job;
        lock.unlock();
        job(band);
        lock.lock();
        if (++m_finished == m_bands) m_done.notify_all();
    }
}

void BandPool::work() {
    std::unique_lock lock(m_mutex);
    std::uint64_t seen = 0;
    for (;;) {
        m_wake.wait(lock, [&] { return m_generation != seen; });
        seen = m_generation;
        if (m_job) takeBands(lock);
    }
}

}  // namespace eng
