# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the reference documents into OUT and fails unless each equals the shipped one:
# the committed documents must be what their sources give, byte for byte.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${TOOL}" "${OUT}" RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "make-reference-docs failed")
endif()
file(GLOB shipped "${SHIPPED}/*.mht")
if(NOT shipped)
    message(FATAL_ERROR "No documents in ${SHIPPED}")
endif()
foreach(document IN LISTS shipped)
    cmake_path(GET document FILENAME name)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${document}" "${OUT}/${name}"
                    RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${name} differs from its source; run the reference_docs target")
    endif()
endforeach()
