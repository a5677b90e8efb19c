# Writes a C++ source that holds each input file's bytes, in file-name order.
#   cmake -DOUT=<file.cpp> -DINPUTS=<a;b;...> -DFUNCTION=<name> -P EmbedBinary.cmake
# The generated function (namespace marlinq, declared in settings/EmbeddedSounds.h) returns the files.
set(body "")
set(arrays "")
set(index 0)
list(SORT INPUTS)
foreach(in IN LISTS INPUTS)
  get_filename_component(name ${in} NAME_WE)
  file(READ ${in} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
  string(APPEND arrays "const std::uint8_t kData${index}[] = {\n${bytes}};\n")
  string(APPEND body "    {\"${name}\", {kData${index}, sizeof kData${index}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUT}.tmp "// Generated at build time from the files listed; edit those instead.
#include \"settings/EmbeddedSounds.h\"

namespace marlinq {
namespace {
${arrays}
const EmbeddedFile kFiles[] = {
${body}};
} // namespace
std::span<const EmbeddedFile> ${FUNCTION}() { return kFiles; }
} // namespace marlinq
")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
