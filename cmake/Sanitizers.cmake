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
# (internal/stack.h), which UBSan reports on every parse. That one check is off for the files that
# include RapidJSON (marlinq_sanitizer_exceptions(), called once every folder is added); every other
# check stays on there and everywhere else. All such files must be covered: the linker keeps one copy
# of RapidJSON's inline code, and an instrumented copy from any file would report for every caller.
function(marlinq_sanitizer_exceptions)
  set(folders ${CMAKE_SOURCE_DIR})
  set(pending ${CMAKE_SOURCE_DIR})
  while(pending)
    list(POP_FRONT pending folder)
    get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${children})
    list(APPEND pending ${children})
  endwhile()
  file(GLOB_RECURSE sources ${CMAKE_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/build[^/]*/")
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includesRapidJson REGEX "#include [<\"]rapidjson/" LIMIT_COUNT 1)
    if(includesRapidJson)
      set_source_files_properties(${source} DIRECTORY ${folders} PROPERTIES COMPILE_OPTIONS
                                  -fno-sanitize=pointer-overflow)
    endif()
  endforeach()
endfunction()
