# Writes the package's copyright file: the template with the game's licence
# and the word lists' licences put in as indented paragraph text (a blank
# line becomes " .").
# Run with -DTEMPLATE= -DOUT= -DLICENSE= -DSCOWL= -DWORDNET= -DMAINTAINER= -DHOMEPAGE=
function(indented file var)
  file(STRINGS "${file}" lines ENCODING UTF-8)
  set(text "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" bare)
    if(bare STREQUAL "")
      string(APPEND text " .\n")
    else()
      string(APPEND text " ${line}\n")
    endif()
  endforeach()
  string(REGEX REPLACE "\n$" "" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

indented("${LICENSE}" QUELLION_LICENSE)
indented("${SCOWL}" SCOWL_LICENSE)
indented("${WORDNET}" WORDNET_LICENSE)
set(QUELLION_MAINTAINER "${MAINTAINER}")
set(QUELLION_HOMEPAGE "${HOMEPAGE}")
configure_file("${TEMPLATE}" "${OUT}" @ONLY)
