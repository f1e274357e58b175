# Fails when one of SOURCES includes a header of the project from outside the ALLOWED folders.
# Generated documents need no check: a layer has only its own and the lower ones on its include path.
list(JOIN ALLOWED "|" allowed)
foreach(source IN LISTS SOURCES)
    file(STRINGS ${source} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "^#include \"(${allowed}|documents)/")
    if(includes)
        message(SEND_ERROR "${source} reaches above its layer: ${includes}")
    endif()
endforeach()
