# Bakes assets/ into build/assets/. Each file is a build step of its own, so baking is incremental and
# parallel. manifest.txt lists the results; the game loads nothing else.

set(source_root "${CMAKE_SOURCE_DIR}/assets")
set(bakers "${CMAKE_SOURCE_DIR}/tools/bake")
set(baked "")
set(placed "")

# The names of the map's places, rewritten only when one changes, so that a change to the code of the tool
# that writes them into the art does not bake the art again.
set(place_names "${CMAKE_BINARY_DIR}/place_names.tsv")
add_custom_command(
  OUTPUT "${place_names}"
  COMMAND kestrow-places --names "${place_names}"
  DEPENDS kestrow-places
  COMMENT "Listing the names of places"
  VERBATIM)

# bake(PATTERN BAKER EXTENSION): files that begin with _ are libraries for their folder and those below it.
# A picture that names places by their markers ("{BattleStage4}") waits for the tool that writes the names in,
# and so for the game's libraries; it is baked apart, so that the rest need not wait too.
function(bake pattern baker extension)
  file(GLOB sources CONFIGURE_DEPENDS RELATIVE "${source_root}" "${source_root}/${pattern}")
  list(FILTER sources EXCLUDE REGEX "/_[^/]*$")
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(GET folder PARENT_PATH parent)
    cmake_path(REPLACE_EXTENSION source "${extension}" OUTPUT_VARIABLE result)
    file(GLOB libraries CONFIGURE_DEPENDS "${source_root}/${folder}/_*" "${source_root}/${parent}/_*")
    file(STRINGS "${source_root}/${source}" places REGEX "[{][A-Za-z]+[0-9]+[}]")
    set(tools ${baker_tools})
    set(tool_env "KESTROW_METER=$<TARGET_FILE:kestrow-loudness>")
    if(places)
      list(APPEND tools "${place_names}")
      list(APPEND tool_env "KESTROW_PLACES=$<TARGET_FILE:kestrow-places>")
      list(APPEND placed "${result}")
    endif()
    add_custom_command(
      OUTPUT "${KESTROW_ASSETS}/${result}"
      COMMAND "${CMAKE_COMMAND}" -E env ${tool_env} "${bakers}/${baker}"
              "${source_root}/${source}" "${KESTROW_ASSETS}/${result}"
      DEPENDS "${source_root}/${source}" "${bakers}/${baker}" ${libraries} ${baker_libraries} ${tools}
      COMMENT "Baking ${source}"
      VERBATIM)
    list(APPEND baked "${result}")
  endforeach()
  set(baked "${baked}" PARENT_SCOPE)
  set(placed "${placed}" PARENT_SCOPE)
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
if(placed)
  list(REMOVE_ITEM baked ${placed})
endif()
list(TRANSFORM baked PREPEND "${KESTROW_ASSETS}/")
list(TRANSFORM placed PREPEND "${KESTROW_ASSETS}/")
add_custom_target(baked_assets DEPENDS ${baked})
add_custom_target(placed_assets DEPENDS ${placed})
add_custom_target(assets ALL)
add_dependencies(assets baked_assets placed_assets)
