# The shared editor windows, offscreen: repainting the tile view, drawing on a tile.
add_executable(bench_editorui tile_view_bench.cpp tile_drawing_bench.cpp recovery_snapshot_bench.cpp
                              bench_files.cpp
                              qt_bench_main.cpp)
target_link_libraries(bench_editorui PRIVATE editorui benchmark::benchmark)
