# Address and undefined-behaviour sanitizers without recovery (the first report fails the run), and,
# for the fuzz build, coverage instrumentation of every object so libFuzzer sees into the library.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "MARLINQ_SANITIZE and MARLINQ_FUZZ need clang (CXX=clang++)")
endif()
if(MARLINQ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(MARLINQ_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# RapidJSON 1.1.0's parse stack computes a pointer past its buffer before it grows it
# (internal/stack.h), which UBSan reports on every parse. That one check is off for the one file that
# includes RapidJSON; every other check stays on there and everywhere else.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/foundation/KVXJson.cpp PROPERTIES
                            COMPILE_OPTIONS -fno-sanitize=pointer-overflow)
