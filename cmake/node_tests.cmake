# The tests of the engine, the toolkit and the game, compiled to WebAssembly and run by Node, where
# size_t and long have 32 bits. Node sees the machine's own disk, so the desktop's files, folders
# and system serve, the documents written on the frame; requests fail for want of a network, and
# the simulation cannot draw.
dovrana_library(dovrana_desktop FOLDERS src/platform/desktop
    EXCLUDE "/(curl_http|curl_transfer|offscreen_renderer|opening_speaker|queued_files|web_address|window)\\.cpp$")
target_link_libraries(dovrana_desktop PUBLIC dovrana_sdl PRIVATE PkgConfig::SDL)

# The size that the game's own allocations reach, and the depth of the deepest test.
add_link_options(-sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
                 -sMAXIMUM_MEMORY=4GB -sTOTAL_STACK=8MB -sEXIT_RUNTIME=1)

enable_testing()
add_subdirectory(tests)
