# The Debian package: the window, travik-batch, the desktop entry, the scene files' type, the
# icon, the guide, the benchmark scenes, the manual pages and the copyright. Its version is the
# project's, the one --version, "O programu" and the side files show.
include(GNUInstallDirs)
# The scenes the guide's first steps open, with their start/goal lists.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/scenes/ DESTINATION ${CMAKE_INSTALL_DATADIR}/travik/scenes
        FILES_MATCHING PATTERN "*.sce" PATTERN "*.cfg" PATTERN "README.md")
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/travik)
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
