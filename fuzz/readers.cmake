# libFuzzer target over the property readers: any bytes as an attribute text, read by every
# JSON reader. Built only with -DVANU_BUILD_FUZZERS=ON and clang (libfuzzer-14-dev).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzz targets need clang: configure with -DCMAKE_CXX_COMPILER=clang++-14")
endif()
set(VANU_FUZZ_SANITIZERS address,undefined)
# The readers live in vanu_core: instrument it for coverage and the sanitizers.
target_compile_options(vanu_core PRIVATE -fsanitize=fuzzer-no-link,${VANU_FUZZ_SANITIZERS})
target_link_options(vanu_core INTERFACE -fsanitize=${VANU_FUZZ_SANITIZERS})

add_executable(fuzz_readers ${CMAKE_CURRENT_LIST_DIR}/readers_fuzzer.cpp)
target_link_libraries(fuzz_readers PRIVATE vanu_core)
target_compile_options(fuzz_readers PRIVATE -fsanitize=fuzzer,${VANU_FUZZ_SANITIZERS})
target_link_options(fuzz_readers PRIVATE -fsanitize=fuzzer,${VANU_FUZZ_SANITIZERS})
set_target_properties(fuzz_readers PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
