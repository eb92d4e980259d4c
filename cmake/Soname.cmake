# The name a shared library is loaded by at run time (its ELF SONAME), read
# from the library the build would have linked: the program opens it itself.
function(kwekelo_soname out library)
    if(NOT CMAKE_OBJDUMP)
        message(FATAL_ERROR "objdump is needed to read the SONAME of ${library}")
    endif()
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library}
        OUTPUT_VARIABLE dump RESULT_VARIABLE failed ERROR_QUIET)
    if(failed OR NOT dump MATCHES "SONAME +([^ \n]+)")
        message(FATAL_ERROR "no SONAME in ${library}")
    endif()
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
