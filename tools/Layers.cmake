# The layers of src/ as src/layers.txt states them, for the build. exam_target_options(target) gives a library its
# compile options.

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

# exam_layer_link(layer [TARGET name] [PLANTED source] [ALSO folder...]) links the program exam_link_<layer> of every
# object of the layer and of each layer it sees, each object whole (not only what a program would pull in), against
# the Qt modules of its kind (core: Qt Core; widgets: Qt Widgets, Qt Gui, Qt Svg), the other libraries those layers
# link (toml++) and the system, nothing else. So a call up a layer or across areas, a use of Qt Test or of a Qt module
# the core may not use, however the callee is declared (anew in the caller's file, extern "C", through an asm
# label), names a symbol that nothing given defines, and the build fails at that link. For the link's own test, the
# program `name`, made only when asked for, adds a source compiled as the layer compiles and the folders ALSO.
function(exam_layer_link layer)
    cmake_parse_arguments(PARSE_ARGV 1 link "" "TARGET;PLANTED" "ALSO")
    set(archives "")
    set(libraries "")
    set(others "")
    foreach(seen IN LISTS sees_${layer} link_ALSO ITEMS ${layer})
        if(NOT seen MATCHES "\\.h$")
            list(APPEND archives $<TARGET_FILE:exam_${seen}>)
            list(APPEND libraries exam_${seen})
            get_target_property(links exam_${seen} LINK_LIBRARIES)
            list(FILTER links EXCLUDE REGEX "^(exam_|Qt6?::)")
            list(APPEND others ${links})
        endif()
    endforeach()
    if(link_TARGET)
        add_executable(${link_TARGET} EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/tools/LayerLink.cpp ${link_PLANTED})
        target_include_directories(${link_TARGET} PRIVATE ${EXAM_INCLUDE_ROOTS}/${layer})
        set(target ${link_TARGET})
    else()
        set(target exam_link_${layer})
        add_executable(${target} ${PROJECT_SOURCE_DIR}/tools/LayerLink.cpp)
    endif()
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    add_dependencies(${target} ${libraries})
    set_property(TARGET ${target} PROPERTY LINK_DEPENDS ${archives})
    if(kind_of_${layer} STREQUAL "core")
        set(qt Qt6::Core)
    else()
        set(qt Qt6::Widgets Qt6::Gui Qt6::Svg)
    endif()
    target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${archives} -Wl,--no-whole-archive ${others} ${qt})
endfunction()

# exam_include_probes(target layer header...) makes the object library `target` that runs the preprocessor alone (-E)
# on each header given, as the layer compiles (its include root, the libraries it links but the layers), so that the
# build's dependency list holds what each header reaches by itself, whoever includes it. exam_include_rules(file
# target layer loaders) states for tools/check-includes.sh what the objects of `target` may reach: the layer's own
# folder and what it sees, and toml++ and the reading headers only where `loaders` is 1. A probe is listed in
# include_probes.txt with the header it probes.
function(exam_include_probes target layer)
    set(probes "")
    foreach(header IN LISTS ARGN)
        get_filename_component(name ${header} NAME)
        set(probe ${PROJECT_BINARY_DIR}/include_probes/${target}/${name}.cpp)
        file(CONFIGURE OUTPUT ${probe} CONTENT "#include \"${header}\"\n")
        file(APPEND ${PROJECT_BINARY_DIR}/include_probes.txt "${probe} ${header}\n")
        list(APPEND probes ${probe})
    endforeach()
    add_library(${target} OBJECT ${probes})
    target_include_directories(${target} PRIVATE ${EXAM_INCLUDE_ROOTS}/${layer})
    if(TARGET exam_${layer})
        get_target_property(links exam_${layer} LINK_LIBRARIES)
        list(FILTER links EXCLUDE REGEX "^exam_")
        target_link_libraries(${target} PRIVATE ${links})
    endif()
    target_compile_options(${target} PRIVATE -E)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

function(exam_include_rules file target layer loaders)
    list(JOIN sees_${layer} " " sees)
    file(APPEND ${file} "${target} ${layer} ${loaders} ${layer} ${sees}\n")
endfunction()
