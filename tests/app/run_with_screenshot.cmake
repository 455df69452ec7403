# Runs critterdash on a script (windowed under RUNNER, or headless), then checks the screenshot.
# Each run starts from a fresh save, so what an earlier run stored cannot leak in.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
if(HEADLESS)
  set(cmd ${EXE} --headless)
else()
  # The dummy audio driver: Xvfb machines have no sound card, and the mixer must still open.
  set(ENV{SDL_AUDIODRIVER} dummy)
  if(NOT SECONDS)
    set(SECONDS 8)
  endif()
  set(cmd ${RUNNER} ${EXE} --seconds ${SECONDS})
endif()
execute_process(COMMAND ${cmd} --script ${SCRIPT} --save-dir ${OUT}/save --dump ${OUT}/final.json
                        --screenshot ${OUT}/shot.png
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "critterdash exited with ${code}\n${out}\n${err}")
endif()
execute_process(COMMAND ${CHECK} ${OUT}/shot.png 8 RESULT_VARIABLE blank OUTPUT_VARIABLE report)
message(STATUS "${report}")
if(NOT blank EQUAL 0)
  message(FATAL_ERROR "the screenshot looks blank: ${report}")
endif()
# Screenshots the script took on its way (SHOTS, comma-separated file names in OUT) must show real frames too.
string(REPLACE "," ";" shots "${SHOTS}")
foreach(shot ${shots})
  execute_process(COMMAND ${CHECK} ${OUT}/${shot} 8 RESULT_VARIABLE blank OUTPUT_VARIABLE report)
  message(STATUS "${shot}: ${report}")
  if(NOT blank EQUAL 0)
    message(FATAL_ERROR "the screenshot ${shot} looks blank: ${report}")
  endif()
endforeach()
