# Writes a C++ source that holds each input file as a text, in file-name order.
#   cmake -DOUT=<file.cpp> -DINPUTS=<a;b;...> -DFUNCTION=<name> -P EmbedTexts.cmake
# The generated function returns std::span<const kvx::EmbeddedText>.
set(body "")
list(SORT INPUTS)
foreach(in IN LISTS INPUTS)
  get_filename_component(name ${in} NAME_WE)
  file(READ ${in} text)
  string(APPEND body "    {\"${name}\", R\"MQTEXT(${text})MQTEXT\"},\n")
endforeach()
if(body STREQUAL "")
  set(array "static const kvx::EmbeddedText* const kTexts = nullptr;\nstatic constexpr std::size_t kCount = 0;")
else()
  set(array "static const kvx::EmbeddedText kTexts[] = {\n${body}};\nstatic constexpr std::size_t kCount = sizeof(kTexts) / sizeof(kTexts[0]);")
endif()
file(WRITE ${OUT}.tmp "// Generated at build time from the files listed; edit those instead.
#include \"foundation/EmbeddedText.h\"

namespace kvx {
${array}
std::span<const EmbeddedText> ${FUNCTION}() { return {kTexts, kCount}; }
} // namespace kvx
")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
