# Turns a text table into a C++ source holding it as one string constant:
#   cmake -DIN=table.tsv -DOUT=table.inc -DNAME=kTable -P embed.cmake
file(READ "${IN}" content)
string(FIND "${content}" ")TABLE\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the closing delimiter of the raw string")
endif()
file(WRITE "${OUT}.new" "// Made from ${IN} by embed.cmake; do not edit.\nconstexpr char ${NAME}[] = R\"TABLE(${content})TABLE\";\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
