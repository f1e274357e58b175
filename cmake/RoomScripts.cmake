# Every varnholt/game/rooms/Room*.cpp is a room: this compiles its documents and makes its class known by name.
file(GLOB scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/varnholt/game/rooms/Room*.cpp)
list(SORT scripts COMPARE NATURAL)
set(ROOMS)
foreach(script IN LISTS scripts)
    cmake_path(GET script STEM room)
    list(APPEND ROOMS ${room})
    add_documents(rooms rooms/${room})
endforeach()
