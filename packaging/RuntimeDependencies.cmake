# Read by cpack before it makes the package: the Debian packages of the libraries the program links,
# as dpkg-shlibdeps finds them. CPack's own search would run `file` on each of the data folder's
# thousands of files, one process each, which takes minutes.
file(MAKE_DIRECTORY "${CPACK_VIZIZIDE_SHLIBDEPS_DIR}/debian")
file(WRITE "${CPACK_VIZIZIDE_SHLIBDEPS_DIR}/debian/control" "")  # dpkg-shlibdeps insists on one
execute_process(COMMAND dpkg-shlibdeps -O "${CPACK_VIZIZIDE_PROGRAM}"
                WORKING_DIRECTORY "${CPACK_VIZIZIDE_SHLIBDEPS_DIR}"
                OUTPUT_VARIABLE found ERROR_VARIABLE problem RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=")
    message(FATAL_ERROR "dpkg-shlibdeps could not tell the libraries of ${CPACK_VIZIZIDE_PROGRAM}: ${problem}")
endif()
string(REGEX REPLACE "^shlibs:Depends=([^\n]*).*" "\\1" libraries "${found}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${libraries}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
