# calculo_format_date(OUT DATE FORMAT): DATE (YYYY-MM-DD, taken as noon UTC) in the FORMAT of
# string(TIMESTAMP), such as "%a, %d %b %Y" for a Debian changelog. The same date gives the same
# text on every machine and at every time.
function(calculo_format_date out date format)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "calculo_format_date: '${date}' is not YYYY-MM-DD")
  endif()
  # Days since 1970-01-01 of a proleptic Gregorian date, with March as the first month of a year.
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era
       "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR seconds "((${era} * 146097 + ${day_of_era} - 719468) * 86400) + 43200")

  set(saved "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${seconds})
  string(TIMESTAMP text "${format}" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
