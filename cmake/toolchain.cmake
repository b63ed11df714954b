set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Designated initialisers leave fields to their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)

# Clang blames us for what GCC 12's stable_sort calls.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-deprecated-declarations>)

if(DOVRANA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    # The leak checker of GCC 12 crashes at exit on the dynamic thread-local storage that the
    # software GL driver's code generator takes. What lies there is the driver's, not ours.
    set(DOVRANA_TEST_ENVIRONMENT ASAN_OPTIONS=intercept_tls_get_addr=0)
elseif(DOVRANA_SANITIZE_UNDEFINED)
    # Several times quicker than with the address sanitizer, for fuzzing that wants many inputs.
    add_compile_options(-fsanitize=undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=undefined)
endif()

if(DOVRANA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link
        -fsanitize-coverage-ignorelist=${CMAKE_SOURCE_DIR}/tests/fuzz/uninstrumented.txt)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(ccache_settings CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1)
    if(DOVRANA_FUZZ)
        # ccache does not read the list of what goes uninstrumented, which the flags only name: a
        # changed list would bring back objects made with the old one.
        list(APPEND ccache_settings
             CCACHE_EXTRAFILES=${CMAKE_SOURCE_DIR}/tests/fuzz/uninstrumented.txt)
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${ccache_settings} ${CCACHE})
endif()

if(EMSCRIPTEN)
    # The browser's own exceptions cost nothing until one is thrown.
    add_compile_options(-fwasm-exceptions)
    add_link_options(-fwasm-exceptions)
else()
    find_program(MOLD mold)
    if(MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()
