# A page of its own, build/web/probe/, with the browser host's fetching and storage and nothing of
# the game, for the tests in tests/web/ to drive. It is no part of the site.
add_executable(probe tests/web/probe/probe.cpp)
target_link_libraries(probe PRIVATE dovrana_engine dovrana_web)
set(probe_exports _main _probe_start _probe_cancel _probe_poll _probe_renew_http _probe_download
    _probe_downloads _probe_write _probe_remove _probe_make_directory _probe_read _probe_files
    _probe_is_directory)
list(JOIN probe_exports "," probe_exports)
target_link_options(probe PRIVATE
    -sENVIRONMENT=web -sFETCH=1 -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1
    -sEXPORTED_FUNCTIONS=${probe_exports}
    -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString,addRunDependency,removeRunDependency)

set(probe_dir ${CMAKE_BINARY_DIR}/probe)
add_custom_target(probe-page ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${probe_dir}
    COMMAND ${CMAKE_COMMAND} -E copy tests/web/probe/index.html $<TARGET_FILE_DIR:probe>/probe.js
            $<TARGET_FILE_DIR:probe>/probe.wasm ${probe_dir}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DEPENDS probe tests/web/probe/index.html
    COMMENT "Making the probe's page")
