# Icon name tables and icon fonts, generated at build time from pinned npm packages.
# Nothing of the packages is committed: they land in the build tree.
find_program(NPM npm)
if(NOT NPM)
  message(FATAL_ERROR "npm is needed to fetch the icon fonts (material-icons, framework7-icons)")
endif()
set(VANU_SYSTEM_PYTHON /usr/bin/python3)
set(icon_source ${PROJECT_SOURCE_DIR}/scripts/icon-fonts)
set(icon_dir ${PROJECT_BINARY_DIR}/icon-fonts)
set(icon_fonts_dir ${icon_dir}/fonts)
set(icon_stamp ${icon_dir}/node_modules/.package-lock.json)
set(icon_tables ${icon_dir}/icon_tables.cpp)
set(icon_font_files
  ${icon_fonts_dir}/MaterialIcons-Regular.ttf
  ${icon_fonts_dir}/MaterialIconsSharp-Regular.ttf
  ${icon_fonts_dir}/MaterialIconsRound-Regular.ttf
  ${icon_fonts_dir}/MaterialIconsOutlined-Regular.ttf
  ${icon_fonts_dir}/CupertinoIcons-Regular.ttf)

add_custom_command(
  OUTPUT ${icon_stamp}
  COMMAND ${CMAKE_COMMAND} -DNPM=${NPM} -DICON_FONTS_SOURCE=${icon_source}
          -DICON_FONTS_DIR=${icon_dir} -P ${PROJECT_SOURCE_DIR}/cmake/fetch_icon_fonts.cmake
  DEPENDS ${icon_source}/package.json ${icon_source}/package-lock.json
          ${PROJECT_SOURCE_DIR}/cmake/fetch_icon_fonts.cmake
  COMMENT "Fetching the pinned icon font packages with npm")

add_custom_command(
  OUTPUT ${icon_tables} ${icon_font_files}
  COMMAND ${VANU_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/generate_icon_tables.py
          ${icon_dir}/node_modules ${icon_tables} ${icon_fonts_dir}
  DEPENDS ${icon_stamp} ${PROJECT_SOURCE_DIR}/scripts/generate_icon_tables.py
  COMMENT "Generating the icon name tables")

# A target of its own, so that other libraries built from the readers (fuzz targets) can wait
# for the tables too.
add_custom_target(vanu_icon_tables DEPENDS ${icon_tables} ${icon_font_files})
target_sources(vanu_core PRIVATE ${icon_tables})
qt_add_resources(vanu_core vanu_icon_fonts PREFIX "/vanu/fonts" BASE ${icon_fonts_dir}
  FILES ${icon_font_files})
