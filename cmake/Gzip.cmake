# Compresses one file the way Debian wants manual pages and changelogs:
# at the best level, with no name or time stamp in the header, so a
# rebuild gives the same bytes. Run with -DIN=<file> -DOUT=<file.gz>.
execute_process(COMMAND gzip -9 -n -c INPUT_FILE "${IN}" OUTPUT_FILE "${OUT}"
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip failed on ${IN}")
endif()
