# The game looks in ../share/dovrana from wherever it lies, so these folders are not configurable
# and the installed tree can be moved.
install(TARGETS dovrana RUNTIME DESTINATION bin)

if(DOVRANA_TARGET STREQUAL "itunes")
    set(unplayed_sounds "*.ogg")
else()
    set(unplayed_sounds "*.caf")
endif()

# The closing "/." takes what is in the folder, even where the folder is a symbolic link.
install(DIRECTORY "${DOVRANA_RESOURCES}/." DESTINATION share/dovrana
        PATTERN "${unplayed_sounds}" EXCLUDE
        PATTERN ".baked*" EXCLUDE)

install(FILES "${DOVRANA_RESOURCES}/icon.png"
        DESTINATION share/icons/hicolor/128x128/apps RENAME dovrana.png)
install(FILES "${DOVRANA_RESOURCES}/icon-hd.png"
        DESTINATION share/icons/hicolor/256x256/apps RENAME dovrana.png)
install(FILES cmake/dovrana.desktop DESTINATION share/applications)
install(FILES THIRD_PARTY.md DESTINATION share/doc/dovrana)

# The notices that must go with what is compiled or baked in. Other systems keep them elsewhere.
foreach(package nlohmann-json3-dev libcli11-dev fluidr3mono-gm-soundfont)
    install(FILES /usr/share/doc/${package}/copyright OPTIONAL
            DESTINATION share/doc/dovrana RENAME ${package}-copyright.txt)
endforeach()
