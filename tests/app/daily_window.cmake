# A daily try played in a window (frames of the display's own lengths, input from the window) is kept
# beside the save, shared, and proved by a headless --verify; its ghost then races a second windowed
# try with --ghost, and both moments are screenshots of a real frame.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/save ${OUT}/race)
set(ENV{SDL_AUDIODRIVER} dummy)

function(run_window)
  execute_process(COMMAND ${RUNNER} ${EXE} ${ARGN} WORKING_DIRECTORY ${OUT} RESULT_VARIABLE code
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "critterdash ${ARGN} exited with ${code}\n${out}\n${err}")
  endif()
endfunction()

function(expect_picture file)
  execute_process(COMMAND ${CHECK} ${OUT}/${file} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${file} shows no frame: ${out}")
  endif()
endfunction()

run_window(--save-dir save --script ${SCRIPT} --dump shared.json)
expect_picture(shared.png)
file(READ ${OUT}/shared.json dump)
string(JSON shared GET "${dump}" daily lastShare)
string(JSON today GET "${dump}" daily today)
string(JSON best GET "${dump}" daily bestDistance)
execute_process(COMMAND ${EXE} --verify ${shared} RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT code EQUAL 0 OR NOT said MATCHES "^verified: ${today} [A-Za-z]+ ${best} m in [0-9]+ s\n$")
  message(FATAL_ERROR "the windowed try does not verify headless: exit ${code}: ${said}")
endif()

file(WRITE ${OUT}/race.script "at 1.0 call DailyRun.Play\nat 3.0 expect ghost.running == true\nat 3.0 screenshot raced.png\nat 3.2 quit\n")
run_window(--save-dir race --ghost ${shared} --script race.script)
expect_picture(raced.png)
