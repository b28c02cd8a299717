# Start-up to the first paint: the real tessel, carto with a 512 x 512 map and a bare
# QMainWindow (startup_bare), each started as a whole process with the same preloaded library
# that ends it after its first paint (startup_first_paint), timed from outside in turns.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(startup_first_paint SHARED first_paint_exit.cpp)
target_link_libraries(startup_first_paint PRIVATE Qt6::Core)
add_executable(startup_bare startup_bare.cpp)
target_link_libraries(startup_bare PRIVATE Qt6::Widgets)
add_executable(bench_startup startup_bench.cpp bench_files.cpp)
target_link_libraries(bench_startup PRIVATE mapcore tilecore benchmark::benchmark)
target_compile_definitions(
  bench_startup PRIVATE FIRST_PAINT_LIBRARY="$<TARGET_FILE:startup_first_paint>"
                        STARTUP_BARE="$<TARGET_FILE:startup_bare>"
                        TESSEL_PROGRAM="$<TARGET_FILE:tessel>" CARTO_PROGRAM="$<TARGET_FILE:carto>")
add_dependencies(bench_startup startup_first_paint startup_bare tessel carto)
