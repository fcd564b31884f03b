# What `cmake --install` puts where (GNUInstallDirs, relative to the prefix):
#   bin/                          tessel, tessel-cli, tessel-sim
#   share/tessel/help/            the window's help pages, found from the program
#   lib/udev/rules.d/             the calculator's udev rule
#   share/applications/, share/metainfo/, share/icons/hicolor/   desktop entry, AppStream, icon
#   share/man/man1/               the three manual pages
#   share/doc/tessel/             copyright and changelog

# udev reads packaged rules from <prefix>/lib/udev/rules.d (/usr and
# /usr/local alike), never from the architecture's library folder.
set(TESSEL_UDEV_RULES_DIR "lib/udev/rules.d" CACHE STRING "Where the udev rule goes, from the prefix")
if(IS_ABSOLUTE "${TESSEL_UDEV_RULES_DIR}")
  set(TESSEL_UDEV_RULES_FULL_DIR "${TESSEL_UDEV_RULES_DIR}")
else()
  set(TESSEL_UDEV_RULES_FULL_DIR "${CMAKE_INSTALL_PREFIX}/${TESSEL_UDEV_RULES_DIR}")
endif()
set(TESSEL_DOC_DIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/tessel")
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${PROJECT_BINARY_DIR}/packaging)

# The release date in the forms the changelogs want, and as the date of the
# manual pages (help2man takes SOURCE_DATE_EPOCH), so a rebuild is the same.
function(tessel_days_from_civil date out)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${date}")
  math(EXPR y "${CMAKE_MATCH_1}")
  math(EXPR m "${CMAKE_MATCH_2}")
  math(EXPR d "${CMAKE_MATCH_3}")
  if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  if(m GREATER 2)
    math(EXPR mp "${m} - 3")
  else()
    math(EXPR mp "${m} + 9")
  endif()
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${d} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()
tessel_days_from_civil(${TESSEL_RELEASE_DATE} release_days)
math(EXPR TESSEL_RELEASE_EPOCH "${release_days} * 86400")
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${TESSEL_RELEASE_EPOCH})
string(TIMESTAMP TESSEL_RELEASE_DEBIAN_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP TESSEL_RELEASE_RPM_DATE "%a %b %d %Y" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")

# Programs.
foreach(program tessel tessel-cli tessel-sim)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# The udev rule: with it the person at the computer may open the calculator.
install(FILES ${packaging}/linux/70-tessel-calculator.rules DESTINATION ${TESSEL_UDEV_RULES_DIR})

# Copyright and changelogs.
configure_file(${packaging}/linux/copyright.in ${generated}/copyright @ONLY)
configure_file(${packaging}/linux/changelog.in ${generated}/doc/changelog @ONLY)
configure_file(${packaging}/linux/rpm-changelog.in ${generated}/rpm-changelog @ONLY)
install(FILES ${generated}/copyright DESTINATION ${TESSEL_DOC_DIR})

find_program(TESSEL_GZIP gzip)
find_program(TESSEL_HELP2MAN help2man)
find_program(TESSEL_RSVG_CONVERT rsvg-convert)
# Sanitizer and fuzz builds are for tests: they make no manual pages or icons,
# whose making runs the programs.
if(TESSEL_SANITIZE OR TESSEL_TSAN OR TESSEL_FUZZ)
  set(TESSEL_HELP2MAN "")
  set(TESSEL_RSVG_CONVERT "")
endif()
if(TESSEL_PACKAGING)
  foreach(tool gzip help2man rsvg-convert)
    string(TOUPPER "TESSEL_${tool}" variable)
    string(REPLACE "-" "_" variable "${variable}")
    if(NOT ${variable})
      message(FATAL_ERROR "The packages need ${tool}, which is not installed: run "
                          "tools/setup-debian build gui package, then configure again.")
    endif()
  endforeach()
endif()

if(TESSEL_GZIP)
  # Debian keeps changelogs compressed; -n leaves name and time out, for the same bytes each build.
  add_custom_command(OUTPUT ${generated}/doc/changelog.gz
    COMMAND ${TESSEL_GZIP} -9nfk ${generated}/doc/changelog
    DEPENDS ${generated}/doc/changelog VERBATIM)
  add_custom_target(tessel_changelog ALL DEPENDS ${generated}/doc/changelog.gz)
  install(FILES ${generated}/doc/changelog.gz DESTINATION ${TESSEL_DOC_DIR})
endif()

# Manual pages, made by help2man from each program's own --help and
# --version, with the sections a --help has no room for.
if(TESSEL_HELP2MAN AND TESSEL_GZIP AND NOT CMAKE_CROSSCOMPILING)
  set(pages)
  # program | the NAME line | its commands, each with a --help of its own
  foreach(entry
      "tessel|the Tessel window: a calculator's files, Paketts, ROM and screen|"
      "tessel-cli|the Tessel connectivity kit without a window|serve,receive,flash,capture,present"
      "tessel-sim|a virtual Q7, Q7+, Q7s or Q8s calculator for trying and testing Tessel|send,get,send-pakett,request-file,screen,rom-loader,error,message,cable")
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 program)
    list(GET fields 1 summary)
    list(GET fields 2 commands)
    if(NOT TARGET ${program})
      continue()
    endif()
    configure_file(${packaging}/man/${program}.h2m.in ${generated}/man/${program}.h2m @ONLY)
    set(page ${generated}/man/${program}.1.gz)
    add_custom_command(OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${TESSEL_RELEASE_EPOCH}
        ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DNAME=${program}
        "-DSUMMARY=${summary}" "-DCOMMANDS=${commands}" -DINCLUDE=${generated}/man/${program}.h2m
        -DOUTPUT=${page} -DHELP2MAN=${TESSEL_HELP2MAN} -DGZIP=${TESSEL_GZIP}
        -P ${PROJECT_SOURCE_DIR}/cmake/TesselManPage.cmake
      DEPENDS ${program} ${generated}/man/${program}.h2m ${PROJECT_SOURCE_DIR}/cmake/TesselManPage.cmake
      VERBATIM)
    list(APPEND pages ${page})
  endforeach()
  add_custom_target(tessel_man ALL DEPENDS ${pages})
  install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(STATUS "help2man not found: no manual pages")
endif()

if(NOT TARGET tessel)
  return()  # what follows belongs to the window
endif()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/ DESTINATION ${TESSEL_INSTALL_DATA_DIR}/help)

configure_file(${packaging}/linux/tessel.desktop.in ${generated}/${TESSEL_APP_ID}.desktop @ONLY)
install(FILES ${generated}/${TESSEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${packaging}/linux/tessel.metainfo.xml.in ${generated}/${TESSEL_APP_ID}.metainfo.xml
  @ONLY)
install(FILES ${generated}/${TESSEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the drawing itself, and the sizes desktops look up first, drawn from it.
set(icon_svg ${packaging}/linux/tessel-icon.svg)
set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icon_svg} DESTINATION ${hicolor}/scalable/apps RENAME ${TESSEL_APP_ID}.svg)
if(TESSEL_RSVG_CONVERT)
  set(pngs)
  foreach(size 16 22 24 32 48 64 128 256 512)
    set(png ${generated}/icons/${size}x${size}/${TESSEL_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/icons/${size}x${size}
      COMMAND ${TESSEL_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon_svg}
      DEPENDS ${icon_svg} VERBATIM)
    list(APPEND pngs ${png})
    install(FILES ${png} DESTINATION ${hicolor}/${size}x${size}/apps)
  endforeach()
  add_custom_target(tessel_icons ALL DEPENDS ${pngs})
else()
  message(STATUS "rsvg-convert not found: the icon is installed as SVG only")
endif()

