# A shared daily best proves itself: --verify replays it headless and prints its date, animal, distance
# and time; the same file with one thing changed (an input, the script's timing, the claim, the date,
# the content version) is refused with the reason, and a file past the size cap is not read.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/save)

include(${CMAKE_CURRENT_LIST_DIR}/game_runs.cmake)

run_game(--save-dir save --script ${SCRIPT} --dump shared.json)
file(READ ${OUT}/shared.json dump)
string(JSON shared GET "${dump}" daily lastShare)
string(JSON today GET "${dump}" daily today)
string(JSON best GET "${dump}" daily bestDistance)
string(JSON seconds GET "${dump}" daily bestSeconds)
string(JSON animal GET "${dump}" daily animal)
string(JSON notice GET "${dump}" daily notice)
if(NOT shared STREQUAL "${OUT}/save/critterdash-daily-${today}.json" OR NOT notice MATCHES "${shared}")
  message(FATAL_ERROR "the share was not written into the save's folder or not shown: ${shared} / ${notice}")
endif()
execute_process(COMMAND stat -c %a ${shared} OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT mode STREQUAL "600")
  message(FATAL_ERROR "the shared file is written with mode ${mode}, not 600")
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
string(JSON frame GET "${text}" frames 0)
string(JSON delta GET "${frame}" 0)


math(EXPR longer "${best} + 1")
# A jump pressed in the middle of the try, where the recording has none.
tampered(input "frames|[[${delta},[],[],200],[${delta},[[4,0,0,0]],[],1],[${delta},[[5,0,0,0]],[],1],[${delta},[],[],400]]")
tampered(claim "daily|distance|${longer}")
tampered(otherdate "daily|date|\"2020-02-29\"")
tampered(content "contentVersion|\"0000000000000000\"")
verify(input.json 1 "the replay does not run to the claim: it runs ${animal} [0-9]+ m in [0-9]+ s on another track")
verify(claim.json 1 "the replay does not run to the claim: it runs ${animal} ${best} m in ${seconds} s, the file claims ${animal} ${longer} m")
verify(otherdate.json 1 "the seed [0-9a-f]+ is not the daily seed of 2020-02-29")
verify(content.json 1 "was run on content version 0000000000000000, this game has content version [0-9a-f]+; it proves nothing here")

# The try's script with its end half a second earlier.
string(REPLACE "at 6 call" "at 5.5 call" earlierDeath "${text}")
file(WRITE ${OUT}/script.json "${earlierDeath}")
verify(script.json 1 "the replay does not run to the claim")

# Past the size cap: refused before it is read.
string(REPEAT "x" 4200000 padding)
file(WRITE ${OUT}/huge.json "${padding}")
verify(huge.json 2 "^share:huge.json: .*larger than")
file(WRITE ${OUT}/noclaim.json "{\"format\":1}")
verify(noclaim.json 2 "^replay:noclaim.json: contentVersion: missing")
