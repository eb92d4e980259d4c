# Every file of the repository says its copyright and licence: reuse lint.
# reuse is looked for when the test runs, so a tree configured before it was
# installed finds it all the same.
#   cmake -DSOURCE=<repository> -P licences.cmake
find_program(REUSE reuse)
if(NOT REUSE)
    message(FATAL_ERROR "reuse is missing: scripts/install-deps --test")
endif()
# In one process: Python's process pool needs a writable /dev/shm, which a
# container or a chroot may lack, and the tree is linted in a fraction of a second.
execute_process(COMMAND ${REUSE} --no-multiprocessing --root ${SOURCE} lint RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "reuse lint failed (${status})")
endif()
