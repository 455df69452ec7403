# Runs the game twice on one save folder: the first script picks a runner, the second expects it back.
file(REMOVE_RECURSE ${WORK})
# The game writes dumps into existing folders only.
file(MAKE_DIRECTORY ${WORK})
foreach(step pick_zebra expect_zebra)
  execute_process(COMMAND ${EXE} --headless --seed 7 --script ${SCRIPTS}/${step}.script --save-dir ${WORK}/save
                          --seconds 2 --dump ${WORK}/${step}.json
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${step} failed (${result}):\n${out}\n${err}")
  endif()
  message(STATUS "${step}: ${out}")
endforeach()
