# The settings of a build. Give them with -D or in CMakeUserPresets.json; they are never committed or printed.
# With an empty one the game requests and opens nothing.

set(VEXHOLM_STORE GooglePlay CACHE STRING "The store that the build is for")
set(stores GooglePlay Amazon AppStore Test)
set_property(CACHE VEXHOLM_STORE PROPERTY STRINGS ${stores})
if(NOT VEXHOLM_STORE IN_LIST stores)
    message(FATAL_ERROR "VEXHOLM_STORE must be one of ${stores}")
endif()
option(VEXHOLM_DEBUGGER "A debugger build: a right click solves a puzzle and End finishes a room" OFF)

# A C++ string literal of the text, with every byte escaped so that no value can break out of it.
function(string_literal result text)
    string(HEX "${text}" hex)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
    set(${result} "\"${escaped}\"" PARENT_SCOPE)
endfunction()

# Declares one text setting, and adds its assignment to the caller's `assignments`.
function(text_setting name field help)
    set(${name} "" CACHE STRING "${help}")
    string_literal(literal "${${name}}")
    set(assignments "${assignments}    settings.${field} = ${literal};\n" PARENT_SCOPE)
endfunction()

macro(ad_settings prefix field)
    text_setting(${prefix}_BANNER_ID ${field}.mopubBannerId "The banner's ad unit")
    text_setting(${prefix}_INTERSTITIAL_ID ${field}.mopubInterstitialId "The interstitial's ad unit")
    text_setting(${prefix}_VIDEO_APP_ID ${field}.adColonyAppId "The application id at the video-ad network")
    text_setting(${prefix}_VIDEO_ZONE_ID ${field}.adColonyZoneId "The zone id at the video-ad network")
endmacro()

# add_build_settings(TARGET)
#
# Compiles configuredBuildSettings() of varnholt/util/BuildSettings.h into the target.
function(add_build_settings target)
    set(assignments "")
    ad_settings(VEXHOLM_GOOGLE_PLAY googlePlay)
    ad_settings(VEXHOLM_APP_STORE appStore)
    text_setting(VEXHOLM_GOOGLE_PLAY_RATE_LINK googlePlay.rateGameLink "The game's page in the store")
    text_setting(VEXHOLM_AMAZON_RATE_LINK amazon.rateGameLink "The game's page in the store")
    text_setting(VEXHOLM_APP_STORE_RATE_LINK appStore.rateGameLink "The game's page in the store")
    text_setting(VEXHOLM_CATALOGUE_SERVER iconsLink "The base address of the catalogue, ending in a slash")
    text_setting(VEXHOLM_VIDEO_WATCH_LINK videoWatchLink "A video's watch page, up to its id")
    text_setting(VEXHOLM_VIDEO_EMBED_LINK videoEmbedLink "A video's embedded player, up to its id")
    text_setting(VEXHOLM_SECRET_VIDEO_ID youtubeSpecialId "The id of the secret room's walkthrough")

    set(VEXHOLM_VIDEO_IDS "" CACHE STRING "The ids of the walkthroughs from room 1 on, separated by semicolons")
    foreach(id IN LISTS VEXHOLM_VIDEO_IDS)
        string_literal(literal "${id}")
        string(APPEND assignments "    settings.youtubeIds.emplace_back(${literal});\n")
    endforeach()
    if(VEXHOLM_DEBUGGER)
        string(APPEND assignments "    settings.isDebugger = true;\n")
    endif()

    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}BuildSettings.cpp)
    file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
#include "varnholt/util/BuildSettings.h"

varnholt::BuildSettings varnholt::configuredBuildSettings() {
    BuildSettings settings;
    settings.store = "@VEXHOLM_STORE@";
@assignments@    return settings;
}
]])
    target_sources(${target} PRIVATE ${source})
endfunction()
