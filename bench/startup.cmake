# Start-up to the first paint: tessel, carto with a 512 x 512 map and a bare QMainWindow, each
# started as a whole process (startup_probe) and timed from outside (bench_startup, or
# farm-bench on startup_probe).
add_executable(startup_probe startup_probe.cpp)
target_link_libraries(startup_probe PRIVATE tessel_app carto_app)
add_executable(bench_startup startup_bench.cpp bench_files.cpp)
target_link_libraries(bench_startup PRIVATE mapcore tilecore benchmark::benchmark)
target_compile_definitions(bench_startup PRIVATE STARTUP_PROBE="$<TARGET_FILE:startup_probe>")
add_dependencies(bench_startup startup_probe)
