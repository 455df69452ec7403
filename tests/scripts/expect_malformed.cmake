# Runs the game on a script with a bad third line and checks the refusal.
file(WRITE ${DIR}/malformed.script "at 0.0 hold\n# fine\nat 1.0 jmup\n")
execute_process(COMMAND ${EXE} --headless --script ${DIR}/malformed.script
                RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT code EQUAL 2)
  message(FATAL_ERROR "expected exit code 2, got ${code}: ${err}")
endif()
if(NOT err MATCHES "script:3: ")
  message(FATAL_ERROR "expected the error on line 3, got: ${err}")
endif()
