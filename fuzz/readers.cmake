# The property readers under fuzz: any bytes as an attribute text, read by every JSON reader.
# Like the wire targets, only the code under test is compiled with coverage and sanitizers.
set(src ${PROJECT_SOURCE_DIR}/src)
set(icon_tables ${PROJECT_BINARY_DIR}/icon-fonts/icon_tables.cpp)
set_source_files_properties(${icon_tables} PROPERTIES GENERATED TRUE)
add_library(vanu_fuzz_readers STATIC
  ${icon_tables}
  ${src}/base/control.cpp
  ${src}/base/control_attrs.cpp
  ${src}/style/animation.cpp
  ${src}/base/asset_source.cpp
  ${src}/style/button_style.cpp
  ${src}/style/color_palettes.cpp
  ${src}/style/colors.cpp
  ${src}/base/debug_print.cpp
  ${src}/style/decoration.cpp
  ${src}/style/enumerations.cpp
  ${src}/style/geometry.cpp
  ${src}/style/gradient_stops.cpp
  ${src}/style/icons.cpp
  ${src}/base/json_decoder.cpp
  ${src}/base/json_value.cpp
  ${src}/style/locale_config.cpp
  ${src}/style/menu_style.cpp
  ${src}/style/mouse_cursor.cpp
  ${src}/base/number_text.cpp
  ${src}/style/numbers.cpp
  ${src}/style/scroll_request.cpp
  ${src}/style/system_styles.cpp
  ${src}/style/text_entry_formats.cpp
  ${src}/base/text_pool.cpp
  ${src}/base/text_slab.cpp
  ${src}/style/text_style.cpp
  ${src}/style/user_fonts.cpp
  ${src}/style/user_fonts.h
  ${src}/style/widget_state.cpp
  ${src}/style/widget_state_values.cpp)
# The icon tables are generated with the core library's sources.
add_dependencies(vanu_fuzz_readers vanu_icon_tables)
set_target_properties(vanu_fuzz_readers PROPERTIES AUTOMOC ON)
target_include_directories(vanu_fuzz_readers PUBLIC ${src})
target_compile_options(vanu_fuzz_readers PUBLIC ${VANU_FUZZ_FLAGS} -fsanitize=fuzzer-no-link)
target_link_options(vanu_fuzz_readers PUBLIC -fsanitize=address,undefined)
target_link_libraries(vanu_fuzz_readers PUBLIC Qt6::Gui Qt6::Network simdjson::simdjson)

add_executable(fuzz_readers readers_fuzz.cpp)
set_target_properties(fuzz_readers PROPERTIES AUTOMOC OFF
  RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
target_compile_options(fuzz_readers PRIVATE -fsanitize=fuzzer)
target_link_options(fuzz_readers PRIVATE -fsanitize=fuzzer)
target_link_libraries(fuzz_readers PRIVATE vanu_fuzz_readers)
