# The browser host. The libraries above are built for WebAssembly with the libraries that
# scripts/web-libraries builds from Debian's sources.
#
# build/web/site/ is the whole site, static files for any web server: the page, its scripts, the
# game and the resources, of which the sounds of the store target only.
set(DOVRANA_DEPLOYMENT "" CACHE FILEPATH "A deployment file laid over the bundled one in the site")

# The browser's description of the machine is the desktop's own.
dovrana_library(dovrana_web FOLDERS src/platform/web EXCLUDE "/src/platform/web/decoder/")
target_sources(dovrana_web PRIVATE src/platform/desktop/desktop_system.cpp)
target_link_libraries(dovrana_web PUBLIC dovrana_sdl PRIVATE PkgConfig::SDL)
# The browser's side of the documents' storage.
set(browser_files_js ${CMAKE_SOURCE_DIR}/src/platform/web/browser_files.js)
target_link_options(dovrana_web INTERFACE -lidbfs.js --js-library=${browser_files_js})
set_property(TARGET dovrana_web APPEND PROPERTY INTERFACE_LINK_DEPENDS ${browser_files_js})

add_executable(dovrana src/main/main_web.cpp)
target_compile_definitions(dovrana PRIVATE DOVRANA_TARGET=${DOVRANA_TARGET}
                                           DOVRANA_DEBUG=$<BOOL:${DOVRANA_DEBUG}>)
target_link_libraries(dovrana PRIVATE dovrana_game dovrana_web PkgConfig::SDL)
set(web_exports _main _malloc _free _dovrana_look _dovrana_frames _dovrana_page
    _dovrana_pass_events _dovrana_back _dovrana_foresight _dovrana_start_workers)
list(JOIN web_exports "," web_exports)
target_link_options(dovrana PRIVATE
    -Oz -sENVIRONMENT=web -sFETCH=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=32MB
    # Grown by what is asked for and a little, not by a fifth of all: memory never shrinks.
    -sMEMORY_GROWTH_LINEAR_STEP=2MB
    -sFORCE_FILESYSTEM=1 -sMAX_WEBGL_VERSION=1
    -sEXPORTED_FUNCTIONS=${web_exports}
    -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,addRunDependency,removeRunDependency
    # What SDL's own scripts call, in a file since the names begin with "$".
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/src/platform/web/sdl_scripts.json)
add_dependencies(dovrana resources)

# The page's picture workers: the desktop's decoder in Web Workers, which read pictures ahead.
# Each starts small and grows for the pictures it decodes, by what they need; the page ends one
# that has grown large.
add_executable(picture_worker src/platform/web/decoder/picture_worker.cpp)
target_link_libraries(picture_worker PRIVATE dovrana_sdl PkgConfig::SDL)
target_link_options(picture_worker PRIVATE
    -sENVIRONMENT=worker -sBUILD_AS_WORKER=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=2MB
    -sMEMORY_GROWTH_LINEAR_STEP=512KB
    -sTOTAL_STACK=256KB --no-entry
    -sEXPORTED_FUNCTIONS=_dovrana_decode_picture,_malloc,_free)

set(site_dir ${CMAKE_BINARY_DIR}/site)
set(page_dir ${CMAKE_SOURCE_DIR}/src/platform/web/site)
file(GLOB page_files CONFIGURE_DEPENDS ${page_dir}/*)
add_custom_target(site ALL
    COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/src/platform/web/make_site.py --page ${page_dir} --resources ${DOVRANA_RESOURCES}
            --program $<TARGET_FILE_DIR:dovrana>/dovrana
            --worker $<TARGET_FILE_DIR:picture_worker>/picture_worker --target ${DOVRANA_TARGET}
            "--deployment=${DOVRANA_DEPLOYMENT}" --boot ${CMAKE_SOURCE_DIR}/src/platform/web/boot.json
            --out ${site_dir}
    DEPENDS dovrana picture_worker ${page_files} src/platform/web/make_site.py
            src/platform/web/boot.json
    COMMENT "Making the site")

# build/web/bare/ is a page that draws what dovrana-bench measures on the desktop with SDL and
# OpenGL ES alone, to compare the site with in the same browser. It is no part of the site.
add_executable(bare bench/reference.cpp bench/web_reference.cpp)
target_link_libraries(bare PRIVATE PkgConfig::SDL PkgConfig::GLES)
target_link_options(bare PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sMAX_WEBGL_VERSION=1
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/src/platform/web/sdl_scripts.json)
set(bare_dir ${CMAKE_BINARY_DIR}/bare)
set(bare_page bench/web/bare.html bench/web/start.js)
add_custom_target(bare-page ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bare_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${bare_page} $<TARGET_FILE_DIR:bare>/bare.js
            $<TARGET_FILE_DIR:bare>/bare.wasm ${bare_dir}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DEPENDS bare ${bare_page}
    COMMENT "Making the bare page")
