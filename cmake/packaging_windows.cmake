# The Windows packages, made by `cpack` in the windows build (script/windows): a zip to unpack
# and run anywhere, and an installer for the current user, built with NSIS.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME ${CALCULO_PROGRAM_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${CALCULO_COPYRIGHT_HOLDER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${CALCULO_SUMMARY})
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${CALCULO_DISPLAY_NAME})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${CALCULO_APP_ID})
set(CPACK_STRIP_FILES ON)

set(CPACK_NSIS_PACKAGE_NAME ${CALCULO_DISPLAY_NAME})
set(CPACK_NSIS_DISPLAY_NAME ${CALCULO_DISPLAY_NAME})
set(CPACK_NSIS_INSTALLED_ICON_NAME ${CALCULO_PROGRAM_NAME}.exe)
set(CPACK_NSIS_MUI_ICON ${CALCULO_ICON_FILE})
set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})

# The installer's names, for its test (tests/wine/installer_test.sh sources this file).
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/installer-names.sh @ONLY CONTENT [[
install_folder='@CPACK_PACKAGE_INSTALL_DIRECTORY@'
program_file='@CALCULO_PROGRAM_NAME@.exe'
shortcut='@CPACK_NSIS_DISPLAY_NAME@'
uninstall_key_name='@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@'
]])

# Each generator names its own file (calculo-manual-1.0.0-windows-x64.zip, -setup.exe).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/windows_package_names.cmake)
# Our own installer template, for a per-user install.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)
include(CPack)
