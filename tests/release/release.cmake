# NEWS.md names the same releases, with the same dates and in the same order,
# as debian/changelog, the one place the version is written down.
#   cmake -DSOURCE=<repository> -P release.cmake
include(${SOURCE}/cmake/KwekeloRelease.cmake)
kwekelo_read_releases(${SOURCE}/debian/changelog)
string(REGEX MATCHALL "<release version=\"[^\"]*\" date=\"[^\"]*\"/>" changelog_releases "${KWEKELO_APPSTREAM_RELEASES}")
set(from_changelog "")
foreach(release IN LISTS changelog_releases)
    string(REGEX REPLACE "<release version=\"([^\"]*)\" date=\"([^\"]*)\"/>" "\\1 \\2" release "${release}")
    list(APPEND from_changelog "${release}")
endforeach()

file(STRINGS ${SOURCE}/NEWS.md headings REGEX "^## ")
set(from_news "")
foreach(heading IN LISTS headings)
    if(NOT heading MATCHES "^## ([^ ]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
        message(FATAL_ERROR "NEWS.md: a release heading is \"## VERSION (YYYY-MM-DD)\", not \"${heading}\"")
    endif()
    list(APPEND from_news "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
endforeach()

if(NOT from_news STREQUAL from_changelog)
    message(FATAL_ERROR "NEWS.md lists the releases \"${from_news}\", debian/changelog \"${from_changelog}\"")
endif()
message(STATUS "releases: ${from_news}")
