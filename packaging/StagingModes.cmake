# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the package's files are in its staging folder: every folder there is the
# package's, those cpack made before installing (usr/) included, which took the umask of
# whoever builds; they are all 0755, as the install makes its own (packaging/Install.cmake).
file(GLOB_RECURSE folders LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
        file(CHMOD "${folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
            GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
