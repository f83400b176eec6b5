# The Debian package: the window, travik-batch, the desktop entry, the icon and the guide. Its
# version is the project's, the one --version, "O programu" and the side files show.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME travik)
set(CPACK_PACKAGE_VENDOR "Travik")
set(CPACK_PACKAGE_CONTACT "Travik developers <travik@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Workbench for planning the motion of a mobile robot")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Workbench for planning the motion of a mobile robot among polygonal obstacles\n\
A car, a tractor with two trailers or a differential-drive robot is planned for\n\
with a visibility graph, a genetic algorithm, RRT, a bidirectional sampling\n\
search, the transformation of a polyline and a learning case graph; experiments\n\
run in the window or headless with travik-batch.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries come from the binaries themselves; the platform plugins and the Czech translations
# of Qt's dialogs are loaded at run time, so no binary names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
if(TARGET travik_python)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${TRAVIK_PYTHON_DEPENDS}")
endif()
include(CPack)
