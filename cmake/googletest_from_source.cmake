# GoogleTest for a toolchain that has no build of it (Emscripten): compiled here from the sources
# that Debian's googletest package installs.
set(googletest_source /usr/src/googletest/googletest)
if(NOT EXISTS ${googletest_source}/CMakeLists.txt)
  message(FATAL_ERROR "${googletest_source} not found: script/bootstrap web installs googletest")
endif()
set(gtest_disable_pthreads ON CACHE BOOL "No threads in the browser's build" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${googletest_source} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# Its own code is not held to this project's warnings. It names its targets GTest::gtest and
# GTest::gtest_main itself, as the installed package does.
target_compile_options(gtest PRIVATE -w)
target_compile_options(gtest_main PRIVATE -w)
