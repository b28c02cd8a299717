# Fails when a source file includes a header of a layer it may not use, or when a layer that
# must stay free of Qt includes a Qt header. Run as: cmake -DTOP=<source dir> -P check_layers.cmake
# The levels are listed in README.md; keep the two in step.

if(NOT TOP)
  message(FATAL_ERROR "usage: cmake -DTOP=<source dir> -P check_layers.cmake")
endif()

set(layers codepage tilecore mapcore tiledmap appframe editorui tessel carto tilekit)

# What each folder may include besides its own headers and the standard library.
set(allowed_codepage "")
set(allowed_tilecore "")
set(allowed_mapcore tilecore)
set(allowed_tiledmap mapcore tilecore)
set(allowed_appframe codepage)
set(allowed_editorui appframe mapcore tilecore codepage)
set(allowed_tessel editorui appframe mapcore tilecore codepage)
set(allowed_carto editorui appframe tiledmap mapcore tilecore codepage)
set(allowed_tilekit tiledmap mapcore tilecore codepage)
set(allowed_bench ${layers})
set(allowed_fuzz tilekit tiledmap mapcore tilecore codepage)
set(allowed_packaging tessel carto appframe)

# Folders that must not see Qt.
set(qt_free codepage tilecore mapcore tiledmap tilekit fuzz tests/codepage tests/tilecore tests/mapcore tests/tiledmap tests/tilekit
    tests/support)

set(failures "")

# The layer an include line reaches, or empty: "layer/..." by its first folder, and a relative
# path that climbs out ("../layer/...") by where it leads from the including file's folder.
function(layer_of_include line source_dir result)
  set(${result} "" PARENT_SCOPE)
  if(NOT line MATCHES "#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
    return()
  endif()
  set(path "${CMAKE_MATCH_1}")
  if(path MATCHES "(^|/)\\.\\./")
    get_filename_component(resolved "${source_dir}/${path}" ABSOLUTE)
    file(RELATIVE_PATH path "${TOP}" "${resolved}")
  endif()
  if(path MATCHES "^([a-z_]+)/")
    list(FIND layers "${CMAKE_MATCH_1}" is_layer)
    if(is_layer GREATER -1)
      set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

function(check_folder folder owner)
  file(GLOB_RECURSE sources "${TOP}/${folder}/*.h" "${TOP}/${folder}/*.cpp")
  set(may ${owner} ${allowed_${owner}})
  list(FIND qt_free "${folder}" qt_free_index)
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    file(RELATIVE_PATH shown "${TOP}" "${source}")
    get_filename_component(source_dir "${source}" DIRECTORY)
    foreach(line IN LISTS includes)
      layer_of_include("${line}" "${source_dir}" target_layer)
      list(FIND may "${target_layer}" is_allowed)
      if(target_layer AND is_allowed EQUAL -1)
        set(failures "${failures}\n  ${shown}: ${line} (${owner} may not use ${target_layer})")
      endif()
      if(qt_free_index GREATER -1 AND line MATCHES "#[ \t]*include[ \t]*([<\"]Q|[<\"]q[a-z0-9_]*\\.h[>\"])")
        set(failures "${failures}\n  ${shown}: ${line} (${folder} is free of Qt)")
      endif()
    endforeach()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

foreach(layer IN LISTS layers)
  check_folder(${layer} ${layer})
  check_folder(tests/${layer} ${layer})
endforeach()
check_folder(tests/support mapcore)
check_folder(tests/uisupport editorui)
check_folder(bench bench)
check_folder(fuzz fuzz)
check_folder(packaging packaging)

# Views never include one another: they meet in the document they show. A view's files are
# those whose names start with its own; what others may not include is its class header.
set(views carto/carto_view editorui/tessel_view editorui/tile_info_bar)
foreach(view IN LISTS views)
  file(GLOB view_files "${TOP}/${view}*.h" "${TOP}/${view}*.cpp")
  foreach(source IN LISTS view_files)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    file(RELATIVE_PATH shown "${TOP}" "${source}")
    foreach(line IN LISTS includes)
      foreach(other IN LISTS views)
        if(NOT other STREQUAL view AND line MATCHES "[\"<]${other}\\.h[\">]")
          set(failures "${failures}\n  ${shown}: ${line} (a view may not include another view)")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Includes that cross the layers:${failures}")
endif()
message(STATUS "Every include stays within its layer's reach, and no view includes another.")
