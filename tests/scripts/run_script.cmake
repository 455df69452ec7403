# Runs one script on the headless game with a fresh save folder of its own, recording the session so a
# failure can be watched again in a window; when the run saved, the save must pass SQLite's integrity check.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${EXE} --headless --seed 7 --script ${SCRIPT} --save-dir ${WORK}/save --dump ${WORK}/final.json
                        --record ${WORK}/session.replay
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "${out}")
if(NOT code EQUAL 0)
  if(EXISTS ${WORK}/session.replay)
    set(err "${err}\nthe session was recorded in ${WORK}/session.replay; watch it with: critterdash --replay ${WORK}/session.replay")
  endif()
  message(FATAL_ERROR "the script failed (exit ${code}):\n${err}")
endif()

set(db ${WORK}/save/critterdash.db)
if(EXISTS ${db})
  execute_process(COMMAND ${SQLITE3} ${db} "PRAGMA integrity_check" RESULT_VARIABLE qcode OUTPUT_VARIABLE check
                  ERROR_VARIABLE qerr OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT qcode EQUAL 0 OR NOT check STREQUAL "ok")
    message(FATAL_ERROR "integrity check of ${db} failed: ${check} ${qerr}")
  endif()
  message(STATUS "integrity check: ${check}")
endif()
