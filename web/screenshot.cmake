# Draws a screenshot of a page file in Debian's Chromium, headless, for the site's manifest:
#   cmake -DCHROMIUM=PATH -DPAGE=FILE.html -DSIZE=WIDTHxHEIGHT -DOUTPUT=FILE.png -P screenshot.cmake
# SIZE is the viewport in CSS pixels; the screenshot has two device pixels to each, as a phone's
# or a sharp desktop's screen. The browser reads the page in the language it declares, in a
# profile of its own, needs no display, and reaches for no network.
string(REPLACE "x" ";" size ${SIZE})
list(GET size 0 width)
list(GET size 1 height)
file(READ ${PAGE} html LIMIT 200)
if(NOT html MATCHES "<html lang=\"([^\"]+)\"")
  message(FATAL_ERROR "${PAGE} declares no language")
endif()
set(language ${CMAKE_MATCH_1})
set(profile ${OUTPUT}.profile)
file(REMOVE_RECURSE ${profile} ${OUTPUT})
# The page is our own file: Chromium's sandbox, which a build as root or in a container cannot
# always set up, guards nothing here.
execute_process(
  COMMAND ${CHROMIUM} --headless --no-sandbox --user-data-dir=${profile} --no-first-run
          --disable-background-networking --disable-component-update --disable-sync
          --hide-scrollbars --window-size=${width},${height} --force-device-scale-factor=2
          --accept-lang=${language} --screenshot=${OUTPUT} file://${PAGE}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  TIMEOUT 120)
file(REMOVE_RECURSE ${profile})
if(NOT status EQUAL 0 OR NOT EXISTS ${OUTPUT})
  message(FATAL_ERROR "Chromium drew no screenshot of ${PAGE} (status ${status}):\n${output}")
endif()
