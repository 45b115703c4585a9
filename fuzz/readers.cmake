# The property readers under fuzz: any bytes as an attribute text, read by every JSON reader.
# Like the wire targets, only the code under test is compiled with coverage and sanitizers.
set(src ${PROJECT_SOURCE_DIR}/src)
set(icon_tables ${PROJECT_BINARY_DIR}/icon-fonts/icon_tables.cpp)
set_source_files_properties(${icon_tables} PROPERTIES GENERATED TRUE)
add_library(vanu_fuzz_readers STATIC
  ${icon_tables}
  ${src}/models/control.cpp
  ${src}/models/control_attrs.cpp
  ${src}/utils/animation.cpp
  ${src}/utils/asset_source.cpp
  ${src}/utils/button_style.cpp
  ${src}/utils/color_palettes.cpp
  ${src}/utils/colors.cpp
  ${src}/utils/debug_print.cpp
  ${src}/utils/decoration.cpp
  ${src}/utils/enumerations.cpp
  ${src}/utils/geometry.cpp
  ${src}/utils/gradient_stops.cpp
  ${src}/utils/icons.cpp
  ${src}/utils/json_decoder.cpp
  ${src}/utils/json_value.cpp
  ${src}/utils/locale_config.cpp
  ${src}/utils/menu_style.cpp
  ${src}/utils/mouse_cursor.cpp
  ${src}/utils/number_text.cpp
  ${src}/utils/numbers.cpp
  ${src}/utils/system_styles.cpp
  ${src}/utils/text_entry_formats.cpp
  ${src}/utils/text_pool.cpp
  ${src}/utils/text_slab.cpp
  ${src}/utils/text_style.cpp
  ${src}/utils/user_fonts.cpp
  ${src}/utils/user_fonts.h
  ${src}/utils/widget_state.cpp
  ${src}/utils/widget_state_values.cpp)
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
