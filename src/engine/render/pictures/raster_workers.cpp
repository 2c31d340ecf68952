#include "engine/render/pictures/raster_workers.h"

#include <algorithm>

namespace {

constexpr unsigned kMaxThreads = 4;

}  // namespace

RasterWorkers::RasterWorkers() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMaxThreads);
  for (unsigned i = 0; i < count; ++i) threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

std::future<Raster> RasterWorkers::Start(SharedSource source, int width, int height) {
  const std::lock_guard lock(mutex);
  jobs.emplace_back([source = std::move(source), width, height] { return Raster(source->Rasterise(width, height)); });
  wake.notify_one();
  return jobs.back().get_future();
}

void RasterWorkers::Work(const std::stop_token& stop) {
  while (true) {
    std::unique_lock lock(mutex);
    wake.wait(lock, stop, [this] { return !jobs.empty(); });
    if (stop.stop_requested()) return;
    auto job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    job();
  }
}
