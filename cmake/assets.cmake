# Bakes assets/ into build/assets/. Each file is a build step of its own, so baking is incremental and
# parallel. manifest.txt lists the results; the game loads nothing else.

set(source_root "${CMAKE_SOURCE_DIR}/assets")
set(bakers "${CMAKE_SOURCE_DIR}/tools/bake")
set(baked "")

# bake(PATTERN BAKER EXTENSION): files that begin with _ are libraries for their folder and those below it.
function(bake pattern baker extension)
  file(GLOB sources CONFIGURE_DEPENDS RELATIVE "${source_root}" "${source_root}/${pattern}")
  list(FILTER sources EXCLUDE REGEX "/_[^/]*$")
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(GET folder PARENT_PATH parent)
    cmake_path(REPLACE_EXTENSION source "${extension}" OUTPUT_VARIABLE result)
    file(GLOB libraries CONFIGURE_DEPENDS "${source_root}/${folder}/_*" "${source_root}/${parent}/_*")
    add_custom_command(
      OUTPUT "${KESTROW_ASSETS}/${result}"
      COMMAND "${CMAKE_COMMAND}" -E env "KESTROW_METER=$<TARGET_FILE:kestrow-loudness>" "${bakers}/${baker}"
              "${source_root}/${source}" "${KESTROW_ASSETS}/${result}"
      DEPENDS "${source_root}/${source}" "${bakers}/${baker}" ${libraries} ${baker_libraries} ${baker_tools}
      COMMENT "Baking ${source}"
      VERBATIM)
    list(APPEND baked "${result}")
  endforeach()
  set(baked "${baked}" PARENT_SCOPE)
endfunction()

function(copy_asset source result)
  add_custom_command(
    OUTPUT "${KESTROW_ASSETS}/${result}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${KESTROW_ASSETS}/${result}"
    DEPENDS "${source}"
    COMMENT "Copying ${result}"
    VERBATIM)
  set(baked ${baked} "${result}" PARENT_SCOPE)
endfunction()

bake("art/*/*.svg" picture.sh .png)
set(baker_libraries "${bakers}/audio.sh")
set(baker_tools kestrow-loudness)
bake("music/*.abc" music.sh .ogg)
bake("sounds/*.abc" effect.sh .wav)
bake("sounds/*.sox" effect.sh .wav)

file(GLOB plain CONFIGURE_DEPENDS RELATIVE "${source_root}" "${source_root}/symbols/*.json" "${source_root}/story/*.tsv")
foreach(file IN LISTS plain)
  copy_asset("${source_root}/${file}" "${file}")
endforeach()

find_path(KESTROW_FONTS RobotoSlab-Bold.otf PATHS /usr/share/fonts/opentype/roboto/slab REQUIRED)
copy_asset("${KESTROW_FONTS}/RobotoSlab-Bold.otf" fonts/bold.otf)
copy_asset("${KESTROW_FONTS}/RobotoSlab-Regular.otf" fonts/regular.otf)

list(JOIN baked "\n" manifest)
file(CONFIGURE OUTPUT "${KESTROW_ASSETS}/manifest.txt" CONTENT "${manifest}\n")
list(TRANSFORM baked PREPEND "${KESTROW_ASSETS}/")
add_custom_target(assets ALL DEPENDS ${baked})
