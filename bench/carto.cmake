# The map editor: repainting and scrolling the map view, opening a large map, offscreen.
add_executable(bench_carto carto_view_bench.cpp bench_files.cpp)
target_link_libraries(bench_carto PRIVATE carto_app benchmark::benchmark)
