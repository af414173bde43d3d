# kestrow_folder(FOLDER [USES folder...] [PUBLIC library...] [PRIVATE library...])
#
# Makes the library kestrow_FOLDER of the sources in src/FOLDER. Its include path holds a link to that folder
# alone, and those of the folders it uses, so an include that goes against the house does not compile.
function(kestrow_folder folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PUBLIC;PRIVATE")
  string(REPLACE "/" "_" target "kestrow_${folder}")

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "src/${folder}/*.cpp")
  if(folder STREQUAL "platform")
    list(FILTER sources EXCLUDE REGEX "/src/platform/sdl/")
  endif()
  if(NOT sources)
    set(sources "${CMAKE_BINARY_DIR}/empty.cpp")
    file(CONFIGURE OUTPUT "${sources}" CONTENT "")
  endif()
  add_library(${target} STATIC ${sources})

  set(include_root "${CMAKE_BINARY_DIR}/include/${target}")
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY "${include_root}/${parent}")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${folder}" "${include_root}/${folder}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${include_root}")

  list(TRANSFORM arg_USES REPLACE "/" "_")
  list(TRANSFORM arg_USES PREPEND "kestrow_")
  target_link_libraries(${target} PUBLIC ${arg_USES} ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()
