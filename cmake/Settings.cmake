# Settings that differ between distributions. The game reads them from game/BuildSettings.h, the packer as setting().
set(NIVARO_TABLE_KEY "q7Rk!vN2x-Lm9Tz_c4Hw.Ye8Bp+s1Gd6Uj:f3Ka0Xo=n5Vi~tZr,hQ4Eb?yM" CACHE STRING
    "Scrambles qm.dat: 60 printable characters")
set(NIVARO_JSON_KEY "TapTheTunes" CACHE STRING "Scrambles the JSON tables: 11 letters")
set(NIVARO_SERVER_HOST "" CACHE STRING "The game server, as host or host:port; without one the game stays off line")
set(NIVARO_SIGNING_KEY "" CACHE STRING "Signs requests to the game server: the server's 41 characters")
set(NIVARO_CONFIG_HOST "" CACHE STRING "The host of the server of tuning values; without one they keep their defaults")

function(nivaro_require_length name length)
    string(LENGTH "${${name}}" actual)
    if(NOT actual EQUAL length)
        message(FATAL_ERROR "${name} must have ${length} characters, not ${actual}")
    endif()
endfunction()

nivaro_require_length(NIVARO_TABLE_KEY 60)
nivaro_require_length(NIVARO_JSON_KEY 11)
if(NIVARO_SERVER_HOST)
    nivaro_require_length(NIVARO_SIGNING_KEY 41)
endif()

configure_file(game/BuildSettings.h.in generated/game/BuildSettings.h @ONLY)
include_directories(${PROJECT_BINARY_DIR}/generated)
