# tilekit as a whole process: a 2048 x 2048 picture into 8 x 8 tiles.
add_executable(bench_tilekit tilekit_import_bench.cpp tilekit_process.cpp bench_files.cpp)
target_link_libraries(bench_tilekit PRIVATE tilekit_lib benchmark::benchmark_main)
target_compile_definitions(bench_tilekit PRIVATE TILEKIT_BINARY="$<TARGET_FILE:tilekit>")
add_dependencies(bench_tilekit tilekit)

# from-tmx and to-tmx as whole processes: a 512 x 512 map of 16 x 16 tiles.
add_executable(bench_tmx tmx_bench.cpp tilekit_process.cpp bench_files.cpp)
target_link_libraries(bench_tmx PRIVATE tilekit_lib benchmark::benchmark_main)
target_compile_definitions(bench_tmx PRIVATE TILEKIT_BINARY="$<TARGET_FILE:tilekit>")
add_dependencies(bench_tmx tilekit)

# from-tmx's peak memory and time on huge maps, shared pictures and large collections.
find_package(PNG REQUIRED)
add_executable(bench_tmx_memory tmx_memory_bench.cpp tilekit_process.cpp bench_files.cpp)
target_link_libraries(bench_tmx_memory PRIVATE tilekit_lib PNG::PNG benchmark::benchmark_main)
target_compile_definitions(bench_tmx_memory PRIVATE TILEKIT_BINARY="$<TARGET_FILE:tilekit>")
add_dependencies(bench_tmx_memory tilekit)

# The largest sizes (a 4096 x 4096 map, an 8192 x 8192 picture) beside a one-process floor.
add_executable(bench_tmx_large tmx_large_bench.cpp tilekit_process.cpp bench_files.cpp)
target_link_libraries(bench_tmx_large PRIVATE tilekit_lib PNG::PNG benchmark::benchmark_main)
target_compile_definitions(bench_tmx_large PRIVATE TILEKIT_BINARY="$<TARGET_FILE:tilekit>")
add_dependencies(bench_tmx_large tilekit)
