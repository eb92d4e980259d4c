# Every program the Debian package installs has a manual page in English and
# in Dutch, and every page reads without a warning from man, and with a NAME
# line whatis understands, as lintian checks them.
#   cmake -DINSTALL_FILE=debian/kwekelo.install -DMAN_DIR=<build>/man -P manuals.cmake
find_program(MAN man)
find_program(LEXGROG lexgrog)
if(NOT MAN OR NOT LEXGROG)
    message(FATAL_ERROR "man and lexgrog are missing: scripts/install-deps --test")
endif()

set(problems "")
file(STRINGS ${INSTALL_FILE} programs REGEX "^usr/bin/")
if(NOT programs)
    string(APPEND problems "${INSTALL_FILE}: no program found\n")
endif()
foreach(line IN LISTS programs)
    string(REGEX REPLACE "^usr/bin/([^ ]+).*" "\\1" program "${line}")
    foreach(page ${MAN_DIR}/${program}.1 ${MAN_DIR}/nl/${program}.1)
        if(NOT EXISTS ${page})
            string(APPEND problems "${program}: no manual page ${page}\n")
        endif()
    endforeach()
endforeach()

file(GLOB_RECURSE pages ${MAN_DIR}/*.1)
foreach(page IN LISTS pages)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80 MANROFFSEQ=
            ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${page}
        OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
        string(APPEND problems "${page}: man says (${status}): ${warnings}\n")
    endif()
    execute_process(COMMAND ${LEXGROG} ${page} OUTPUT_VARIABLE whatis ERROR_VARIABLE whatis RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        string(APPEND problems "${page}: no NAME line whatis can read: ${whatis}\n")
    endif()
endforeach()

if(problems)
    message(FATAL_ERROR "${problems}")
endif()
list(LENGTH pages count)
message(STATUS "${count} manual pages read without a warning")
