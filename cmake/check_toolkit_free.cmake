# cmake -DROOT=<source folder> -P check_toolkit_free.cmake
# Fails, naming file and line, when a source under a toolkit-free folder includes a Qt header:
# <QWidget>, "QString", <QtCore/QObject>, <QtCore> or the lower-case <qstring.h> form.
set(toolkit_free_folders
    programmer/form
    programmer/image
    programmer/model
    programmer/link
    programmer/platform
    programmer/simulator
    viewer/lines
    viewer/document
    viewer/app
    viewer/render
    viewer/common
    common/code_page)

set(qt_include "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|q[a-z0-9]+\\.h[>\"])")

if(NOT ROOT)
    message(FATAL_ERROR "Set ROOT to the source folder: cmake -DROOT=<folder> -P ${CMAKE_SCRIPT_MODE_FILE}")
endif()

set(findings)
foreach(folder IN LISTS toolkit_free_folders)
    if(NOT IS_DIRECTORY "${ROOT}/${folder}")
        message(FATAL_ERROR "No folder ${folder} under ${ROOT}")
    endif()
    file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.hpp"
         "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.cc")
    foreach(source IN LISTS sources)
        file(STRINGS "${ROOT}/${source}" hits REGEX "${qt_include}")
        if(NOT hits)
            continue()
        endif()
        # Only here are the lines numbered. Characters that a CMake list would treat as
        # separators or brackets are blunted first; they cannot be part of an include's name.
        file(READ "${ROOT}/${source}" text)
        string(REGEX REPLACE "[][;\\]" "_" text "${text}")
        string(REPLACE "\n" ";" lines "${text}")
        set(number 0)
        foreach(line IN LISTS lines)
            math(EXPR number "${number} + 1")
            if(line MATCHES "${qt_include}")
                string(STRIP "${line}" line)
                list(APPEND findings "${source}:${number}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(findings)
    list(JOIN findings "\n" report)
    message(FATAL_ERROR "A toolkit-free folder includes a Qt header:\n${report}")
endif()
message(STATUS "No Qt header under the toolkit-free folders")
