# Writes the AppStream metadata that is installed: the file in data/ as it is, with the
# homepage and the screenshot added when the package settings give them
# (cmake/package_settings.cmake). Included by data/CMakeLists.txt, or run on its own:
#
#   cmake -DIN=FILE -DOUT=FILE [-DHOMEPAGE=URL] [-DSCREENSHOT=URL] -P data/metainfo.cmake

# Text as XML character data: "&" and "<" escaped, so any address stays well-formed.
function(sysdeck_xml_text out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(sysdeck_write_metainfo in out homepage screenshot)
    file(READ "${in}" metainfo)
    set(added "")
    if(NOT homepage STREQUAL "")
        sysdeck_xml_text(homepage "${homepage}")
        string(APPEND added "  <url type=\"homepage\">${homepage}</url>\n")
    endif()
    if(NOT screenshot STREQUAL "")
        sysdeck_xml_text(screenshot "${screenshot}")
        string(APPEND added
               "  <screenshots>\n"
               "    <screenshot type=\"default\">\n"
               "      <caption>The systems, the settings of one of them and its files</caption>\n"
               "      <image>${screenshot}</image>\n"
               "    </screenshot>\n"
               "  </screenshots>\n")
    endif()
    # Both belong before the releases, where the AppStream documentation shows them.
    string(FIND "${metainfo}" "  <releases>" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${in} has no \"  <releases>\" line to put the homepage and screenshot before")
    endif()
    string(REPLACE "  <releases>" "${added}  <releases>" metainfo "${metainfo}")
    file(WRITE "${out}" "${metainfo}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    sysdeck_write_metainfo("${IN}" "${OUT}" "${HOMEPAGE}" "${SCREENSHOT}")
endif()
