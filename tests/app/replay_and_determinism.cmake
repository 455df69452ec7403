# A recorded session played back ends in the same dump and passes through the same state at every
# physics step; three runs of one seed and one input agree step by step; a recording made on other
# content is refused with a message that says so.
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
message(STATUS "${stepCount} physics steps agree in three runs and in the replay")
