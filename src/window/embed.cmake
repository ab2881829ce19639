cmake_minimum_required(VERSION 3.25)
# Writes a C++ source whose function NAME() gives a file's bytes.
#   cmake -DINPUT=… -DOUTPUT=… -DNAME=… -P embed.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; do not edit.\n#include <span>\n\n"
    "namespace {\nalignas(4) const unsigned char bytes[] = {\n${bytes}\n};\n}  // namespace\n\n"
    "std::span<const unsigned char> ${NAME}() { return {bytes, ${size}}; }\n")
