#include "engine/render/pictures/raster_workers.h"

#include <algorithm>

namespace {

constexpr unsigned kMaxThreads = 4;
// A picture holds all its pixels from its painting until they are on the card, and the drawing library sets aside as
// much again for its groups, so large ones made side by side would lift the peak of memory more than they shorten the
// wait: they take turns, a world's layers one at a time, while smaller ones are painted beside them.
constexpr int64_t kLargePixels = 1'000'000;

}  // namespace

RasterWorkers::RasterWorkers() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMaxThreads);
  for (unsigned i = 0; i < count; ++i) threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

RasterWorkers::~RasterWorkers() {
  // All are told first, so that none begins another picture while the others are awaited.
  for (std::jthread& thread : threads) thread.request_stop();
}

std::future<Raster> RasterWorkers::Start(SharedSource source, int width, int height) {
  const std::lock_guard lock(mutex);
  jobs.push_back({.pixels = int64_t{width} * height,
                  .task = std::packaged_task<Raster()>(
                      [source = std::move(source), width, height] { return Raster(*source, width, height); })});
  wake.notify_one();
  return jobs.back().task.get_future();
}

std::deque<RasterWorkers::Job>::iterator RasterWorkers::Next() {
  auto next = jobs.end();
  for (auto job = jobs.begin(); job != jobs.end(); ++job) {
    const bool fits = job->pixels < kLargePixels || largeAtWork == 0;
    if (fits && (next == jobs.end() || job->pixels > next->pixels)) next = job;
  }
  return next;
}

void RasterWorkers::Work(const std::stop_token& stop) {
  while (true) {
    std::unique_lock lock(mutex);
    wake.wait(lock, stop, [this] { return Next() != jobs.end(); });
    if (stop.stop_requested()) return;
    const auto next = Next();
    Job job = std::move(*next);
    jobs.erase(next);
    const bool large = job.pixels >= kLargePixels;
    largeAtWork += large;
    lock.unlock();
    job.task();
    lock.lock();
    largeAtWork -= large;
    wake.notify_all();
  }
}
