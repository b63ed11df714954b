# Points a browser configure at the libraries that scripts/web-libraries builds. With emcmake:
#
#     prefix=$(scripts/web-libraries | tail -1)
#     emcmake cmake -B build/web -DDOVRANA_WEB_PREFIX="$prefix" -DCMAKE_PROJECT_INCLUDE=cmake/web.cmake
#
# or include() it before the libraries are looked for. find_package() and pkg_check_modules() then
# find the browser's libraries, and nothing of the machine's own but the headers of JSON for Modern
# C++ and CLI11, which the prefix links to.
set(DOVRANA_WEB_PREFIX "" CACHE PATH "The prefix that scripts/web-libraries prints last")
if(NOT EXISTS "${DOVRANA_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "DOVRANA_WEB_PREFIX (\"${DOVRANA_WEB_PREFIX}\") is no prefix of "
                        "scripts/web-libraries")
endif()

# Emscripten looks for libraries under its own root only; the prefix becomes a second root.
list(PREPEND CMAKE_FIND_ROOT_PATH "${DOVRANA_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${DOVRANA_WEB_PREFIX}")
# Emscripten's own pkg-config files (GL ES) stay on PKG_CONFIG_LIBDIR, which emcmake sets.
set(ENV{PKG_CONFIG_PATH} "${DOVRANA_WEB_PREFIX}/lib/pkgconfig")
