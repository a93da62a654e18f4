# Subsets the stand-in of each face and style that the page shows to the characters it shows in
# them, as WOFF2: OUTPUT/KEY.woff2 for each line "KEY<tab>FILE" of `make_page --font-list`, which
# it writes to OUTPUT/fonts.txt last, once every font is in place.
#   cmake -DMAKE_PAGE=... -DSTAND_INS=DIR -DHB_SUBSET=... -DWOFF2_COMPRESS=... -DOUTPUT=DIR
#         -P subset_fonts.cmake
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "failed (${status}): ${command}")
  endif()
endfunction()

file(MAKE_DIRECTORY ${OUTPUT})
run(${MAKE_PAGE} --font-list --output=${OUTPUT}/fonts.new)
file(STRINGS ${OUTPUT}/fonts.new lines)
foreach(line IN LISTS lines)
  string(REPLACE "\t" ";" fields "${line}")
  list(GET fields 0 key)
  list(GET fields 1 file)
  run(${MAKE_PAGE} --characters=${key} --output=${OUTPUT}/${key}.txt)
  # Kerning is kept, and every name record, which carries the font's copyright and licence. The
  # hinting instructions go: they are two thirds of the data, and the browsers on Linux draw
  # these faces without them (FreeType's light hinting), pixel for pixel the same.
  # woff2_compress writes KEY.woff2 beside KEY.ttf.
  run(${HB_SUBSET} --text-file=${OUTPUT}/${key}.txt --name-IDs=* --no-hinting
      --output-file=${OUTPUT}/${key}.ttf ${STAND_INS}/${file})
  run(${WOFF2_COMPRESS} ${OUTPUT}/${key}.ttf)
endforeach()
file(RENAME ${OUTPUT}/fonts.new ${OUTPUT}/fonts.txt)
