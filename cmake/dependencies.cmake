find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
find_package(box2d 2.4 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)

if(EMSCRIPTEN)
    # The browser's WebGL is GL ES 2, and comes with the compiler.
    add_library(PkgConfig::GLES INTERFACE IMPORTED)
    return()
endif()

pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
find_package(CURL REQUIRED)
# The tests' TLS server; the game's cipher is Nettle's.
find_package(OpenSSL REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(benchmark REQUIRED)
