// SpscRing: a fixed ring of values passed from one thread to one other without a lock: the
// engine thread on one side, the device's audio thread on the other. The storage is made
// once, by the constructor; pushing and popping never allocate, never block, and fail
// (false, or a short count) when the ring is full or empty. One producer thread and one
// consumer thread, each keeping to its own side. Owns its storage.
#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstddef>
#include <memory>

namespace eng {

template <class T>
class SpscRing {
public:
    // Room for at least `capacity` values (rounded up to a power of two), > 0.
    explicit SpscRing(std::size_t capacity)
        : m_size(std::bit_ceil(std::max<std::size_t>(capacity, 2))), m_slots(std::make_unique<T[]>(m_size)) {}
    SpscRing(const SpscRing&) = delete;
    SpscRing& operator=(const SpscRing&) = delete;

    std::size_t capacity() const { return m_size; }

    // Producer side.
    bool push(const T& value) { return write(&value, 1) == 1; }
    // As many of `count` values as there is room for; returns how many went in.
    std::size_t write(const T* values, std::size_t count) {
        const std::size_t tail = m_tail.load(std::memory_order_relaxed);
        const std::size_t head = m_head.load(std::memory_order_acquire);
        const std::size_t n = std::min(count, m_size - (tail - head));
        for (std::size_t i = 0; i < n; ++i) m_slots[(tail + i) & (m_size - 1)] = values[i];
        m_tail.store(tail + n, std::memory_order_release);
        return n;
    }
    std::size_t space() const {
        return m_size - (m_tail.load(std::memory_order_relaxed) - m_head.load(std::memory_order_acquire));
    }

    // Consumer side.
    bool pop(T& value) { return read(&value, 1) == 1; }
    std::size_t read(T* values, std::size_t count) {
        const std::size_t head = m_head.load(std::memory_order_relaxed);
        const std::size_t tail = m_tail.load(std::memory_order_acquire);
        const std::size_t n = std::min(count, tail - head);
        for (std::size_t i = 0; i < n; ++i) values[i] = m_slots[(head + i) & (m_size - 1)];
        m_head.store(head + n, std::memory_order_release);
        return n;
    }

private:
    const std::size_t m_size;
    std::unique_ptr<T[]> m_slots;
    // Counters that only grow (wrapping is harmless: only their difference is used).
    alignas(64) std::atomic<std::size_t> m_head{0};  // next to read; the consumer's
    alignas(64) std::atomic<std::size_t> m_tail{0};  // next to write; the producer's
};

}  // namespace eng
