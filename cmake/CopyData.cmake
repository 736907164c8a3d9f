# Copies the installation's data beside the executable. The settings file is
# the player's once it is there: the shipped one is copied only when there
# is none, so a rebuild never throws away the player's settings.
#   cmake -DSRC=<data folder> -DDST=<build folder> -P CopyData.cmake
file(GLOB entries RELATIVE "${SRC}" "${SRC}/*")
foreach(entry IN LISTS entries)
  if(entry STREQUAL "QTX_QN.INI")
    if(NOT EXISTS "${DST}/QTX_QN.INI")
      file(COPY "${SRC}/QTX_QN.INI" DESTINATION "${DST}")
    endif()
  else()
    file(COPY "${SRC}/${entry}" DESTINATION "${DST}")
  endif()
endforeach()
