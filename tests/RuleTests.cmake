# Tells the test files that need only the rules from those that need the screens, by what they
# include: a file is of the rules when every header it names in quotes, and every test header those
# name in turn, is one of the rule tree's or a test header of the rules. A test header counts with
# the source beside it, so a header whose code draws is of the screens even if it names no screen
# header itself. Any other header (the tools' libraries, the screens', or the window, picture, sound
# and font libraries that only the screens use) makes a file of the screens.
#
# The rules' own test program builds against the rule tree alone, as the rules library does, so a
# file sorted wrongly here does not build there rather than passing unnoticed.

# Sets OUT to TRUE when FILE (absolute) is of the rules. Memoised in global properties, since the
# fixtures are included by dozens of tests.
function(vizizide_test_needs_rules_only file out)
    get_property(known GLOBAL PROPERTY "vizizide_rule_side:${file}" SET)
    if(known)
        get_property(side GLOBAL PROPERTY "vizizide_rule_side:${file}")
        set(${out} ${side} PARENT_SCOPE)
        return()
    endif()
    # Marked of the screens while it is being read, so that headers including each other end.
    set_property(GLOBAL PROPERTY "vizizide_rule_side:${file}" FALSE)
    set(side TRUE)
    # The libraries only the screens may use, in angle brackets, have stand-ins in the rules' build.
    file(STRINGS ${file} libraries REGEX "^[ \t]*#[ \t]*include[ \t]*<")
    foreach(line IN LISTS libraries)
        string(REGEX REPLACE "^[^<]*<([^>]+)>.*$" "\\1" header "${line}")
        if(EXISTS ${VIZIZIDE_SCREEN_LIBRARY_HEADERS}/${header})
            set_property(GLOBAL PROPERTY "vizizide_rule_side:${file}" FALSE)
            set(${out} FALSE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(beside ${file} DIRECTORY)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
        if(EXISTS ${beside}/${header})
            set(found ${beside}/${header})
        elseif(EXISTS ${VIZIZIDE_TESTS_DIR}/${header})
            set(found ${VIZIZIDE_TESTS_DIR}/${header})
        elseif(EXISTS ${VIZIZIDE_RULE_TREE}/${header})
            continue()
        else()
            set(side FALSE)
            break()
        endif()
        get_filename_component(found ${found} REALPATH)
        vizizide_test_needs_rules_only(${found} header_side)
        string(REGEX REPLACE "\\.h$" ".cpp" source ${found})
        if(header_side AND NOT source STREQUAL found AND EXISTS ${source} AND NOT source STREQUAL file)
            vizizide_test_needs_rules_only(${source} header_side)
        endif()
        if(NOT header_side)
            set(side FALSE)
            break()
        endif()
    endforeach()
    set_property(GLOBAL PROPERTY "vizizide_rule_side:${file}" ${side})
    set(${out} ${side} PARENT_SCOPE)
endfunction()
