cmake_minimum_required(VERSION 3.25)
# Writes the one self-contained page: the template with the engine's script
# (its WebAssembly inlined) and the page's own script put in place.
#   cmake -DTEMPLATE=… -DENGINE=… -DPAGE=… -DFONTS=… -DOUT=… -P inline.cmake
file(READ "${TEMPLATE}" html)
file(READ "${FONTS}" fonts)
string(REPLACE "/*@FONTS@*/" "${fonts}" html "${html}")
file(READ "${ENGINE}" engine)
file(READ "${PAGE}" page)
foreach(script engine page)
    string(FIND "${${script}}" "</script" closing)
    if(NOT closing EQUAL -1)
        message(FATAL_ERROR "the ${script} script would end its <script> element early")
    endif()
endforeach()
string(REPLACE "/*@ENGINE@*/" "${engine}" html "${html}")
string(REPLACE "/*@PAGE@*/" "${page}" html "${html}")
file(WRITE "${OUT}" "${html}")
