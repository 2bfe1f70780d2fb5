# The manual: typeset by groff from content/manual.ms into the data folder. The pictures it shows
# are the game's own, named in its ".PICTURES" lines; ghostscript makes each a one-page PDF that
# groff's PDF output can place. groff-base alone has the program but not its PDF output.
find_program(VIZIZIDE_GROFF groff)
find_program(VIZIZIDE_GHOSTSCRIPT gs)
if(VIZIZIDE_GROFF)
    execute_process(COMMAND "${VIZIZIDE_GROFF}" -Tpdf INPUT_FILE /dev/null OUTPUT_QUIET ERROR_QUIET
                    RESULT_VARIABLE groff_pdf_status)
endif()
if(NOT VIZIZIDE_GROFF OR NOT groff_pdf_status EQUAL 0 OR NOT VIZIZIDE_GHOSTSCRIPT)
    message(WARNING "groff with its PDF output or ghostscript was not found: the manual is not built "
                    "(tools/setup.sh installs them)")
    return()
endif()

set(manual_source "${VIZIZIDE_CONTENT_DIR}/manual.ms")
set(manual "${VIZIZIDE_GAMEDATA_DIR}/Vizizide5_Manual.pdf")
set(manual_pictures_dir "${CMAKE_CURRENT_BINARY_DIR}/manual")
file(MAKE_DIRECTORY "${manual_pictures_dir}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${manual_source}")

file(STRINGS "${manual_source}" picture_lines REGEX "^\\.PICTURES ")
set(manual_pictures)
foreach(line IN LISTS picture_lines)
    string(REGEX MATCHALL "[A-Za-z0-9_]+\\.pdf" pictures "${line}")
    foreach(picture IN LISTS pictures)
        string(REGEX REPLACE "\\.pdf$" ".jpg" drawn "${picture}")
        set(page "${manual_pictures_dir}/${picture}")
        # The page takes the picture's own size, so the manual places it by its proportions.
        add_custom_command(OUTPUT "${page}"
            COMMAND "${VIZIZIDE_GHOSTSCRIPT}" -q -dBATCH -dNOPAUSE -dSAFER
                    "--permit-file-read=${VIZIZIDE_GAMEDATA_DIR}/" -sDEVICE=pdfwrite "-sOutputFile=${page}"
                    viewjpeg.ps -c "(${VIZIZIDE_GAMEDATA_DIR}/${drawn}) << /PageSize 2 index viewJPEGgetsize 2 array astore >> setpagedevice viewJPEG"
            DEPENDS vizizide5_pictures "${CMAKE_CURRENT_BINARY_DIR}/artgen/pictures.stamp"
            COMMENT "Preparing ${drawn} for the manual"
            VERBATIM)
        list(APPEND manual_pictures "${page}")
    endforeach()
endforeach()

add_custom_command(OUTPUT "${manual}"
    COMMAND sh -c "\"$0\" -ms -t -Tpdf \"$1\" > \"$2.part\" && mv \"$2.part\" \"$2\""
            "${VIZIZIDE_GROFF}" "${manual_source}" "${manual}"
    WORKING_DIRECTORY "${manual_pictures_dir}"
    DEPENDS "${manual_source}" ${manual_pictures}
    COMMENT "Typesetting the manual"
    VERBATIM)
add_custom_target(vizizide5_manual ALL DEPENDS "${manual}")
