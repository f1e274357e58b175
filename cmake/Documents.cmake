# add_documents(TARGET FOLDER)
#
# Generates the document classes and sound handlers of documents/FOLDER and compiles them into the target, whose files
# then include "documents/FOLDER.h".
function(add_documents target folder)
    set(source ${PROJECT_SOURCE_DIR}/documents/${folder})
    set(includeRoot ${PROJECT_BINARY_DIR}/generated/${target})
    set(output ${includeRoot}/documents/${folder})
    file(GLOB inputs CONFIGURE_DEPENDS ${source}/* ${PROJECT_SOURCE_DIR}/documents/*.svg)
    add_custom_command(
        OUTPUT ${output}.h ${output}.cpp
        COMMAND generate --root ${PROJECT_SOURCE_DIR} code ${folder} ${output}
        DEPENDS generate ${inputs}
        COMMENT "Generating documents/${folder}"
        VERBATIM)
    target_sources(${target} PRIVATE ${output}.h ${output}.cpp)
    target_include_directories(${target} PUBLIC ${includeRoot})
endfunction()
