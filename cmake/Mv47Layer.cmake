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
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0"
        TIMEOUT 300)
endfunction()
