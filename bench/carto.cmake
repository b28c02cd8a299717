# The map editor: repainting and scrolling the map view, opening a large map, offscreen.
add_executable(bench_carto carto_view_bench.cpp bench_files.cpp qt_bench_main.cpp)
target_link_libraries(bench_carto PRIVATE carto_app benchmark::benchmark)
# The map editor: undo and redo of a whole-map fill and of a long stroke, with the repaint.
add_executable(bench_carto_undo carto_undo_bench.cpp bench_files.cpp qt_bench_main.cpp)
target_link_libraries(bench_carto_undo PRIVATE carto_app benchmark::benchmark)
# The map editor: a pencil move on a tile, with the map cells that show it repainted.
add_executable(bench_carto_drawing carto_drawing_bench.cpp bench_files.cpp qt_bench_main.cpp)
target_link_libraries(bench_carto_drawing PRIVATE carto_app benchmark::benchmark)
# The map editor: a stamp painted along a drag, a tile file read again, a map resized.
add_executable(bench_carto_stamp carto_stamp_bench.cpp bench_files.cpp qt_bench_main.cpp)
target_link_libraries(bench_carto_stamp PRIVATE carto_app benchmark::benchmark)
