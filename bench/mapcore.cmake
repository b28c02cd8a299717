# Map data core benchmarks; included from bench/CMakeLists.txt when the mapcore target exists.
add_executable(bench_mapcore
  ${CMAKE_CURRENT_LIST_DIR}/map_area_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bench_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_bitmap_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_file_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_short_file_bench.cpp
)
target_link_libraries(bench_mapcore PRIVATE mapcore benchmark::benchmark_main)
