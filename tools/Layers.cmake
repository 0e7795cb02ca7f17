# The layers of src/ as src/layers.txt states them: for the build, and for the scratch project that
# tools/check-layers.sh --self-test builds. exam_target_options(target) gives a library its compile options.

# exam_layer(name SEES folder-or-header...) makes the library exam_<name> of the folder src/<name>. It compiles
# against an include root of its own, made in the build tree, that holds a symbolic link to its own folder and to
# each folder or generated header (one of the build's generated/) given, nothing else.
function(exam_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SEES")
    set(root ${EXAM_INCLUDE_ROOTS}/${name})
    file(MAKE_DIRECTORY ${root})
    foreach(seen IN LISTS layer_SEES ITEMS ${name})
        if(seen MATCHES "\\.h$")
            file(CREATE_LINK ${PROJECT_BINARY_DIR}/generated/${seen} ${root}/${seen} SYMBOLIC)
        else()
            file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${seen} ${root}/${seen} SYMBOLIC)
        endif()
    endforeach()
    add_library(exam_${name} STATIC)
    target_include_directories(exam_${name} PRIVATE ${root})
    exam_target_options(exam_${name})
endfunction()

# exam_layers(), in src/, makes the library of each folder of each line of layers.txt, from the bottom, that sees the
# folders of the lines below and the generated headers of its line and below. It sets `layers` (the folders, from the
# bottom) and, for each folder, kind_of_<folder> (core or widgets) and sees_<folder>, and lists the folders of the
# core in the global property EXAM_CORE_LAYERS.
macro(exam_layers)
    set(EXAM_INCLUDE_ROOTS ${PROJECT_BINARY_DIR}/include_roots)
    file(REMOVE_RECURSE ${EXAM_INCLUDE_ROOTS})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/layers.txt)
    file(STRINGS layers.txt layer_lines REGEX "^[^#]")
    set(layers "")
    set(seen "")
    foreach(line IN LISTS layer_lines)
        string(STRIP "${line}" line)
        if(line STREQUAL "")
            continue()
        endif()
        string(REGEX REPLACE "[ \t]+" ";" words "${line}")
        list(POP_FRONT words kind)
        if(NOT kind MATCHES "^(core|widgets)$" OR NOT words)
            message(FATAL_ERROR "src/layers.txt: \"${line}\" is no kind (core or widgets) followed by folders")
        endif()
        set(folders "")
        foreach(word IN LISTS words)
            if(word MATCHES "\\.h$")
                list(APPEND seen ${word})
            else()
                list(APPEND folders ${word})
            endif()
        endforeach()
        foreach(folder IN LISTS folders)
            exam_layer(${folder} SEES ${seen})
            set(kind_of_${folder} ${kind})
            set(sees_${folder} ${seen})
            if(kind STREQUAL "core")
                set_property(GLOBAL APPEND PROPERTY EXAM_CORE_LAYERS ${folder})
            endif()
        endforeach()
        list(APPEND layers ${folders})
        list(APPEND seen ${folders})
    endforeach()
endmacro()

# exam_header_objects(library folder) compiles each header of the folder (of the current source folder) alone, as
# the library compiles its sources (its include folders, definitions, options and links): the object library
# <library>_headers, of one source a header, header_objects/<the header's path from the top>.cpp in the build tree,
# which includes the header alone. So the build refuses an include that the header's own layer cannot see, even in
# a header that only the layers above include, and the dependency file of each object tells tools/check-layers.sh
# (which knows a header's object by that path) all that the header reaches.
function(exam_header_objects library folder)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
        ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    set(sources "")
    foreach(header IN LISTS headers)
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${header})
        set(source ${PROJECT_BINARY_DIR}/header_objects/${path}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
        list(APPEND sources ${source})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_library(${library}_headers OBJECT ${sources})
    set_target_properties(${library}_headers PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS LINK_LIBRARIES)
        get_target_property(value ${library} ${property})
        if(value)
            set_property(TARGET ${library}_headers PROPERTY ${property} ${value})
        endif()
    endforeach()
endfunction()
