# Run by CPack on the staged files before it packs them: the programs are
# already stripped of their symbols; this also drops the compiler's .comment
# and .note sections, which a stripped program has no use for.
file(GLOB programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*)
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_STRIP_COMMAND} --remove-section=.comment --remove-section=.note ${program}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not strip the notes of ${program}")
  endif()
endforeach()
