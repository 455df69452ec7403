# The game plays the same whatever the memory layout: a table of seeds for the bot and a scripted
# session, each recorded as it comes and replayed with the heap laid out differently, pass through
# the same state at every physics step, and the scripted one ends in the same dump. (The recording
# keeps the clock, so the wall clock moving at another pace cannot tell the runs apart.) A recording made by one build then replays in another (a
# debug or sanitizer build, or one with an unrelated change), and nothing orders or hashes by address.
#
# The second run shifts the heap through the allocator's own settings: glibc's thread cache off and
# every block of a KiB or more mapped on its own (blocks land elsewhere and freed ones come back in
# another order), fresh blocks filled with a byte pattern so that a member left unset reads
# differently; under AddressSanitizer wider red zones and another fill byte do the same.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
include(${CMAKE_CURRENT_LIST_DIR}/game_runs.cmake)

set(plainAsan "$ENV{ASAN_OPTIONS}")
function(run_shifted)
  set(ENV{GLIBC_TUNABLES} "glibc.malloc.tcache_count=0:glibc.malloc.mmap_threshold=1024")
  set(ENV{MALLOC_PERTURB_} "165")
  if(plainAsan STREQUAL "")
    set(ENV{ASAN_OPTIONS} "redzone=128:malloc_fill_byte=165")
  else()
    set(ENV{ASAN_OPTIONS} "${plainAsan}:redzone=128:malloc_fill_byte=165")
  endif()
  run_game(${ARGN})
  unset(ENV{GLIBC_TUNABLES})
  unset(ENV{MALLOC_PERTURB_})
  set(ENV{ASAN_OPTIONS} "${plainAsan}")
endfunction()

string(REPLACE "," ";" seeds "${SEEDS}")
set(checked 0)
foreach(seed IN LISTS seeds)
  run_game(--seed ${seed} --autoplay --seconds ${SECONDS} --record bot${seed}.replay --state-hash bot${seed}.hash)
  run_shifted(--replay bot${seed}.replay --state-hash bot${seed}-shifted.hash)
  expect_same_digests(bot${seed}.hash bot${seed}-shifted.hash "the bot with seed ${seed} replayed on another heap layout")
  math(EXPR checked "${checked} + 1")
endforeach()

run_game(--seed 5 --script ${SCRIPT} --record scripted.replay --dump scripted.json --state-hash scripted.hash)
run_shifted(--replay scripted.replay --dump scripted-shifted.json --state-hash scripted-shifted.hash)
expect_same_digests(scripted.hash scripted-shifted.hash "the scripted session replayed on another heap layout")
expect_same_file(scripted.json scripted-shifted.json "the scripted session's dump replayed on another heap layout")
message(STATUS "${checked} bot sessions and a scripted one replay step by step on another heap layout")
