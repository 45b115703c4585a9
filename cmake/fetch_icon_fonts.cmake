# Script mode: installs the pinned icon font packages into ICON_FONTS_DIR with npm.
# npm ci checks every package against the integrity hashes of the committed lock file and runs
# no package scripts.
file(COPY ${ICON_FONTS_SOURCE}/package.json ${ICON_FONTS_SOURCE}/package-lock.json
     DESTINATION ${ICON_FONTS_DIR})
execute_process(
  COMMAND ${NPM} ci --ignore-scripts --no-audit --no-fund --loglevel=error
  WORKING_DIRECTORY ${ICON_FONTS_DIR}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR
    "Fetching the icon fonts with npm failed (exit ${result}). The build needs the npm packages "
    "material-icons and framework7-icons pinned in scripts/icon-fonts/package-lock.json: check "
    "that npm can reach its registry, then build again.")
endif()
