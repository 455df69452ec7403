# ./run.sh on a machine without a display: a run the given flags do not end gets two minutes, one they
# end is left alone. run.sh runs in a copy of the tree whose set-up, build and game only say what they got.
set(root ${OUT}/tree)
file(REMOVE_RECURSE ${root})
file(MAKE_DIRECTORY ${root}/scripts ${root}/build-play/src/app)
file(COPY ${RUN_SH} DESTINATION ${root})
file(WRITE ${root}/scripts/setup.sh "#!/bin/sh\n")
file(WRITE ${root}/scripts/build.sh "#!/bin/sh\n")
file(WRITE ${root}/build-play/src/app/critterdash "#!/bin/sh\necho \"game: $*\"\n")
foreach(tool scripts/setup.sh scripts/build.sh build-play/src/app/critterdash)
  file(CHMOD ${root}/${tool} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()

# Each case: the flags given, `|`, the flags the game must get.
set(cases
  "|--headless --autoplay --seconds 120"
  "--seed 3|--headless --autoplay --seed 3 --seconds 120"
  "--seconds 600 --seed 3|--headless --autoplay --seconds 600 --seed 3"
  "--frames=50|--headless --autoplay --frames=50"
  "--script play.script|--headless --autoplay --script play.script")
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} given)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 wanted)
  separate_arguments(args UNIX_COMMAND "${given}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${root}/run.sh ${args}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run.sh ${given}: exit ${code}: ${err}")
  endif()
  if(NOT out MATCHES "game: ${wanted}\n")
    message(FATAL_ERROR "run.sh ${given}: expected the game to get '${wanted}', got:\n${out}")
  endif()
endforeach()
