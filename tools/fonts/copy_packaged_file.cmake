# cmake -DSOURCE=... -DDESTINATION=... -DPACKAGE=... -P copy_packaged_file.cmake
# Copies one file that a Debian package installs; says which package to
# install when the file is not there (it may have been removed since configure).
if(NOT EXISTS "${SOURCE}")
  message(FATAL_ERROR "${SOURCE} is missing: install the Debian package '${PACKAGE}' (apt-get install ${PACKAGE}).")
endif()
get_filename_component(dir "${DESTINATION}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(COPY_FILE "${SOURCE}" "${DESTINATION}")
# Stamp the copy with the time it was made, so the build sees it up to date.
file(TOUCH "${DESTINATION}")
