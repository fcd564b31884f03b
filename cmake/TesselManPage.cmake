# Makes one gzipped manual page with help2man (run by cmake -P at build time):
#   PROGRAM  the built program, asked for --help and --version
#   NAME, SUMMARY  the page's name and its NAME line
#   COMMANDS  the program's commands, comma-separated: each one's --help goes
#             into a COMMANDS section, since the program's own --help only lists them
#   INCLUDE  help2man include file with the sections --help lacks
#   OUTPUT   the .1.gz to write; HELP2MAN, GZIP the tools

# One command's --help (CLI11's layout) as roff: its description and usage as
# paragraphs, each option as a tagged paragraph.
function(command_section program command out)
  execute_process(COMMAND "${program}" ${command} --help
    OUTPUT_VARIABLE help RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} ${command} --help failed (${status})")
  endif()
  string(REPLACE "\\" "\\e" help "${help}")
  string(REPLACE ";" "@SEMICOLON@" help "${help}")  # kept out of CMake's list splitting
  string(REPLACE "\n" ";" lines "${help}")
  set(roff ".SS ${command}\n")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" line "${line}")
    if(line MATCHES "^  (([^ ]| [^ ])+)(  +(.*))?$")
      set(spec "${CMAKE_MATCH_1}")
      set(text "${CMAKE_MATCH_4}")
      string(REPLACE "-" "\\-" spec "${spec}")
      string(APPEND roff ".TP\n\\fB${spec}\\fR\n")
      if(NOT text STREQUAL "")
        string(APPEND roff "${text}\n")
      endif()
    elseif(line MATCHES "^ +([^ ].*)$")
      string(APPEND roff "${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^(Options|Positionals):$")
      # the tagged paragraphs that follow speak for themselves
    elseif(NOT line STREQUAL "")
      string(APPEND roff ".PP\n${line}\n")
    endif()
  endforeach()
  string(REPLACE "@SEMICOLON@" ";" roff "${roff}")
  set(${out} "${roff}" PARENT_SCOPE)
endfunction()

get_filename_component(work "${OUTPUT}" DIRECTORY)
set(includes --include "${INCLUDE}")
if(COMMANDS)
  string(REPLACE "," ";" commands "${COMMANDS}")
  set(text "[COMMANDS]\n")
  foreach(command IN LISTS commands)
    command_section("${PROGRAM}" ${command} section)
    string(APPEND text "${section}")
  endforeach()
  file(WRITE "${work}/${NAME}.commands.h2m" "${text}")
  list(APPEND includes --include "${work}/${NAME}.commands.h2m")
endif()

execute_process(
  COMMAND "${HELP2MAN}" --no-info --no-discard-stderr --name "${SUMMARY}" ${includes}
    --output "${work}/${NAME}.1" "${PROGRAM}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man could not make the page of ${PROGRAM}")
endif()
execute_process(COMMAND "${GZIP}" -9nf "${work}/${NAME}.1" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${work}/${NAME}.1")
endif()
