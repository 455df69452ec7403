# Helpers for scripts that run the headless game and compare what it wrote: run_game(ARGS...) runs
# it in ${OUT} with ${EXE} and fails on a non-zero exit; expect_same_file(A B WHAT) fails when two
# files in ${OUT} differ.

function(run_game)
  execute_process(COMMAND ${EXE} --headless ${ARGN} WORKING_DIRECTORY ${OUT} RESULT_VARIABLE code
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "critterdash ${ARGN} exited with ${code}\n${out}\n${err}")
  endif()
endfunction()

function(expect_same_file a b what)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${a} ${OUT}/${b} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${what}: ${a} and ${b} differ")
  endif()
endfunction()

# Like expect_same_file for two --state-hash files, naming the first physics step where they part.
function(expect_same_digests a b what)
  file(STRINGS ${OUT}/${a} left)
  file(STRINGS ${OUT}/${b} right)
  list(LENGTH left leftCount)
  list(LENGTH right rightCount)
  if(leftCount EQUAL 0)
    message(FATAL_ERROR "${what}: ${a} holds no physics steps")
  endif()
  if(NOT left STREQUAL right)
    foreach(line IN ZIP_LISTS left right)
      if(NOT line_0 STREQUAL line_1)
        message(FATAL_ERROR "${what}: ${a} and ${b} part at '${line_0}' against '${line_1}' "
                            "(${leftCount} and ${rightCount} steps)")
      endif()
    endforeach()
    message(FATAL_ERROR "${what}: ${a} has ${leftCount} steps, ${b} has ${rightCount}")
  endif()
endfunction()
