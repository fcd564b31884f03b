# The .deb and .rpm (CPack), built by tools/make-packages from a build
# configured with TESSEL_PACKAGING=ON and the prefix /usr.

set(CPACK_PACKAGE_NAME tessel)
set(CPACK_PACKAGE_VENDOR "The Tessel developers")
set(CPACK_PACKAGE_CONTACT "${TESSEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "connectivity kit for Q7, Q7+, Q7s and Q8s graphing calculators")
set(CPACK_PACKAGE_DESCRIPTION
  "Tessel connects a Q7, Q7+, Q7s or Q8s graphing calculator to the computer over
its USB cable or a serial cable and serves it: files flow both ways through a
Kermit server, application packages (Paketts) arrive by XModem, a new
operating system image goes into the calculator, and the calculator's screen
is captured and saved.

The package holds the window (tessel), the same kit without a window
(tessel-cli) and a virtual calculator to try it with (tessel-sim). Its udev
rule lets the person at the computer use a calculator on USB.")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB RPM)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${PROJECT_SOURCE_DIR}/packaging/linux/postinst")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_SUMMARY "Connectivity kit for Q7, Q7+, Q7s and Q8s graphing calculators")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${TESSEL_MAINTAINER}")
set(CPACK_RPM_PACKAGE_LICENSE "${TESSEL_SPDX_LICENSE}")
set(CPACK_RPM_PACKAGE_GROUP "Applications/Communications")
set(CPACK_RPM_PACKAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_RPM_POST_INSTALL_SCRIPT_FILE "${PROJECT_SOURCE_DIR}/packaging/linux/postinst")
set(CPACK_RPM_CHANGELOG_FILE "${PROJECT_BINARY_DIR}/packaging/rpm-changelog")
# Folders the system's own packages own: an RPM must not claim them.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
  /usr/lib/udev /usr/lib/udev/rules.d /usr/share/applications /usr/share/metainfo
  /usr/share/icons /usr/share/icons/hicolor /usr/share/man /usr/share/man/man1 /usr/share/doc)
foreach(size 16 22 24 32 48 64 128 256 512 scalable)
  if(size STREQUAL scalable)
    set(folder scalable)
  else()
    set(folder ${size}x${size})
  endif()
  list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/icons/hicolor/${folder} /usr/share/icons/hicolor/${folder}/apps)
endforeach()

include(CPack)
