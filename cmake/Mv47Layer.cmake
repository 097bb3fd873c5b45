# mv47_layer(<name> DEPS <targets...>)
# A layer is every .cpp/.h in its folder, built as the static library mv47_<name>.
function(mv47_layer name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|qrc)$")
    if(NOT sources)
        # A layer still being written: headers only.
        add_library(mv47_${name} INTERFACE)
        target_include_directories(mv47_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(mv47_${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(mv47_${name} STATIC ${sources} ${headers})
    target_include_directories(mv47_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(mv47_${name} PUBLIC ${ARG_DEPS})
endfunction()

# mv47_test_dir(<name> LIBS <targets...>)
# One test program per test folder: every .cpp in it, with GoogleTest and a QApplication main.
function(mv47_test_dir name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(NOT sources)
        return()
    endif()
    add_executable(tests_${name} ${sources})
    target_link_libraries(tests_${name} PRIVATE mv47_test_main ${ARG_LIBS})
    add_test(NAME ${name} COMMAND tests_${name})
    # Under Debian's default locale, whatever the locale of the shell: the programs a test starts
    # pick their language from it.
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;LANG=C.UTF-8;LC_ALL=C.UTF-8;LANGUAGE="
        TIMEOUT 300)
endfunction()

# mv47_require_widget_free(<targets...>)
# The job machinery runs in programs without windows: these libraries may link only Qt Core,
# Qt Network, Qt SerialPort, Qt Sql and other layers that do the same. The configure fails when one of them
# reaches any other Qt module (Widgets, Gui ...), directly or through a layer it links.
function(mv47_require_widget_free)
    foreach(target ${ARGN})
        set(pending ${target})
        set(seen "")
        while(pending)
            list(POP_FRONT pending current)
            if(current IN_LIST seen)
                continue()
            endif()
            list(APPEND seen ${current})
            # Qt modules, also inside generator expressions such as $<LINK_ONLY:Qt6::Gui>.
            string(REGEX MATCHALL "Qt6?::[A-Za-z]+" modules "${current}")
            foreach(module ${modules})
                if(NOT module MATCHES "^Qt6?::(Core|Network|SerialPort|Sql)$")
                    message(FATAL_ERROR
                        "${target} must not link ${module}: it is one of the libraries that "
                        "programs without windows use (Qt Core, Qt Network, Qt SerialPort and Qt Sql only)")
                endif()
            endforeach()
            if(modules)
                continue()
            endif()
            if(NOT TARGET ${current})
                continue()
            endif()
            get_target_property(type ${current} TYPE)
            get_target_property(imported ${current} IMPORTED)
            if(imported OR type STREQUAL "INTERFACE_LIBRARY")
                get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
            else()
                get_target_property(links ${current} LINK_LIBRARIES)
            endif()
            if(links)
                list(APPEND pending ${links})
            endif()
        endwhile()
    endforeach()
endfunction()
