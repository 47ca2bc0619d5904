# Folders of Windows-only code, which a mingw-w64 project of their own builds (see
# tests/host/windows), never the Linux build's globs.
set(LIRAFON_WINDOWS_ONLY_DIRS src/host/windows)

# Source lists are gathered per folder so that adding a file needs no edit here.
function(lirafon_glob_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}"
      "${CMAKE_SOURCE_DIR}/${dir}/*.cpp" "${CMAKE_SOURCE_DIR}/${dir}/*.h")
    foreach(windows_dir IN LISTS LIRAFON_WINDOWS_ONLY_DIRS)
      list(FILTER found EXCLUDE REGEX "^${windows_dir}/")
    endforeach()
    list(TRANSFORM found PREPEND "${CMAKE_SOURCE_DIR}/")
    list(APPEND files ${found})
  endforeach()
  # A library whose folders hold no code yet still needs one translation unit.
  if(NOT files)
    set(placeholder "${CMAKE_BINARY_DIR}/generated/${out}_empty.cpp")
    file(WRITE "${placeholder}" "// no sources yet\n")
    set(files "${placeholder}")
  endif()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# QML files of a folder tree; a file that starts with "pragma Singleton" is registered as one.
function(lirafon_glob_qml out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.qml")
    list(APPEND files ${found})
  endforeach()
  foreach(f IN LISTS files)
    file(STRINGS "${f}" singleton REGEX "^pragma Singleton")
    if(singleton)
      set_source_files_properties("${f}" PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
