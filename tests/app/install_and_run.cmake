cmake_minimum_required(VERSION 3.25)
# Installs the build into a fresh prefix and plays the installed game from there: headless, and in
# a window under RUNNER (scripts/with_xvfb.sh). The installed game must find the installed content (a broken
# file placed there is reported with its installed path), and its --help must list every flag the
# README lists, each on one line.
set(prefix ${OUT}/prefix)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

function(run_or_fail what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${OUT} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${what} failed (${code})\n${out}\n${err}")
  endif()
  set(last_out "${out}" PARENT_SCOPE)
endfunction()

run_or_fail("cmake --install" ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})
foreach(file bin/critterdash share/critterdash/content/animals.json share/applications/critterdash.desktop
             share/icons/hicolor/256x256/apps/critterdash.png)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()
run_or_fail("the icon check" ${CHECK} ${prefix}/share/icons/hicolor/256x256/apps/critterdash.png 8)
file(STRINGS ${prefix}/share/applications/critterdash.desktop desktop)
foreach(line "Exec=critterdash" "Icon=critterdash" "Type=Application")
  if(NOT "${line}" IN_LIST desktop)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
set(game ${prefix}/bin/critterdash)

# The installed content is the one read.
set(broken ${prefix}/share/critterdash/content/chunks/zz-broken.chunk)
file(WRITE ${broken} "this is no chunk\n")
execute_process(COMMAND ${game} --check-content RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}${err}" "${broken}" named)
if(code EQUAL 0 OR named EQUAL -1)
  message(FATAL_ERROR "the installed game did not read its installed content (${code})\n${out}\n${err}")
endif()
file(REMOVE ${broken})
run_or_fail("the installed content check" ${game} --check-content)

# Every flag of the README's table is on a line of its own in --help.
run_or_fail("--help" ${game} --help)
set(help "${last_out}")
file(READ ${README} readme)
string(REGEX MATCH "\\| flag \\| meaning \\|.*\n\n" table "${readme}")
string(REGEX MATCHALL "`--[a-z-]+" flags "${table}")
if(NOT flags)
  message(FATAL_ERROR "no flag table found in ${README}")
endif()
foreach(flag ${flags})
  string(SUBSTRING "${flag}" 1 -1 flag)
  string(REGEX MATCHALL "(^|\n)[ ,a-z-]*${flag}[ ]" lines "${help}")
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "--help lists ${flag} on ${count} lines, not one:\n${help}")
  endif()
endforeach()

# The installed game plays, headless and in a window.
run_or_fail("the installed game, headless" ${game} --headless --autoplay --seconds 20 --save-dir ${OUT}/save
            --screenshot ${OUT}/headless.png)
run_or_fail("the headless screenshot" ${CHECK} ${OUT}/headless.png 8)
set(ENV{SDL_AUDIODRIVER} dummy)
run_or_fail("the installed game, windowed" ${RUNNER} ${game} --autoplay --seconds 4 --save-dir ${OUT}/save
            --screenshot ${OUT}/window.png)
run_or_fail("the window screenshot" ${CHECK} ${OUT}/window.png 8)
message(STATUS "installed into ${prefix} and played")
