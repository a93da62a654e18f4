# number_formats: the header-only libraries that read and write the core's numbers, fast_float and
# {fmt}, from the build machine's Debian packages (libfast-float-dev, libfmt-dev).
#
# Every toolchain takes the same headers: the native compilers, MinGW-w64 and Emscripten. A
# cross compiler must not see the build machine's whole /usr/include, whose C library headers
# clash with its own, so the two folders are linked into a folder of their own in the build tree.
# {fmt} is used header-only, and with a fixed thousands separator it leaves std::locale alone,
# which keeps the C++ locale machinery out of the program.
set(number_formats_root ${PROJECT_BINARY_DIR}/include/number_formats)
foreach(header IN ITEMS fast_float/fast_float.h fmt/compile.h)
  cmake_path(GET header PARENT_PATH folder)
  find_path(CALCULO_${folder}_INCLUDE_DIR ${header} PATHS /usr/include
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT CALCULO_${folder}_INCLUDE_DIR)
    message(FATAL_ERROR "${header} not found: script/bootstrap installs libfast-float-dev and "
                        "libfmt-dev")
  endif()
  file(MAKE_DIRECTORY ${number_formats_root})
  file(CREATE_LINK ${CALCULO_${folder}_INCLUDE_DIR}/${folder} ${number_formats_root}/${folder}
       SYMBOLIC)
endforeach()

add_library(number_formats INTERFACE)
target_include_directories(number_formats SYSTEM INTERFACE ${number_formats_root})
target_compile_definitions(number_formats INTERFACE FMT_HEADER_ONLY
                                                    FMT_STATIC_THOUSANDS_SEPARATOR=',')
