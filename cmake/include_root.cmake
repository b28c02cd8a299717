# Every library publishes an include root that holds its own folder and nothing else, so that a
# file sees only the layers its target links: an include that crosses the layers fails to
# compile instead of waiting for a review to find it.
function(add_include_root target folder)
  get_filename_component(name "${folder}" NAME)
  set(root "${PROJECT_BINARY_DIR}/include_roots/${name}")
  if(NOT EXISTS "${root}/${name}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${name}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
