# The documents a Debian system expects beside the programs: the manual pages, the copyright
# file and the changelog. Compressed as Debian's tools do (gzip -9n: no name, no time stamp), so
# the bytes depend on the text alone.

# The release is the newest entry of packaging/changelog: its version must be the project's,
# and its date is the release date that the metainfo and the manual pages show.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog changelog_lines)
list(GET changelog_lines 0 changelog_head)
if(NOT changelog_head MATCHES "^iconedit \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: the newest entry is not version ${PROJECT_VERSION}")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    list(FIND months ${CMAKE_MATCH_2} month)
    break()
  endif()
endforeach()
if(NOT DEFINED month OR month LESS 0)
  message(FATAL_ERROR "packaging/changelog: no date in the newest entry's trailer line")
endif()
math(EXPR month "${month} + 1")
string(LENGTH "${month}" length)
if(length EQUAL 1)
  set(month 0${month})
endif()
string(LENGTH "${day}" length)
if(length EQUAL 1)
  set(day 0${day})
endif()
set(ICONEDIT_RELEASE_DATE ${year}-${month}-${day})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/packaging/changelog)

find_program(ICONEDIT_GZIP gzip REQUIRED)
set(doc_out ${CMAKE_BINARY_DIR}/packaging/doc)
set(compressed)
foreach(page iconedit iconedit-convert)
  configure_file(${CMAKE_SOURCE_DIR}/docs/${page}.1.in ${doc_out}/${page}.1 @ONLY)
  list(APPEND compressed ${doc_out}/${page}.1.gz)
  install(FILES ${doc_out}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog ${doc_out}/changelog COPYONLY)
list(APPEND compressed ${doc_out}/changelog.gz)
foreach(gz IN LISTS compressed)
  string(REGEX REPLACE "\\.gz$" "" plain ${gz})
  add_custom_command(
    OUTPUT ${gz}
    COMMAND ${ICONEDIT_GZIP} -9 -n -k -f ${plain}
    DEPENDS ${plain}
    VERBATIM)
endforeach()
add_custom_target(iconedit_documents ALL DEPENDS ${compressed})

# A native package: the changelog is changelog.gz; the copyright file is never compressed.
install(FILES ${doc_out}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
