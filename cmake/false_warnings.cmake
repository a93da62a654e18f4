# calculo_no_false_restrict_warnings(TARGET...): GCC 12 warns falsely of overlapping copies in
# string concatenation at -O3 (its bug 105651), which release builds of these targets' long
# string concatenations meet.
function(calculo_no_false_restrict_warnings)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
  endforeach()
endfunction()
