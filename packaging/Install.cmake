# SPDX-License-Identifier: GPL-3.0-or-later
# Installed tree: the program in bin/, its browser module in the library folder's curves/ and
# the engine's helper in libexec/curves/, the run-time files and reference documents in
# share/curves/, the desktop entry, AppStream metadata, icons, manual page, licence and
# changelog where the desktop and Debian look.
# Every folder and file is open to every user (0755, 0644, programs 0755) whatever the umask
# of whoever builds or installs. The files get their modes from the rules below; the folders
# the install makes on the way (lib/curves, share/metainfo, ...) would take the umask, so the
# install notes which of the folders it puts files into, and of their parents, are already
# there, and at its end opens every other folder above an installed file.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(icon_sizes 16 22 24 32 48 64 128 256)
set(folders ${CMAKE_INSTALL_BINDIR} ${CURVES_MODULE_DIR} ${CURVES_HELPER_DIR}
    ${CMAKE_INSTALL_DATADIR}/curves ${CMAKE_INSTALL_DATADIR}/metainfo
    ${CMAKE_INSTALL_DATADIR}/applications ${CMAKE_INSTALL_MANDIR}/man1
    ${CMAKE_INSTALL_MANDIR}/ru/man1 ${CMAKE_INSTALL_DOCDIR} ${icon_theme}/scalable/apps)
foreach(size ${icon_sizes})
    list(APPEND folders ${icon_theme}/${size}x${size}/apps)
endforeach()
install(CODE "
    set(curves_kept_folders)
    foreach(folder ${folders})
        set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${folder}\")
        while(NOT IS_DIRECTORY \"\${folder}\")
            get_filename_component(folder \"\${folder}\" DIRECTORY)
        endwhile()
        list(APPEND curves_kept_folders \"\${folder}\")
    endforeach()
")

install(TARGETS curves RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS curves_webengine LIBRARY DESTINATION ${CURVES_MODULE_DIR})
install(TARGETS curves-engine-process RUNTIME DESTINATION ${CURVES_HELPER_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/runtime/ ${PROJECT_SOURCE_DIR}/assets/e
    DESTINATION ${CMAKE_INSTALL_DATADIR}/curves)

foreach(size ${icon_sizes})
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icon-${size}.png
        DESTINATION ${icon_theme}/${size}x${size}/apps RENAME ${CURVES_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.svg
    DESTINATION ${icon_theme}/scalable/apps RENAME ${CURVES_APP_ID}.svg)

# Where the project is published, if anywhere: the metainfo's home page and the address of
# its screenshots (docs/screenshots/ of the repository) come from it, and without it the
# metainfo names neither, rather than an address nobody answers for.
set(CURVES_PUBLIC_URL "" CACHE STRING "Web address where the project's repository is published")
set(CURVES_METAINFO_URLS "")
if(CURVES_PUBLIC_URL)
    string(APPEND CURVES_METAINFO_URLS "\n  <url type=\"homepage\">${CURVES_PUBLIC_URL}</url>\n  <screenshots>")
    foreach(shot IN ITEMS "main|The main window|Главное окно"
            "demonstration|A satellite on an elliptical path|Спутник на эллиптической траектории"
            "experiment|The experiment with three initial speeds|Эксперимент с тремя начальными скоростями"
            "transformation|A circle turning into a hyperbola|Превращение окружности в гиперболу"
            "reference|The reference on the circle|Справка об окружности"
            "rules|The rules of use|Правила пользования")
        string(REPLACE "|" ";" shot "${shot}")
        list(GET shot 0 name)
        list(GET shot 1 caption)
        list(GET shot 2 caption_ru)
        set(type "")
        if(name STREQUAL "main")
            set(type " type=\"default\"")
        endif()
        string(APPEND CURVES_METAINFO_URLS "\n    <screenshot${type}>"
            "\n      <caption>${caption}</caption>"
            "\n      <caption xml:lang=\"ru\">${caption_ru}</caption>"
            "\n      <image>${CURVES_PUBLIC_URL}/docs/screenshots/${name}.jpg</image>"
            "\n    </screenshot>")
    endforeach()
    string(APPEND CURVES_METAINFO_URLS "\n  </screenshots>")
endif()
# The release's date is the changelog's latest entry's: the manual pages and the metainfo say
# it, and the package's files carry it as their time (scripts/make-package.sh).
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT trailer MATCHES ",  ?([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "packaging/changelog: no date in its first entry's trailer: ${trailer}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${month}" digits)
if(digits EQUAL 1)
    set(month 0${month})
endif()
string(LENGTH "${day}" digits)
if(digits EQUAL 1)
    set(day 0${day})
endif()
set(CURVES_RELEASE_DATE ${year}-${month}-${day})

configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/curves.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/${CURVES_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${CURVES_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The entry starts the program in its data folder. That path is absolute, so it is written
# at install time, when the prefix is final (CPack installs under a prefix of its own), and
# installed as every other file is.
install(CODE "
    set(CURVES_APP_ID ${CURVES_APP_ID})
    set(CURVES_INSTALLED_DATA_DIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/curves\")
    configure_file(\"${PROJECT_SOURCE_DIR}/assets/desktop/curves.desktop.in\"
        \"${PROJECT_BINARY_DIR}/installed-entry/${CURVES_APP_ID}.desktop\" @ONLY)
    file(INSTALL \"${PROJECT_BINARY_DIR}/installed-entry/${CURVES_APP_ID}.desktop\"
        DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
")

# Manual page and changelog compressed the way Debian's tools check for.
function(curves_gzip source output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DIN=${source} -DOUT=${output} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Gzip.cmake
        DEPENDS ${source} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Gzip.cmake
        VERBATIM)
endfunction()
# The manual pages, English and Russian, carry the project's version and the release's date.
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
configure_file(${packaging}/curves.1.in ${PROJECT_BINARY_DIR}/man/curves.1 @ONLY)
configure_file(${packaging}/curves.ru.1.in ${PROJECT_BINARY_DIR}/man/ru/curves.1 @ONLY)
curves_gzip(${PROJECT_BINARY_DIR}/man/curves.1 ${PROJECT_BINARY_DIR}/man/curves.1.gz)
curves_gzip(${PROJECT_BINARY_DIR}/man/ru/curves.1 ${PROJECT_BINARY_DIR}/man/ru/curves.1.gz)
curves_gzip(${packaging}/changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_target(curves_compressed_docs ALL DEPENDS ${PROJECT_BINARY_DIR}/man/curves.1.gz
    ${PROJECT_BINARY_DIR}/man/ru/curves.1.gz ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/man/curves.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/man/ru/curves.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz ${packaging}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Last: the folders made on the way, which took the umask, opened (see the top).
install(CODE "
    foreach(file \${CMAKE_INSTALL_MANIFEST_FILES})
        get_filename_component(folder \"\$ENV{DESTDIR}\${file}\" DIRECTORY)
        list(FIND curves_kept_folders \"\${folder}\" kept)
        while(kept EQUAL -1 AND NOT folder STREQUAL \"/\")
            file(CHMOD \"\${folder}\" PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
            get_filename_component(folder \"\${folder}\" DIRECTORY)
            list(FIND curves_kept_folders \"\${folder}\" kept)
        endwhile()
    endforeach()
")
