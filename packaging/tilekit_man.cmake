# Writes tilekit's manual page, OUT and OUT.gz: help2man makes it from `tilekit --help`, and a
# COMMANDS section holds every command's own --help, so the page lists what the program takes.
# Run as: cmake -DTILEKIT=... -DHELP2MAN=... -DGZIP=... -DVERSION=... -DOUT=... -P tilekit_man.cmake
execute_process(COMMAND ${TILEKIT} --help OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)

# The commands are the lines of the list after "Subcommands:", each "  NAME  summary".
string(REGEX REPLACE ".*\nSubcommands:\n" "" listed "${help}")
string(REGEX REPLACE "\n\n.*" "" listed "${listed}")
string(REGEX MATCHALL "(^|\n)  [a-z][a-z-]*" names "${listed}")
if(NOT names)
  message(FATAL_ERROR "no commands found in tilekit --help:\n${help}")
endif()

set(include_text "[COMMANDS]\n")
foreach(name IN LISTS names)
  string(STRIP "${name}" name)
  execute_process(COMMAND ${TILEKIT} ${name} --help OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  # The page says the program's closing lines once, at the top.
  string(FIND "${text}" "\nLayouts are item names" footer)
  if(footer GREATER -1)
    string(SUBSTRING "${text}" 0 ${footer} text)
  endif()
  # Plain text kept as it is laid out: backslashes and minus signs escaped, no line read as a
  # request.
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(APPEND include_text ".SS ${name}\n.nf\n${text}.fi\n")
endforeach()
file(WRITE ${OUT}.h2m "${include_text}")

execute_process(
  COMMAND ${HELP2MAN} --no-info --no-discard-stderr --section=1 --version-string=${VERSION}
          "--name=tile and map files of the tessel and carto editors from the command line"
          --include=${OUT}.h2m --output=${OUT} ${TILEKIT}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${GZIP} -9nf ${OUT} COMMAND_ERROR_IS_FATAL ANY)
