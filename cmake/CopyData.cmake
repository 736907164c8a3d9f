# Copies the installation's data beside the executable. The settings file is
# the player's once it is there: a rebuild brings a changed shipped file only
# to a build whose copy still holds the shipped text it was given (recorded
# by its hash), so the player's own settings are never thrown away.
#   cmake -DSRC=<data folder> -DDST=<build folder> -P CopyData.cmake
file(GLOB entries RELATIVE "${SRC}" "${SRC}/*")
foreach(entry IN LISTS entries)
  if(NOT entry STREQUAL "QTX_QN.INI")
    file(COPY "${SRC}/${entry}" DESTINATION "${DST}")
  endif()
endforeach()

set(ini "${DST}/QTX_QN.INI")
set(record "${DST}/.QTX_QN.INI.shipped")
file(SHA256 "${SRC}/QTX_QN.INI" shipped)
if(NOT EXISTS "${ini}")
  file(COPY_FILE "${SRC}/QTX_QN.INI" "${ini}")
  file(WRITE "${record}" "${shipped}")
else()
  file(SHA256 "${ini}" current)
  set(given "")
  if(EXISTS "${record}")
    file(READ "${record}" given)
  endif()
  if(current STREQUAL shipped)
    file(WRITE "${record}" "${shipped}")
  else()
    if(current STREQUAL given)
      # Untouched since it was shipped: the new shipped file replaces it.
      file(COPY_FILE "${SRC}/QTX_QN.INI" "${ini}")
      file(WRITE "${record}" "${shipped}")
    else()
      message(STATUS "Keeping the settings in ${ini}; delete it to get the shipped ones.")
    endif()
  endif()
endif()
