# The layout's image files for the build, by the names that layout/image_files.hpp gives them:
#   CALCULO_WINDOW_IMAGES  the picture and the window's icons, with their sharp drawings: what the
#                          program's resources hold
#   CALCULO_WINDOW_ICONS   the window's icons alone, each at its own size
#   CALCULO_ICON_FILE      the Windows program's icon file
# each as a full path, and calculo_sharp_image() and calculo_png_size() for what follows from one.
set(CALCULO_IMAGES_DIR ${CMAKE_CURRENT_LIST_DIR}/images)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/image_files.hpp)
file(READ ${CMAKE_CURRENT_LIST_DIR}/image_files.hpp calculo_images_header)

# calculo_layout_names(VAR CONSTANT): the quoted names in the header's CONSTANT.
function(calculo_layout_names var constant)
  if(NOT calculo_images_header MATCHES " ${constant} = ([^;]*);")
    message(FATAL_ERROR "layout/image_files.hpp defines no ${constant}")
  endif()
  string(REGEX MATCHALL "\"[^\"]+\"" names "${CMAKE_MATCH_1}")
  list(TRANSFORM names REPLACE "\"" "")
  set(${var} ${names} PARENT_SCOPE)
endfunction()

calculo_layout_names(CALCULO_SHARP_SUFFIX kSharpSuffix)
# calculo_sharp_image(VAR IMAGE): the sharp drawing of IMAGE, as layout::SharpImage() names it.
function(calculo_sharp_image var image)
  string(REGEX REPLACE "(\\.[^./]*)$" "${CALCULO_SHARP_SUFFIX}\\1" sharp ${image})
  set(${var} ${sharp} PARENT_SCOPE)
endfunction()

# calculo_png_size(VAR IMAGE): a PNG file's width in pixels, from its header.
function(calculo_png_size var image)
  file(READ ${image} width HEX OFFSET 16 LIMIT 4)
  math(EXPR width "0x${width}")
  set(${var} ${width} PARENT_SCOPE)
endfunction()

calculo_layout_names(calculo_picture kPictureImage)
calculo_layout_names(CALCULO_WINDOW_ICONS kWindowIcons)
calculo_layout_names(CALCULO_ICON_FILE kWindowsIconFile)
list(TRANSFORM CALCULO_WINDOW_ICONS PREPEND ${CALCULO_IMAGES_DIR}/)
set(CALCULO_ICON_FILE ${CALCULO_IMAGES_DIR}/${CALCULO_ICON_FILE})
set(CALCULO_WINDOW_IMAGES)
foreach(calculo_image ${CALCULO_IMAGES_DIR}/${calculo_picture} ${CALCULO_WINDOW_ICONS})
  calculo_sharp_image(calculo_sharp ${calculo_image})
  list(APPEND CALCULO_WINDOW_IMAGES ${calculo_image} ${calculo_sharp})
endforeach()
unset(calculo_images_header)
unset(calculo_picture)
unset(calculo_image)
unset(calculo_sharp)
