# The tile editor: opening a full tile file up to the first paint, offscreen.
add_executable(bench_tessel tessel_open_bench.cpp bench_files.cpp)
target_link_libraries(bench_tessel PRIVATE tessel_app benchmark::benchmark)
