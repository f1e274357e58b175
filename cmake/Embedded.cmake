# embed_folder(TARGET FOLDER)
#
# Builds every file below the folder into the target, as the table that runtime/storage/Embedded.cpp reads.
function(embed_folder target folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    set(entries "")
    foreach(file IN LISTS files)
        string(APPEND entries "embed \"${file}\", \"${folder}/${file}\"\n")
    endforeach()

    set(source ${CMAKE_CURRENT_BINARY_DIR}/EmbeddedFiles.s)
    file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
.macro embed name, file
    .pushsection .rodata
1:  .asciz "\name"
2:  .incbin "\file"
3:  .popsection
    .dc.a 1b, 2b, 3b
.endm

.section .data.rel.ro, "aw"
.balign 8
.globl EMBEDDED_FILES
EMBEDDED_FILES:
@entries@
.dc.a 0, 0, 0

.section .note.GNU-stack, "", %progbits
]])

    list(TRANSFORM files PREPEND ${folder}/)
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${files}")
    target_sources(${target} PRIVATE ${source})
endfunction()
