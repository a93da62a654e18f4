if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/packaging_windows.cmake)
  return()
endif()

# The Debian package: script/package builds it with CPack from the installed tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${CALCULO_PROGRAM_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${CALCULO_COPYRIGHT_HOLDER}")
set(CPACK_PACKAGE_CONTACT "${CALCULO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CALCULO_DEBIAN_SUMMARY}")
set(CPACK_PACKAGE_DESCRIPTION "A single-window desktop calculator for one stretch of a sewer pipe of
circular section running partly full. From the inner diameter, the internal
filling angle, Manning's n and the slope it shows the geometric elements of
the wetted section and, by Manning's formula, the velocity, discharge,
Froude number and utilisation coefficient. Captions are in Spanish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
