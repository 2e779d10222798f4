#pragma once
// Counters of the work labels do, for tests and benchmarks: how many layouts and rasters ran and
// how long they took. A label that does not change must add nothing here from frame to frame.
#include <chrono>
#include <cstdint>

namespace wf {

class TextStats {
 public:
  static std::uint64_t Layouts() { return layouts; }
  static std::uint64_t Rasters() { return rasters; }
  static std::chrono::nanoseconds LayoutTime() { return layoutTime; }
  static std::chrono::nanoseconds RasterTime() { return rasterTime; }
  static void Reset();

  static void AddLayout(std::chrono::nanoseconds spent);
  static void AddRaster(std::chrono::nanoseconds spent);

 private:
  static inline std::uint64_t layouts = 0;
  static inline std::uint64_t rasters = 0;
  static inline std::chrono::nanoseconds layoutTime{0};
  static inline std::chrono::nanoseconds rasterTime{0};
};

}  // namespace wf
