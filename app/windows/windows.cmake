# The Windows program: one self-contained GUI .exe with the cloud icon and version information,
# and the files that go beside it in the zip and the installer.
set_target_properties(calculo-manual PROPERTIES WIN32_EXECUTABLE ON)
# Qt is static already; this takes libstdc++, libgcc and winpthread in too.
target_link_options(calculo-manual PRIVATE -static)

set(CALCULO_MANIFEST_FILE ${CMAKE_CURRENT_BINARY_DIR}/${CALCULO_PROGRAM_NAME}.manifest)
configure_file(windows/calculo-manual.manifest.in ${CALCULO_MANIFEST_FILE} @ONLY)
configure_file(windows/calculo-manual.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${CALCULO_PROGRAM_NAME}.rc @ONLY)
target_sources(calculo-manual PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${CALCULO_PROGRAM_NAME}.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${CALCULO_PROGRAM_NAME}.rc PROPERTIES
  OBJECT_DEPENDS "${CALCULO_ICON_FILE};${CALCULO_MANIFEST_FILE}")

# The Qt source named in the notice; script/windows passes the Debian version it built.
set(CALCULO_QT_VERSION ${Qt6_VERSION})
set(CALCULO_QT_DEBIAN_VERSION "${CALCULO_QT_SOURCE_VERSION}")
configure_file(windows/third-party-notices.txt.in
               ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt @ONLY NEWLINE_STYLE CRLF)

install(TARGETS calculo-manual RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt DESTINATION .)
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION . RENAME LGPL-3.0.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION . RENAME GPL-3.0.txt)
