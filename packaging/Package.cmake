# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: "cpack" in a tree configured by scripts/make-package.sh, which also
# sets Debian's hardening flags. It installs under /usr of its own staging folder, so a tree
# used for packaging is never also installed with "cmake --install" (both write its
# install_manifest.txt).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME curves)
# The project has no address that answers mail, so the package's Maintainer is whoever builds
# it and answers for it, "Name <address>", given to scripts/make-package.sh as Debian's own
# tools take it (DEBFULLNAME, DEBEMAIL).
set(CURVES_MAINTAINER "" CACHE STRING "The package's maintainer: \"Name <address>\" of whoever builds it")
if(CURVES_MAINTAINER)
    set(CPACK_PACKAGE_CONTACT ${CURVES_MAINTAINER})
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "second-order curves and motion in Earth's gravity, for schools")
set(CPACK_PACKAGE_DESCRIPTION "\
A desktop program for pupils and teachers, in Russian, about the second-order
curves (circle, ellipse, parabola, hyperbola) and the motion of a body in
Earth's gravity along them.

It shows a satellite moving on each of the four paths with a caption on the
first, second or third cosmic velocity; an experiment in which the pupil picks
an initial speed of 7.9, 11.2 or 42.1 km/s and launches the satellite; a model
in which a slider for the initial speed turns a circle into an ellipse, a
parabola and a hyperbola; and a mathematical reference document on each curve.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(CURVES_PUBLIC_URL)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CURVES_PUBLIC_URL})
endif()
# Qt finds its window-system plugin, its translations and the fonts at run time, so no library
# dependency names them.
list(JOIN CURVES_FONT_PACKAGES ", " font_depends)
string(REPLACE "|" " | " font_depends "${font_depends}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, ${font_depends}")
# On a Wayland desktop the program then runs as a Wayland client rather than through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
