# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DIN=file -DOUT=file.gz -P Gzip.cmake: compresses as Debian wants it, at the
# highest level and without a time stamp, so the same input gives the same bytes.
execute_process(COMMAND gzip -9 -n -c "${IN}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "gzip ${IN}: ${failed}")
endif()
