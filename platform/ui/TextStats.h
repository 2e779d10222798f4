#pragma once
// Counters of the work labels do, for tests and benchmarks: how many layouts and rasters ran and
// how long they took. A label that does not change must add nothing here from frame to frame.
#include <chrono>
#include <cstdint>

namespace wf {

class TextStats {
 public:
  static std::uint64_t Layouts() { return layouts_; }
  static std::uint64_t Rasters() { return rasters_; }
  static std::chrono::nanoseconds LayoutTime() { return layoutTime_; }
  static std::chrono::nanoseconds RasterTime() { return rasterTime_; }
  static void Reset();

  static void AddLayout(std::chrono::nanoseconds spent);
  static void AddRaster(std::chrono::nanoseconds spent);

 private:
  static inline std::uint64_t layouts_ = 0;
  static inline std::uint64_t rasters_ = 0;
  static inline std::chrono::nanoseconds layoutTime_{0};
  static inline std::chrono::nanoseconds rasterTime_{0};
};

}  // namespace wf
