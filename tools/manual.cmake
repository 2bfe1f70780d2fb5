# The manual: typeset by groff from the chapters in content/manual/ into the data folder, with what
# it takes from the program written beside it first by the manual generator (tools/manual): the
# screens rendered from a seeded new game with their callouts, the pictures of the set it shows and
# the reference tables from the game's own tables. groff-base alone has the program but not its
# PDF output; ghostscript makes the pictures ready for it.
add_subdirectory(manual)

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
# The sanitizer build checks the program; the manual is the normal build's, made with its data.
if(VIZIZIDE_SANITIZE OR NOT VIZIZIDE_MAKES_DATA)
    return()
endif()

set(manual_source_dir "${VIZIZIDE_CONTENT_DIR}/manual")
file(GLOB manual_sources CONFIGURE_DEPENDS "${manual_source_dir}/*.ms" "${manual_source_dir}/*.tmac")
set(manual "${VIZIZIDE_GAMEDATA_DIR}/Vizizide5_Manual.pdf")
set(manual_work_dir "${CMAKE_CURRENT_BINARY_DIR}/manual/work")
add_custom_command(OUTPUT "${manual}"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${manual_work_dir}"
    COMMAND vizizide5_manualgen "${manual_source_dir}" "${manual_work_dir}"
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/manual/typeset.sh" "${VIZIZIDE_GROFF}" "${VIZIZIDE_GHOSTSCRIPT}"
            "${manual_source_dir}" "${manual_work_dir}" "${manual}"
    DEPENDS vizizide5_manualgen ${manual_sources} "${CMAKE_CURRENT_SOURCE_DIR}/manual/typeset.sh"
            ${VIZIZIDE_DATA_FILES} vizizide5_pictures "${CMAKE_CURRENT_BINARY_DIR}/artgen/pictures.stamp"
    COMMENT "Rendering the screens and typesetting the manual"
    VERBATIM)
add_custom_target(vizizide5_manual ALL DEPENDS "${manual}")

# Every font embedded: the manual looks the same in every reader and on every printer.
find_program(VIZIZIDE_PDFFONTS pdffonts REQUIRED)
add_test(NAME Manual.FontsAreEmbedded
         COMMAND sh ${CMAKE_SOURCE_DIR}/tests/tools/manual/fonts-embedded.sh ${VIZIZIDE_PDFFONTS} ${manual})
