# A daily best proves itself: the try's recording is kept beside the save, Share copies it out, and
# --verify replays it headless and prints its date, animal, distance and time; a copy with one thing
# changed (an input, the claim, the date, the content version, the assist speed, the run's start) is
# refused with the reason, and a file past the size cap is not read. --ghost races that file's ghost
# and refuses another day's, and the erase removes the kept best.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/save)

include(${CMAKE_CURRENT_LIST_DIR}/game_runs.cmake)

run_game(--save-dir save --script ${SCRIPT} --dump shared.json)
file(READ ${OUT}/shared.json dump)
string(JSON shared GET "${dump}" daily lastShare)
string(JSON kept GET "${dump}" daily bestFile)
string(JSON today GET "${dump}" daily today)
string(JSON best GET "${dump}" daily bestDistance)
string(JSON seconds GET "${dump}" daily bestSeconds)
string(JSON animal GET "${dump}" daily animal)
string(JSON notice GET "${dump}" daily notice)
if(NOT shared STREQUAL "${OUT}/save/critterdash-daily-${today}.json" OR NOT notice MATCHES "${shared}")
  message(FATAL_ERROR "the share was not written into the save's folder or not shown: ${shared} / ${notice}")
endif()
if(NOT kept STREQUAL "${OUT}/save/daily-best.json")
  message(FATAL_ERROR "the best try is not kept beside the save: ${kept}")
endif()
foreach(file ${shared} ${kept})
  execute_process(COMMAND stat -c %a ${file} OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT mode STREQUAL "600")
    message(FATAL_ERROR "${file} is written with mode ${mode}, not 600")
  endif()
endforeach()
# The save keeps the records and the ghost's track, never the recording.
string(JSON prefs GET "${dump}" prefs)
string(LENGTH "${prefs}" prefsSize)
if(prefs MATCHES "startsDailyRun" OR prefsSize GREATER 60000)
  message(FATAL_ERROR "the save holds the recording (${prefsSize} characters of values)")
endif()

function(verify file wantCode wantLine)
  execute_process(COMMAND ${EXE} --verify ${file} WORKING_DIRECTORY ${OUT} RESULT_VARIABLE code
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(STRIP "${out}${err}" said)
  if(NOT code EQUAL wantCode OR NOT said MATCHES "${wantLine}" OR said MATCHES "\n")
    message(FATAL_ERROR "--verify ${file}: exit ${code}, wanted ${wantCode} and one line matching ${wantLine}:\n${said}")
  endif()
endfunction()

verify(${shared} 0 "^verified: ${today} ${animal} ${best} m in ${seconds} s$")

# Each tampered copy changes one thing of the file.
file(READ ${shared} text)
function(tampered name)
  set(copy "${text}")
  foreach(change IN LISTS ARGN)
    string(REPLACE "|" ";" change "${change}")
    string(JSON copy SET "${copy}" ${change})
  endforeach()
  file(WRITE ${OUT}/${name}.json "${copy}")
endfunction()
# The first frame with input: its input taken out is one changed input.
string(JSON frameCount LENGTH "${text}" frames)
math(EXPR last "${frameCount} - 1")
foreach(i RANGE ${last})
  string(JSON inputs LENGTH "${text}" frames ${i} 1)
  if(inputs GREATER 0)
    set(firstInput ${i})
    break()
  endif()
endforeach()
math(EXPR longer "${best} + 1")
tampered(input "frames|${firstInput}|1|[]")
tampered(claim "daily|distance|${longer}")
tampered(assisted "daily|assist|70")
tampered(otherdate "daily|date|\"2020-02-29\"")
tampered(content "contentVersion|\"0000000000000000\"")
tampered(notdaily "startsDailyRun|false")
tampered(scripted "scriptText|\"at 0.1 call GameManager._DeathNow\"")
# Without that press the try ends elsewhere, or not at all within the recording.
verify(input.json 1 "the replay (does not run to the claim: it runs ${animal} [0-9]+ m in [0-9]+ s( on another track)?|runs no daily try on ${today}), the file claims ${animal} ${best} m")
verify(claim.json 1 "the replay does not run to the claim: it runs ${animal} ${best} m in ${seconds} s, the file claims ${animal} ${longer} m")
verify(assisted.json 1 "it runs ${animal} ${best} m in ${seconds} s, the file claims ${animal} ${best} m in ${seconds} s, assist 70 %$")
verify(otherdate.json 1 "the seed [0-9a-f]+ is not the daily seed of 2020-02-29")
verify(content.json 1 "was run on content version 0000000000000000, this game has content version [0-9a-f]+; it proves nothing here")
verify(notdaily.json 2 "startsDailyRun: missing; the file is a replay but no daily run's")
verify(scripted.json 2 "scriptText: must be empty")

# Past the size cap: refused before it is read.
string(REPEAT "x" 4200000 padding)
file(WRITE ${OUT}/huge.json "${padding}")
verify(huge.json 2 "^share:huge.json: .*larger than")
file(WRITE ${OUT}/noclaim.json "{\"format\":1}")
verify(noclaim.json 2 "^replay:noclaim.json: contentVersion: missing")

# --ghost: the shared file's ghost runs in today's run from its first step; another day's is refused.
file(WRITE ${OUT}/race.script "at 1.5 call DailyRun.Play\nat 3.0 expect ghost.running == true\nat 3.0 expect ghost.step > 50\n")
run_game(--script race.script --ghost ${shared} --dump race.json)
file(READ ${OUT}/race.json raced)
string(JSON steps GET "${raced}" ghost trackSteps)
string(JSON ghostTrack GET "${text}" daily ghost)
string(LENGTH "${ghostTrack}" trackChars)
if(steps LESS 100)
  message(FATAL_ERROR "--ghost raced a track of ${steps} steps")
endif()
execute_process(COMMAND ${EXE} --headless --frames 5 --ghost otherdate.json WORKING_DIRECTORY ${OUT}
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "the seed [0-9a-f]+ is not the daily seed of 2020-02-29")
  message(FATAL_ERROR "--ghost of another day: exit ${code}\n${err}")
endif()

# A try slowed by the assist speed is kept apart, and what it proves says so.
file(MAKE_DIRECTORY ${OUT}/assist)
file(WRITE ${OUT}/assist.script "at 0.5 call AccessSettings.NextAssist\nat 0.6 call AccessSettings.NextAssist
at 1.5 call DailyRun.Play\nat 2.5 tap\nat 20 expect game.deathScreen == true\nat 20.5 call DailyRun.Share\n")
run_game(--save-dir assist --script assist.script --dump assist.json)
file(READ ${OUT}/assist.json dump)
string(JSON assistedShare GET "${dump}" daily lastShare)
string(JSON assistedBest GET "${dump}" daily assistedBestDistance)
if(NOT EXISTS ${OUT}/assist/daily-best-assisted.json OR EXISTS ${OUT}/assist/daily-best.json)
  message(FATAL_ERROR "the assisted try is not kept apart from the unassisted best")
endif()
verify(${assistedShare} 0 "^verified: ${today} ${animal} ${assistedBest} m in [0-9]+ s, assist 70 %$")

# A session whose save lives in memory records nothing and Share says why.
file(WRITE ${OUT}/nofolder.script "at 1.5 call DailyRun.Play\nat 3.0 expect daily.inDailyRun == true\nat 3.0 expect daily.recordingFrames == 0\nat 3.1 call DailyRun.Share\nat 3.2 expect daily.notice == \"This session keeps no save folder to share into\"\n")
run_game(--script nofolder.script)

# A try something other than input changed (a script's call, the bot) is not kept: its recording,
# replayed, would run another try.
file(MAKE_DIRECTORY ${OUT}/spoiled ${OUT}/bot)
file(WRITE ${OUT}/spoiled.script "at 1.5 call DailyRun.Play\nat 3.0 call GameManager._DeathNow\nat 8 call DailyRun.Share\n")
run_game(--save-dir spoiled --script spoiled.script --dump spoiled.json)
file(WRITE ${OUT}/bot.script "at 1.5 call DailyRun.Play\nat 3.0 expect daily.inDailyRun == true\nat 3.0 expect daily.recordingFrames == 0\nat 4 call GameManager._DeathNow\n")
run_game(--save-dir bot --autoplay --script bot.script)
file(READ ${OUT}/spoiled.json dump)
string(JSON notice GET "${dump}" daily notice)
if(EXISTS ${OUT}/spoiled/daily-best.json OR EXISTS ${OUT}/bot/daily-best.json OR NOT notice STREQUAL "Today's best run's recording was not kept")
  message(FATAL_ERROR "a try changed by a script's call or played by the bot was kept (Share says: ${notice})")
endif()

# The full erase removes the kept best beside the save.
file(WRITE ${OUT}/erase.script "at 0.5 call SaveManager._EraseAll\n")
run_game(--save-dir save --script erase.script)
if(EXISTS ${kept})
  message(FATAL_ERROR "the erase left ${kept}")
endif()
