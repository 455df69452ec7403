# A recorded session played back ends in the same dump and passes through the same state at every
# physics step; three runs of one seed and one input agree step by step; a recording made on other
# content is refused with a message that says so; a replay's own script writes no files.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

include(${CMAKE_CURRENT_LIST_DIR}/game_runs.cmake)

# A scripted session (taps, holds, screens) and a bot's session with chunks, pickups and the chaser.
run_game(--seed 5 --script ${SCRIPT} --record scripted.replay --dump scripted.json --state-hash scripted.hash)
run_game(--replay scripted.replay --dump scripted-again.json --state-hash scripted-again.hash)
expect_same_file(scripted.json scripted-again.json "the replayed script's dump")
expect_same_file(scripted.hash scripted-again.hash "the replayed script's state digests")

foreach(n 1 2 3)
  run_game(--seed 11 --autoplay --seconds ${SECONDS} --record bot${n}.replay --dump bot${n}.json --state-hash bot${n}.hash)
endforeach()
expect_same_file(bot1.hash bot2.hash "two runs of one seed")
expect_same_file(bot1.hash bot3.hash "two runs of one seed")
run_game(--replay bot1.replay --dump bot-again.json --state-hash bot-again.hash)
expect_same_file(bot1.json bot-again.json "the replayed bot's dump")
expect_same_file(bot1.hash bot-again.hash "the replayed bot's state digests")
file(STRINGS ${OUT}/bot1.hash steps)
list(LENGTH steps stepCount)
if(stepCount LESS 1000)
  message(FATAL_ERROR "only ${stepCount} physics steps were digested")
endif()

# The same recording against content with one changed byte.
file(COPY ${CONTENT} DESTINATION ${OUT}/other)
file(APPEND ${OUT}/other/content/animals.json " ")
execute_process(COMMAND ${EXE} --headless --content-dir ${OUT}/other/content --replay scripted.replay
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "was recorded on content version [0-9a-f]+, this game has content version")
  message(FATAL_ERROR "a replay of other content was not refused (exit ${code}):\n${err}")
endif()
# A replay from someone else whose script dumps and screenshots over other files: played, it
# leaves every one of them as it was and writes only what its own command line names, and it still
# passes through the states the recording did.
file(MAKE_DIRECTORY ${OUT}/elsewhere)
file(WRITE ${OUT}/hostile.script "at 0.5 dump victim.txt\nat 0.6 screenshot victim.png\n"
                                 "at 0.7 dump ${OUT}/elsewhere/victim.json\nat 1 tap\nat 1.5 dump victim.txt\n")
run_game(--seed 7 --script hostile.script --record hostile.replay --state-hash hostile.hash)
set(victims victim.txt victim.png elsewhere/victim.json)
foreach(victim ${victims})
  file(WRITE ${OUT}/${victim} "the user's own file\n")
endforeach()
execute_process(COMMAND ${EXE} --headless --replay hostile.replay --dump asked.json --state-hash hostile-again.hash
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT err MATCHES "the replay.s script has 4 dump and screenshot commands; they play without writing")
  message(FATAL_ERROR "the hostile replay did not play, or did not say its script writes nothing (exit ${code}):\n${err}")
endif()
foreach(victim ${victims})
  file(READ ${OUT}/${victim} text)
  if(NOT text STREQUAL "the user's own file\n")
    message(FATAL_ERROR "the replay's script overwrote ${victim}")
  endif()
endforeach()
if(NOT EXISTS ${OUT}/asked.json)
  message(FATAL_ERROR "the replay did not write the dump its command line asked for")
endif()
expect_same_file(hostile.hash hostile-again.hash "the hostile replay's state digests")

# A JSON file that is no replay: one line that names it, exit 2.
file(WRITE ${OUT}/not-a-replay.json "{\"animals\": []}\n")
execute_process(COMMAND ${EXE} --headless --replay not-a-replay.json
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err STREQUAL "replay:not-a-replay.json: format: missing; the file is JSON but not a replay\n")
  message(FATAL_ERROR "a JSON file that is no replay was not refused in one line (exit ${code}):\n${err}")
endif()
message(STATUS "${stepCount} physics steps agree in three runs and in the replay")
