# add_layer(NAME FOLDERS folder... [BELOW layer])
#
# One static library of all the sources in the folders. Its files may include its own headers and those of the layers
# below it; any other include of the project fails the build.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" BELOW FOLDERS)
    set(allowed)
    if(layer_BELOW)
        get_target_property(allowed ${layer_BELOW} LAYER_FOLDERS)
    endif()
    set(sources)
    foreach(folder IN LISTS layer_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
        list(APPEND sources ${found})
        list(APPEND allowed ${folder})
    endforeach()

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DALLOWED=${allowed}" "-DSOURCES=${sources}" -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    add_library(${name} STATIC ${sources} ${stamp})
    set_target_properties(${name} PROPERTIES LAYER_FOLDERS "${allowed}" LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${layer_BELOW})
endfunction()
