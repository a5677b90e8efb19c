# Runs a fuzz program once over every file of its corpus folder; fails when the folder is empty.
file(GLOB inputs ${CORPUS}/*)
if(NOT inputs)
  message(FATAL_ERROR "no corpus in ${CORPUS}")
endif()
execute_process(COMMAND ${PROGRAM} ${inputs} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed on its corpus (${rc})")
endif()
