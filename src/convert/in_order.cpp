#include "convert/in_order.h"

#include "convert/conversion.h"
#include "convert/report_line.h"
#include "surface/editor_error.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace convert {

namespace {

// Below this many inputs a thread costs more than it saves.
constexpr qsizetype kInputsPerThread = 32;
// How far the converting threads may run ahead of `take`: enough to keep them busy, while a list
// of any length holds only this many finished icons.
constexpr qsizetype kAhead = 256;

Converted convertOne(Converter& converter, const QString& input, surface::Color transColor,
                     std::optional<std::size_t> index, colour::Dither dither) {
    try {
        return {converter.iconFilesOf(input, transColor, index, dither), {}};
    } catch (const surface::EditorError& error) {
        return {{}, failureOf(error, input)};
    } catch (const std::exception& error) {
        return {{}, QString::fromUtf8(error.what())};
    }
}

} // namespace

void convertInOrder(const QStringList& inputs, surface::Color transColor,
                    std::optional<std::size_t> index, colour::Dither dither,
                    const std::function<void(qsizetype, Converted&&)>& take,
                    const std::vector<int>& sizes, bool picturesBringTransparent,
                    const std::vector<int>& depths) {
    const qsizetype count = inputs.size();
    const qsizetype threads = std::min<qsizetype>(std::max(1u, std::thread::hardware_concurrency()),
                                                  count / kInputsPerThread);
    if (threads < 1) {
        Converter converter(sizes, picturesBringTransparent, depths);
        for (qsizetype i = 0; i < count; ++i)
            take(i, convertOne(converter, inputs[i], transColor, index, dither));
        return;
    }

    std::vector<Converted> outcomes(static_cast<std::size_t>(count));
    std::vector<char> done(static_cast<std::size_t>(count), 0);
    // Each side is woken only when it waits and the other has what it waits for: a wake-up per
    // file would cost more than converting a small file.
    std::mutex mutex;
    std::condition_variable ready; // the outcome `take` waits for is there
    std::condition_variable room;  // a converting thread may run ahead again
    qsizetype next = 0;            // the next input a thread picks up
    qsizetype taken = 0;           // outcomes handed to `take`
    qsizetype awaited = -1;        // the outcome `take` waits for, if it waits
    int idle = 0;                  // converting threads waiting for room
    bool stop = false;

    auto work = [&] {
        Converter converter(sizes, picturesBringTransparent, depths);
        std::unique_lock lock(mutex);
        for (;;) {
            ++idle;
            room.wait(lock, [&] { return stop || next >= count || next < taken + kAhead; });
            --idle;
            if (stop || next >= count)
                return;
            const qsizetype i = next++;
            lock.unlock();
            Converted outcome = convertOne(converter, inputs[i], transColor, index, dither);
            lock.lock();
            outcomes[static_cast<std::size_t>(i)] = std::move(outcome);
            done[static_cast<std::size_t>(i)] = 1;
            if (i == awaited)
                ready.notify_one();
        }
    };
    std::vector<std::thread> pool;
    for (qsizetype t = 0; t < threads; ++t)
        pool.emplace_back(work);
    auto finish = [&] {
        {
            const std::lock_guard lock(mutex);
            stop = true;
        }
        room.notify_all();
        for (std::thread& t : pool)
            t.join();
    };
    try {
        for (qsizetype i = 0; i < count; ++i) {
            Converted outcome;
            bool wake = false;
            {
                std::unique_lock lock(mutex);
                awaited = i;
                ready.wait(lock, [&] { return done[static_cast<std::size_t>(i)] != 0; });
                awaited = -1;
                outcome = std::move(outcomes[static_cast<std::size_t>(i)]);
                taken = i + 1;
                wake = idle > 0 && next < count && next < taken + kAhead;
            }
            if (wake)
                room.notify_all();
            take(i, std::move(outcome));
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

} // namespace convert
