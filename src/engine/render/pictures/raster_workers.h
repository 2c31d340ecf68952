// The threads that rasterise pictures, so that the game goes on meanwhile.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/pictures/picture_source.h"
#include "engine/render/pictures/raster.h"

/// The largest picture waiting goes first, as a frame waits for the last: started late, it would end last. Work that
/// has not begun when this is destroyed is dropped.
class RasterWorkers {
 public:
  RasterWorkers();
  RasterWorkers(const RasterWorkers&) = delete;
  RasterWorkers& operator=(const RasterWorkers&) = delete;
  ~RasterWorkers();

  /// The result holds a PictureError if the picture cannot be painted.
  std::future<Raster> Start(SharedSource source, int width, int height);

 private:
  struct Job {
    int64_t pixels;
    std::packaged_task<Raster()> task;
  };

  /// The largest job that may start now, or the end.
  std::deque<Job>::iterator Next();
  void Work(const std::stop_token& stop);

  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<Job> jobs;
  int largeAtWork = 0;
  std::vector<std::jthread> threads;  // Last, so that they end before what they use.
};
